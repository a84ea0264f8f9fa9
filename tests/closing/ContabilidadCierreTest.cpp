#include "closing/ContabilidadCierre.h"
#include "closing/CuentasContables.h"

#include "PruebaCierre.h"

#include "data/FichaTercero.h"
#include "orders/DAO_ComanCyG.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

// The postings of one working day (15 March 2024) made straight from the rows of the open
// journals and of the ledger, customer ACME (idTercero 7, document 900123) and supplier
// LACTEOS (idTercero 8, document 800200).
class ContabilidadCierreTest : public PruebaCierre {
protected:
    void SetUp() override
    {
        PruebaCierre::SetUp();
        cfg().cfgRegimen = QStringLiteral("Comun");
        fila("TERCEROS", {{"idTercero", 7}, {"IdDocumento", "900123"}, {"Nombre", "ACME"}});
        fila("TERCEROS", {{"idTercero", 8}, {"IdDocumento", "800200"}, {"Nombre", "LACTEOS"}});
    }

    static void venta(int factura, const QString &nombre, double valor, double impvr = 0,
                      const QString &impx = QStringLiteral(" "))
    {
        fila("COMANDAS", {{"IdFactura", factura},
                          {"idmesa", "5"},
                          {"CodigoAB", "1001"},
                          {"NombreProducto", nombre},
                          {"Cantidad", -1},
                          {"Valor", valor},
                          {"BImp", valor - impvr},
                          {"ImpVr", impvr},
                          {"Impx", impx},
                          {"Concepto", "Ventas"},
                          {"Estado", "Cancelado"},
                          {"Especie", "Efectivo"},
                          {"Fecha", "2024-03-15"},
                          {"Hora", "12:00:00"},
                          {"Tercero", "7"}});
    }
    // Money received for an invoice, stored negative as the settlement writes it.
    static void pago(int factura, const QString &medio, const QString &especie, double valor)
    {
        fila("COMANDAS", {{"IdFactura", factura},
                          {"idmesa", "5"},
                          {"NombreProducto", "Valor recibido ventas"},
                          {"Concepto", "Caja Recibido"},
                          {"Estado", "Cancelado"},
                          {"Especie", especie},
                          {"Detalle", medio},
                          {"Valor", -valor},
                          {"Fecha", "2024-03-15"},
                          {"Hora", "13:10:00"}});
    }
    // A row of the ledger.
    struct Movimiento {
        QString concepto;
        double valor = 0;
        QString idproducto = QStringLiteral("ND");
        QString estado = QStringLiteral("Pendiente");
        QString especie;
        QString fecha = QStringLiteral("2024-03-15");
        QVariant fechaPago;
        QString idfactura = QStringLiteral("0");
    };
    static void movimiento(const Movimiento &m)
    {
        fila("CXPG", {{"IdEmpleado", 7},
                      {"NombreProducto", m.valor < 0 ? "Cuenta Por Pagar" : "Cuenta Por Cobrar"},
                      {"Nombre", "ACME"},
                      {"Cantidad", 1},
                      {"Valor", m.valor},
                      {"Fecha", m.fecha},
                      {"Estado", m.estado},
                      {"Concepto", m.concepto},
                      {"idproducto", m.idproducto},
                      {"Especie", m.especie},
                      {"FechaPago", m.fechaPago},
                      {"IdFactura", m.idfactura},
                      {"Tercero", "900123"}});
    }
    static FichaTercero proveedor()
    {
        FichaTercero t;
        t.idTercero = 8;
        t.IdDocumento = QStringLiteral("800200");
        t.Nombre = QStringLiteral("LACTEOS");
        return t;
    }

    static bool contabilizar()
    {
        return ContabilidadCierre().registrarDia([](const QString &) {});
    }
    // The day's lines: account, name, party, debit, credit, concept and source document.
    static QStringList lineas()
    {
        return filas("SELECT Codigo, Nombre, Tercero, Debito, Credito, Concepto, \"or\" FROM Konta "
                     "WHERE Fecha = '2024-03-15' ORDER BY Codigo, Debito, Credito");
    }
    // Debits less credits of the day, in pesos: 0 when the day balances.
    static double descuadre()
    {
        Recordset rs = ConexionBD().Query(
            "SELECT SUM(Debito), SUM(Credito) FROM Konta WHERE Fecha = '2024-03-15'");
        EXPECT_TRUE(rs.ok() && !rs.eof()) << rs.errorText().toStdString();
        return rs.Fields(0).toDouble() - rs.Fields(1).toDouble();
    }
};

// ---- Withholdings a customer makes on a sale --------------------------------------------------

struct CasoRetencion {
    const char *caso;
    const char *nombre;
    const char *cuenta;
};

void PrintTo(const CasoRetencion &c, std::ostream *os)
{
    *os << c.caso;
}

class RetencionSufridaTest : public ContabilidadCierreTest,
                             public ::testing::WithParamInterface<CasoRetencion> {};

TEST_P(RetencionSufridaTest, LaRetencionEsUnAnticipoDeImpuestosYElDiaCuadra)
{
    const CasoRetencion &c = GetParam();
    venta(101, "EVENTO", 1000000);
    pago(101, "Efectivo", "Efectivo", 965000);
    fila("COMANCYG", {{"IdMesa", "87"},
                      {"NombreProducto", c.nombre},
                      {"Concepto", "Descuentos en Ventas"},
                      {"Cantidad", 1},
                      {"Valor", 35000},
                      {"Fecha", "2024-03-15"},
                      {"Especie", "Efectivo"},
                      {"Estado", "Cancelado"},
                      {"IdFactura", "101"},
                      {"idproducto", "12"},
                      {"CodigoC", "236540001"}});

    ASSERT_TRUE(contabilizar());

    EXPECT_EQ(lineas(), (QStringList{
                            "110505001|Valor recibido ventas||965000|0|Valor recibido ventas|101",
                            QStringLiteral("%1|%2||35000|0|%2|101").arg(c.cuenta, c.nombre),
                            "240801001| |900123|0|0|Impuesto Ventas|101",
                            "414015001|EVENTO|900123|0|1000000|Venta Diaria|101",
                        }));
    EXPECT_EQ(descuadre(), 0);
}

INSTANTIATE_TEST_SUITE_P(Retenciones, RetencionSufridaTest,
                         ::testing::Values(CasoRetencion{"Fuente", "Retencion Fuente", "135515001"},
                                           CasoRetencion{"Iva", "Retencion IVA", "135517001"},
                                           CasoRetencion{"Ica", "Retencion ICA", "135518001"}),
                         [](const ::testing::TestParamInfo<CasoRetencion> &i) {
                             return std::string(i.param.caso);
                         });

// ---- Customer credit ---------------------------------------------------------------------------

TEST_F(ContabilidadCierreTest, LaVentaACreditoEsUnaCuentaPorCobrarYSuPagoLaSalda)
{
    venta(105, "TINTO", 4000);
    pago(105, "CREDITO CLIENTES", "Tarjeta", 4000);
    // Credit sales of earlier days paid today, in cash and by card; one still owed, one paid on
    // another day, and a payable of the same party that is no sale.
    movimiento({.concepto = "Consumo Factura N° 90",
                .valor = 25000,
                .estado = "Cancelado",
                .especie = "Efectivo",
                .fecha = "2024-03-10",
                .fechaPago = "2024-03-15",
                .idfactura = "90"});
    movimiento({.concepto = "Consumo Factura N° 91",
                .valor = 10000,
                .estado = "Cancelado",
                .especie = "Tarjeta",
                .fecha = "2024-03-11",
                .fechaPago = "2024-03-15",
                .idfactura = "91"});
    movimiento({.concepto = "Consumo Factura N° 92",
                .valor = 7000,
                .fecha = "2024-03-12",
                .idfactura = "92"});
    movimiento({.concepto = "Consumo Factura N° 93",
                .valor = 3000,
                .estado = "Cancelado",
                .especie = "Efectivo",
                .fecha = "2024-03-12",
                .fechaPago = "2024-03-14",
                .idfactura = "93"});
    movimiento({.concepto = "Compras y Gastos",
                .valor = -9000,
                .estado = "Cancelado",
                .especie = "Efectivo",
                .fecha = "2024-03-12",
                .fechaPago = "2024-03-15",
                .idfactura = "F-7"});

    ASSERT_TRUE(contabilizar());

    EXPECT_EQ(lineas(), (QStringList{
                            "110505001|ACME|900123|25000|0|Consumo Factura N° 90|90",
                            "111005001|ACME|900123|10000|0|Consumo Factura N° 91|91",
                            "130505001|ACME|900123|0|10000|Consumo Factura N° 91|91",
                            "130505001|ACME|900123|0|25000|Consumo Factura N° 90|90",
                            "130505001|Valor recibido ventas||4000|0|Clientes Nacionales|105",
                            "240801001| |900123|0|0|Impuesto Ventas|105",
                            "414015001|TINTO|900123|0|4000|Venta Diaria|105",
                        }));
    EXPECT_EQ(descuadre(), 0);
}

// ---- Supplier payments of the ledger -----------------------------------------------------------

struct CasoPagoProveedor {
    const char *caso;
    double valor;
    QStringList lineas;
};

void PrintTo(const CasoPagoProveedor &c, std::ostream *os)
{
    *os << c.caso;
}

class PagoProveedorTest : public ContabilidadCierreTest,
                          public ::testing::WithParamInterface<CasoPagoProveedor> {};

TEST_P(PagoProveedorTest, ElPagoSeContabilizaConSuSigno)
{
    const CasoPagoProveedor &c = GetParam();
    movimiento({.concepto = "Pago Proveedores",
                .valor = c.valor,
                .idproducto = "Efectivo",
                .estado = "Cancelado"});
    // A note moves no money: it is no payment.
    movimiento({.concepto = "Pago Proveedores", .valor = 5000, .idproducto = "ND"});

    ASSERT_TRUE(contabilizar());

    EXPECT_EQ(lineas(), c.lineas);
    EXPECT_EQ(descuadre(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Signos, PagoProveedorTest,
    ::testing::Values(
        CasoPagoProveedor{"Positivo",
                          40000,
                          {"110505001|Cuenta Por Cobrar|900123|0|40000|Pago Proveedores|1",
                           "220101001|Cuenta Por Cobrar|900123|40000|0|Pago Proveedores|1"}},
        CasoPagoProveedor{"Negativo",
                          -40000,
                          {"110505001|Cuenta Por Pagar|900123|40000|0|Pago Proveedores|1",
                           "220101001|Cuenta Por Pagar|900123|0|40000|Pago Proveedores|1"}}),
    [](const ::testing::TestParamInfo<CasoPagoProveedor> &i) { return std::string(i.param.caso); });

// ---- Purchases ---------------------------------------------------------------------------------

TEST_F(ContabilidadCierreTest, LaRetencionDeUnaCompraEsUnPasivoYLaCompraCuadra)
{
    DAO_ComanCyG journal;
    ASSERT_EQ(journal.RegistrarCompraGasto(proveedor(), "10010001", "QUESO", 100000, 119000, 10,
                                           "Crédito", "LACTEOS", "F-1", "IVA 19%", "Unidad",
                                           "143010001", "19%"),
              0);
    // As the supplier invoice dialog writes a withholding: subtotal w and total -w.
    ASSERT_EQ(journal.RegistrarCompraGasto(proveedor(), "0", "Retencion Fuente", 2500, -2500, 1,
                                           "Crédito", "LACTEOS", "F-1", "0", QString(), "236540003",
                                           "0"),
              0);

    ASSERT_TRUE(contabilizar());

    EXPECT_EQ(lineas(), (QStringList{
                            "143010001|QUESO|800200|100000|0|Compras y Gastos|F-1",
                            "220101001|Compras y Gastos|800200|0|116500|Proveedores Nacionales|F-1",
                            "236540003|RETENCION FUENTE|800200|0|2500|Compras y Gastos|F-1",
                            "240811001|IVA 19%|0|19000|0|Impuesto Compras y Gastos|F-1",
                        }));
    EXPECT_EQ(descuadre(), 0);
}

struct CasoRegimen {
    const char *regimen;
    QStringList lineas;
};

void PrintTo(const CasoRegimen &c, std::ostream *os)
{
    *os << c.regimen;
}

class RegimenCompraTest : public ContabilidadCierreTest,
                          public ::testing::WithParamInterface<CasoRegimen> {};

TEST_P(RegimenCompraTest, ElIvaDeLaCompraSeDescuentaSoloEnElRegimenComun)
{
    cfg().cfgRegimen = QString::fromLatin1(GetParam().regimen);
    ASSERT_EQ(DAO_ComanCyG().RegistrarCompraGasto(proveedor(), "10010001", "QUESO", 100000, 119000,
                                                  10, "Efectivo", "LACTEOS", "F-2", "IVA 19%",
                                                  "Unidad", "143010001", "19%"),
              0);

    ASSERT_TRUE(contabilizar());

    EXPECT_EQ(lineas(), GetParam().lineas);
    EXPECT_EQ(descuadre(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Regimenes, RegimenCompraTest,
    ::testing::Values(
        CasoRegimen{"Comun",
                    {"110505001|Compras y Gastos|800200|0|119000|Compras y Gastos|F-2",
                     "143010001|QUESO|800200|100000|0|Compras y Gastos|F-2",
                     "240811001|IVA 19%|0|19000|0|Impuesto Compras y Gastos|F-2"}},
        // Who is not responsible for IVA cannot take back the IVA it pays: it is cost.
        CasoRegimen{"Simplificado",
                    {"110505001|Compras y Gastos|800200|0|119000|Compras y Gastos|F-2",
                     "143010001|QUESO|800200|119000|0|Compras y Gastos|F-2"}}),
    [](const ::testing::TestParamInfo<CasoRegimen> &i) { return std::string(i.param.regimen); });

// ---- Sales in each regime ----------------------------------------------------------------------

class RegimenVentaTest : public ContabilidadCierreTest,
                         public ::testing::WithParamInterface<CasoRegimen> {};

// Outside the regime "Comun" the business charges no tax of its own: what a line was priced
// with is income, and the day balances.
TEST_P(RegimenVentaTest, SoloElRegimenComunSeparaElImpuestoDeLaVenta)
{
    cfg().cfgRegimen = QString::fromLatin1(GetParam().regimen);
    venta(101, "TINTO", 6000, 958, "IVA 19%");
    pago(101, "Efectivo", "Efectivo", 6000);

    ASSERT_TRUE(contabilizar());

    EXPECT_EQ(lineas(), GetParam().lineas);
    EXPECT_EQ(descuadre(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Regimenes, RegimenVentaTest,
    ::testing::Values(
        CasoRegimen{"Comun",
                    {"110505001|Valor recibido ventas||6000|0|Valor recibido ventas|101",
                     "240801001|IVA 19%|900123|0|958|Impuesto Ventas|101",
                     "414015001|TINTO|900123|0|5042|Venta Diaria|101"}},
        CasoRegimen{"Simplificado",
                    {"110505001|Valor recibido ventas||6000|0|Valor recibido ventas|101",
                     "414015001|TINTO|900123|0|6000|Venta Diaria|101"}}),
    [](const ::testing::TestParamInfo<CasoRegimen> &i) { return std::string(i.param.regimen); });

// ---- Sales tax ---------------------------------------------------------------------------------

TEST_F(ContabilidadCierreTest, ElImpuestoDeVentasEsElRecibidoYLosIngresosSonElResto)
{
    // Three lines of 32,000 with an 8% consumption tax: 2,370.37 each, 7,111.11 in all.
    for (int i = 0; i < 3; ++i) {
        venta(110, "ALMUERZO", 32000, 32000 - 32000 / 1.08, "INC 8%");
    }
    pago(110, "Efectivo", "Efectivo", 96000);

    ASSERT_TRUE(contabilizar());

    const auto pesos = [](const char *codigo) {
        Recordset rs = ConexionBD().Query(
            "SELECT SUM(Credito) FROM Konta WHERE Fecha = '2024-03-15' AND Codigo = ?",
            {QString::fromLatin1(codigo)});
        EXPECT_TRUE(rs.ok() && !rs.eof()) << rs.errorText().toStdString();
        return std::llround(rs.Fields(0).toDouble());
    };
    EXPECT_EQ(pesos("414015001"), 88889) << "96,000 less the 7,111.11 received";
    EXPECT_EQ(pesos("240801001"), 7111);
    EXPECT_LT(std::abs(descuadre()), 0.005);
}

// ---- The accounts of a withholding by its name -------------------------------------------------

TEST(CuentasContablesTest, CadaRetencionTieneSuCuentaDeAnticipo)
{
    EXPECT_EQ(CuentasContables::retencionSufrida("Retencion Fuente"), "135515001");
    EXPECT_EQ(CuentasContables::retencionSufrida("RETENCION IVA"), "135517001");
    EXPECT_EQ(CuentasContables::retencionSufrida(" Retencion ICA "), "135518001");
    EXPECT_EQ(CuentasContables::retencionSufrida("Descuentos en Ventas"), "");
}

} // namespace
