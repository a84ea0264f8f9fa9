/*
 * Checks how payments by different means show up in a settled bill and in the till balance. Both
 * tests run once per entry of casosMedioPago(), which supplies the means' name, its code and
 * whether it counts as cash. The fixture adds one product, each test stores its own rows, and
 * DAO_Comandas then reads them back.
 */
#include "orders/DAO_Comandas.h"

#include "PruebaComandas.h"

#include "support/CasosMedioPago.h"

#include <gtest/gtest.h>

namespace {

class MediosPagoCuentaTest : public PruebaComandas,
                             public ::testing::WithParamInterface<CasoMedioPago> {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        producto("1001", "TINTO");
    }
};

TEST_P(MediosPagoCuentaTest, ElEfectivoDeUnaFacturaPagadaSaleDelCodigoDelMedio)
{
    const CasoMedioPago &c = GetParam();
    venta("5", "1001", -4, 10000, 0,
          {{"Estado", "Cancelado"}, {"IdFactura", 41}, {"Fecha", "2024-03-04"}});
    // The cash case expects Detalle1 back as the change, 2000; a means that is not cash must
    // report 0 from the same row.
    pago("5", 41, "Valor recibido ventas", c.medio, 10000,
         {{"ok", c.ok}, {"Detalle1", "2000"}, {"Detalle2", "10000"}});
    pago("5", 41, "Valor recibido propinas", c.medio, 1000, {{"ok", c.ok}});

    qint32 factura = 41;
    QString mesa;
    const CuentaFactura cuenta = DAO_Comandas().getCuenta(factura, mesa, 0);

    ASSERT_EQ(cuenta.pagos.size(), 2);
    // The stored text loses its "Valor recibido" start but keeps the space after it, hence the
    // leading blank.
    EXPECT_EQ(cuenta.pagos[0].descripcion, QStringLiteral(" ventas ") + c.medio);
    EXPECT_EQ(cuenta.pagos[0].esEfectivo(), c.efectivo);
    EXPECT_EQ(cuenta.pagado.aDouble(), 10000);
    EXPECT_EQ(cuenta.propina.aDouble(), 1000);
    EXPECT_EQ(cuenta.cambio.aDouble(), c.efectivo ? 2000 : 0);
    // Cash received is sale plus tip plus change: 10000 + 1000 + 2000 = 13000.
    EXPECT_EQ(cuenta.efectivoRecibido.aDouble(), c.efectivo ? 10000 + 1000 + 2000 : 0);
}

// The till holds the cash received, by the code of its means: cash named otherwise counts, a
// means the owner named after cash does not.
TEST_P(MediosPagoCuentaTest, ElSaldoDeLaCajaCuentaElEfectivoPorElCodigoDelMedio)
{
    const CasoMedioPago &c = GetParam();
    ConexionBD().comando(
        "UPDATE COMANDAS SET Valor = 50000 WHERE NombreProducto = 'Registro de Control'");
    pago("5", 41, "Valor recibido ventas", c.medio, 10000, {{"ok", c.ok}});
    // The card payment must never move the balance: 50000 + 10000 gives 60000 for cash, and the
    // 7000 stays out.
    pago("6", 42, "Valor recibido ventas", "Tarjeta", 7000, {{"ok", "1"}});

    EXPECT_EQ(DAO_Comandas().saldoActual(), c.efectivo ? 60000 : 50000);
}

INSTANTIATE_TEST_SUITE_P(Medios, MediosPagoCuentaTest, ::testing::ValuesIn(casosMedioPago()),
                         [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
