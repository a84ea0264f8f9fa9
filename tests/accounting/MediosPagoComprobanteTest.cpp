#include "accounting/ComprobanteDocumento.h"

#include "data/Configuracion.h"
#include "domain/FichaTercero.h"
#include "data/MedioPago.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gtest/gtest.h>

namespace {

using C = ComprobanteDocumento;

// The voucher of a closed sale debits each payment where the kind of its means says, by the code
// the payment keeps whatever the owner named the means: the till for cash, the customers for a
// charge to an account, the bank otherwise.
struct CasoPago {
    const char *nombre;
    QString ok;
    QString medio;
    const char *cuenta;
};

class MediosPagoComprobanteTest : public PruebaConBase,
                                  public ::testing::WithParamInterface<CasoPago> {};

TEST_P(MediosPagoComprobanteTest, LaVentaDebitaCadaPagoPorElCodigoDeSuMedio)
{
    const CasoPago &c = GetParam();
    // Code 3 charges an account; code 4 is an ordinary means whatever its name says.
    MedioPago cargo;
    cargo.Nombre = QStringLiteral("Medios de Pago Tarjeta");
    cargo.Vr = QStringLiteral("3");
    cargo.descripcion = QStringLiteral("Cuenta Empresa");
    cargo.claseGuardada = MediosPago::Clase::CreditoCliente;
    MedioPago otro = cargo;
    otro.Vr = QStringLiteral("4");
    otro.descripcion = QStringLiteral("Credito Empresa");
    otro.claseGuardada = MediosPago::Clase::Tarjeta;
    cfg().cfgMediosPago << cargo << otro;
    const QString sql = "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, "
                        "Especie, estado, idfactura, concepto, Detalle, ok, BImp, Impx, ImpVr, "
                        "Tercero) VALUES ('5', ?, 1, ?, '2024-03-01', '12:00:00', ?, 'Cancelado', "
                        "'121', ?, ?, ?, ?, '', 0, '0')";
    ASSERT_GT(
        ConexionBD().Insert(sql, {"GASEOSA", 5000, "Efectivo", "Ventas", QString(), "0", 5000}), 0);
    ASSERT_GT(ConexionBD().Insert(sql, {"Valor recibido ventas", -5000, "Tarjeta", "Caja Recibido",
                                        c.medio, c.ok, -5000}),
              0);

    const C::Resultado r = C::Construir(C::FacturaVenta, "121", {});

    ASSERT_EQ(r.lineas.size(), 2);
    EXPECT_EQ(r.lineas.at(1).Codigo, QString::fromLatin1(c.cuenta));
    EXPECT_EQ(r.lineas.at(1).Detalle, QStringLiteral(" ventas ") + c.medio);
}

INSTANTIATE_TEST_SUITE_P(
    Medios, MediosPagoComprobanteTest,
    ::testing::Values(CasoPago{"Efectivo", "0", "Efectivo", "110505001"},
                      CasoPago{"EfectivoConOtroNombre", "0", "Contado", "110505001"},
                      CasoPago{"TarjetaRenombrada", "1", "Datáfono", "111005001"},
                      CasoPago{"OtroMedioQueSeLlamaEfectivo", "2", "Efectivo Dólares", "111005001"},
                      CasoPago{"CargoACuenta", "3", "Cuenta Empresa", "130505001"},
                      CasoPago{"NombreDeCreditoSinCargo", "4", "Credito Empresa", "111005001"},
                      CasoPago{"SinCodigoEfectivo", "", "Efectivo", "110505001"}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
