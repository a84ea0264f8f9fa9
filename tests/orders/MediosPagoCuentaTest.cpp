#include "orders/DAO_Comandas.h"

#include "PruebaComandas.h"

#include <gtest/gtest.h>

namespace {

// One payment of a settled invoice as its row keeps it: the means' code in ok and its name in
// Detalle. The cash it shows (what the invoice prints as "Efectivo Recibido", the change) is
// decided by the code, whatever the owner named the means.
struct CasoPago {
    const char *nombre;
    QString ok;
    QString medio;
    bool efectivo;
};

class MediosPagoCuentaTest : public PruebaComandas, public ::testing::WithParamInterface<CasoPago> {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        producto("1001", "TINTO");
    }
};

TEST_P(MediosPagoCuentaTest, ElEfectivoDeUnaFacturaPagadaSaleDelCodigoDelMedio)
{
    const CasoPago &c = GetParam();
    venta("5", "1001", -4, 10000, 0,
          {{"Estado", "Cancelado"}, {"IdFactura", 41}, {"Fecha", "2024-03-04"}});
    pago("5", 41, "Valor recibido ventas", c.medio, 10000,
         {{"ok", c.ok}, {"Detalle1", "2000"}, {"Detalle2", "10000"}});
    pago("5", 41, "Valor recibido propinas", c.medio, 1000, {{"ok", c.ok}});

    qint32 factura = 41;
    QString mesa;
    const CuentaFactura cuenta = DAO_Comandas().getCuenta(factura, mesa, 0);

    ASSERT_EQ(cuenta.pagos.size(), 2);
    EXPECT_EQ(cuenta.pagos[0].descripcion, QStringLiteral(" ventas ") + c.medio);
    EXPECT_EQ(cuenta.pagos[0].esEfectivo(), c.efectivo);
    EXPECT_EQ(cuenta.pagado, 10000);
    EXPECT_EQ(cuenta.propina, 1000);
    EXPECT_EQ(cuenta.cambio, c.efectivo ? 2000 : 0);
    EXPECT_EQ(cuenta.efectivoRecibido, c.efectivo ? 10000 + 1000 + 2000 : 0);
}

// The till holds the cash received, by the code of its means: cash named otherwise counts, a
// means the owner named after cash does not.
TEST_P(MediosPagoCuentaTest, ElSaldoDeLaCajaCuentaElEfectivoPorElCodigoDelMedio)
{
    const CasoPago &c = GetParam();
    ConexionBD().comando(
        "UPDATE COMANDAS SET Valor = 50000 WHERE NombreProducto = 'Registro de Control'");
    pago("5", 41, "Valor recibido ventas", c.medio, 10000, {{"ok", c.ok}});
    pago("6", 42, "Valor recibido ventas", "Tarjeta", 7000, {{"ok", "1"}});

    EXPECT_EQ(DAO_Comandas().saldoActual(), c.efectivo ? 60000 : 50000);
}

INSTANTIATE_TEST_SUITE_P(
    Medios, MediosPagoCuentaTest,
    ::testing::Values(CasoPago{"Efectivo", "0", "Efectivo", true},
                      // Cash named otherwise on a database set up by hand is still cash.
                      CasoPago{"EfectivoConOtroNombre", "0", "Contado", true},
                      CasoPago{"Tarjeta", "1", "Tarjeta", false},
                      CasoPago{"TarjetaRenombrada", "1", "Datáfono", false},
                      // A means the owner named after cash is not cash: it gives no change.
                      CasoPago{"OtroMedioQueSeLlamaEfectivo", "2", "Efectivo Dólares", false},
                      CasoPago{"OtroMedioLlamadoEfectivo", "3", "EFECTIVO", false},
                      CasoPago{"OtroMedio", "7", "Nequi", false},
                      // A row that keeps no code is told by its name, as the seed names cash.
                      CasoPago{"SinCodigoEfectivo", "", "Efectivo", true},
                      CasoPago{"SinCodigoOtro", "", "Nequi", false}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
