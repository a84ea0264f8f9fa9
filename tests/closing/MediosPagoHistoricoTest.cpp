/*
 * Checks how the payments of a closed invoice are rebuilt from its CONGEN rows, once for each
 * payment medium in casosMedioPago(). pago() writes a payment row with the current medium, and the
 * test loads invoice 100 through CargarFacturaHistorico() and compares the totals. What varies
 * between runs is whether the medium counts as cash, which decides the change and the cash
 * received.
 */
#include "closing/Dao_ConGen.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/CasosMedioPago.h"
#include "support/PruebaConBase.h"

#include <gtest/gtest.h>

namespace {

class MediosPagoHistoricoTest : public PruebaConBase,
                                public ::testing::WithParamInterface<CasoMedioPago> {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // Later than the 2024-03-01 written by pago(), so the invoice belongs to a past day.
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = "2024-03-05";
    }

    static void pago(const QString &nombre, double valor, const QString &detalle1,
                     const QString &detalle2)
    {
        const CasoMedioPago &c = GetParam();
        // Received money is stored negative, so callers pass it positive. The values are bound by
        // position and must follow the order of the question marks: name, amount, Especie,
        // Detalle, ok, detalle1, detalle2.
        ASSERT_GT(ConexionBD().Insert(
                      "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, "
                      "mesero, Especie, estado, idfactura, concepto, Detalle, ok, detalle1, "
                      "detalle2, Tercero) VALUES ('5', ?, 0, ?, '2024-03-01', '12:40:00', 'LUIS', "
                      "?, 'Cancelado', '100', 'Caja Recibido', ?, ?, ?, ?, '0')",
                      {nombre, -valor, c.efectivo ? "Efectivo" : "Tarjeta", c.medio, c.ok, detalle1,
                       detalle2}),
                  0);
    }
};

TEST_P(MediosPagoHistoricoTest, ElEfectivoDeUnaFacturaCerradaSaleDelCodigoDelMedio)
{
    const CasoMedioPago &c = GetParam();
    pago("Valor recibido ventas", 26000, "4000", "26000");
    pago("Valor recibido propinas", 1000, "", "");

    QString mesa = "5";
    const CuentaFactura cuenta = Dao_ConGen().CargarFacturaHistorico(100, mesa, "");

    ASSERT_EQ(cuenta.pagos.size(), 2);
    // The leading space is expected: "Valor recibido" is cut from the stored name and the medium
    // is appended.
    EXPECT_EQ(cuenta.pagos[0].descripcion, QStringLiteral(" ventas ") + c.medio);
    EXPECT_EQ(cuenta.pagos[0].esEfectivo(), c.efectivo);
    EXPECT_EQ(cuenta.pagado.aDouble(), 26000);
    EXPECT_EQ(cuenta.propina.aDouble(), 1000);
    // detalle1 holds 4000 in both cases, but it counts as change for a cash medium alone.
    EXPECT_EQ(cuenta.cambio.aDouble(), c.efectivo ? 4000 : 0);
    // Cash handed over is sale plus tip plus change, 26000 + 1000 + 4000 = 31000; a medium that is
    // not cash gives 0.
    EXPECT_EQ(cuenta.efectivoRecibido.aDouble(), c.efectivo ? 26000 + 1000 + 4000 : 0);
}

INSTANTIATE_TEST_SUITE_P(Medios, MediosPagoHistoricoTest, ::testing::ValuesIn(casosMedioPago()),
                         [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
