/*
 * Tests how accounting vouchers are built from stored documents, and which account a purchase
 * payment goes to. The base fixture writes one day of sales, payments and purchases to the
 * database before each of its tests; settled or pending ledger rows are added by the tests and the
 * derived fixture that need them. The voucher tests then call Construir and compare its title,
 * message or lines as text, where line order counts too. The account tests at the end need no
 * database and run on the text of the payment kind alone.
 */
#include "accounting/ComprobanteDocumento.h"

#include "domain/FichaTercero.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using C = ComprobanteDocumento;

// A closed day in the history and the settled ledger: sale 120 of table 5 (a hamburger with VAT,
// a soda without, paid in cash with a tip by card), supplier invoice F-1 of ACME paid partly in
// cash and partly on credit, its settled payable, and the settled credit charge of sale 130.
class ComprobanteDocumentoTest : public PruebaConBase {
protected:
    // The rows written here are the source of every figure in the sale and purchase tests: sale
    // 120 comes to 16900 plus a 1500 tip, and invoice F-1 to 11900 + 2380 = 14280. Changing an
    // amount means working out the expected lines again.
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // Impuesto3 gets the same text, "IVA 19%", that the taxed rows below store in Impx, so the
        // setting and the rows name one tax.
        ConexionBD().comando(
            "UPDATE XX0100 SET DESCRIPCION = 'IVA 19%', VR = '19' WHERE NOMBRE = 'Impuesto3'");
        venta("HAMBURGUESA", 11900, "IVA 19%", 1900);
        venta("GASEOSA", 5000, QString(), 0);
        pago("Valor recibido ventas", "Efectivo", 16900);
        pago("Valor recibido propinas", "Tarjeta", 1500);
        compra("HARINA", 11900, 1900, "Efectivo");
        compra("AZUCAR", 2380, 380, "Crédito");
        compra("SAL", 1000, 0, "Crédito", "F-2");
        // This number has to equal the Tercero "7" that compra() stores and the party 7 given to
        // movimiento(), as it ties the supplier to its rows.
        acme.idTercero = 7;
        acme.Nombre = "ACME";
    }

    // Writes one history row, shared by venta(), pago() and compra(). The value includes the tax
    // and the base is derived from it: 11900 with 1900 of tax stores a base of 10000. Table, date,
    // quantity and the "Cancelado" state are the same for all rows.
    static void congen(const QString &nombre, double valor, const QString &concepto,
                       const QString &idfactura, const QString &especie, const QString &detalle,
                       const QString &impx, double impvr, const QString &tercero)
    {
        // ASSERT_GT needs a function returning void, and on failure it leaves this helper only,
        // not the calling test. The bound values must keep the order of the question marks, with
        // the base just before the tax's name.
        ASSERT_GT(ConexionBD().Insert(
                      "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, "
                      "Especie, estado, idfactura, concepto, Detalle, BImp, Impx, ImpVr, Tercero) "
                      "VALUES ('5', ?, 1, ?, '2024-03-01', '12:00:00', ?, 'Cancelado', ?, ?, ?, "
                      "?, ?, ?, ?)",
                      {nombre, valor, especie, idfactura, concepto, detalle, valor - impvr, impx,
                       impvr, tercero}),
                  0);
    }
    static void venta(const QString &nombre, double valor, const QString &impx, double impvr)
    {
        congen(nombre, valor, "Ventas", "120", "Efectivo", {}, impx, impvr, "0");
    }
    // Payments are stored with the sign turned: 16900 received becomes -16900 in the row, while
    // the voucher is expected to show it as a debit of 16.900. The kind of money goes into both
    // Especie and Detalle.
    static void pago(const QString &nombre, const QString &medio, double valor)
    {
        congen(nombre, -valor, "Caja Recibido", "120", medio, medio, {}, 0, "0");
    }
    // A row without tax gets no tax name either, as SAL does. The invoice defaults to F-1, so only
    // the purchase on F-2 has to name its own.
    static void compra(const QString &nombre, double valor, double impvr, const QString &especie,
                       const QString &factura = "F-1")
    {
        congen(nombre, valor, "Compras y Gastos", factura, especie, {},
               impvr > 0 ? QStringLiteral("IVA 19%") : QString(), impvr, "7");
    }
    // Writes one ledger row. The two dates differ on purpose of the check: the account's line is
    // expected with Fecha, 01/03/2024, and the till's or bank's line with FechaPago, 05/03/2024.
    // The caller chooses the sign, negative for what is owed to a supplier and positive for what a
    // customer owes.
    static void movimiento(int parte, const QString &nombre, double valor, const QString &estado,
                           const QString &factura, const QString &concepto, const QString &especie)
    {
        ASSERT_GT(ConexionBD().Insert(
                      "INSERT INTO CXPG (IdEmpleado, NombreProducto, Cantidad, Valor, Fecha, "
                      "Nombre, Estado, IdFactura, Concepto, ok, idproducto, FechaPago, Especie) "
                      "VALUES (?, 'Cuenta Por Pagar', 1, ?, '2024-03-01', ?, ?, ?, ?, 0, 'ND', "
                      "'2024-03-05', ?)",
                      {parte, valor, nombre, estado, factura, concepto, especie}),
                  0);
    }
    // Flattens each voucher line to code, detail, debit, credit and date joined by "|", so that a
    // failed match prints readable rows. A line without a date ends in a bare "|".
    static QStringList lineas(const C::Resultado &r)
    {
        QStringList l;
        for (const C::Linea &x : r.lineas) {
            l << QStringList{x.Codigo, x.Detalle, x.Debito, x.Credito, x.Fecha}.join('|');
        }
        return l;
    }
    // Debits and credits read back from the voucher's texts.
    static std::pair<long long, long long> sumas(const C::Resultado &r)
    {
        long long d = 0;
        long long c = 0;
        for (const C::Linea &x : r.lineas) {
            // remove() changes the string it is called on, so it works on a copy of the const
            // line's text. It takes out the thousands dots: "16.900" becomes 16900.
            d += QString(x.Debito).remove('.').toLongLong();
            c += QString(x.Credito).remove('.').toLongLong();
        }
        return {d, c};
    }

    FichaTercero acme;
};

// Products are credited without their tax, so the hamburger's 11900 splits into 10.000 of income
// and 1.900 of tax. The credits 10000 + 5000 + 1500 + 1900 equal the debits 16900 + 1500, which is
// 18400 on each side. The leading space in " ventas Efectivo" is part of the expected text.
TEST_F(ComprobanteDocumentoTest, UnaVentaAcreditaProductosPropinaEImpuestosYDebitaCadaPago)
{
    const C::Resultado r = C::Construir(C::FacturaVenta, "120", {});

    EXPECT_EQ(r.titulo, "Factura de venta No. 120");
    EXPECT_EQ(r.mensaje, QString());
    EXPECT_THAT(lineas(r),
                ElementsAre("414015001|HAMBURGUESA|0|10.000|", "414015001|GASEOSA|0|5.000|",
                            "237095001|Propina|0|1.500|", "240801001|IVA 19%|0|1.900|",
                            "110505001| ventas Efectivo|16.900|0|",
                            "111005001| propinas Tarjeta|1.500|0|"));
    EXPECT_EQ(sumas(r), std::make_pair(18400LL, 18400LL));
}

// The tax of both products is gathered in one line, 1900 + 380 = 2280, while each product keeps
// its own base. The payments carry the tax: 2380 on credit and 11900 in cash make 14280, the same
// as 10000 + 2000 + 2280. The credit line is expected before the cash one, although the cash
// purchase was stored first.
TEST_F(ComprobanteDocumentoTest, UnaCompraPagadaEnDosEspeciesLlevaUnaLineaPorEspecieYCuadra)
{
    const C::Resultado r = C::Construir(C::FacturaCompra, "F-1", acme);

    EXPECT_EQ(r.titulo, "Factura de compra No. F-1 de ACME");
    EXPECT_THAT(lineas(r), ElementsAre("140505001|HARINA|10.000|0|", "140505001|AZUCAR|2.000|0|",
                                       "240801003|IVA 19%|2.280|0|", "220101001|Crédito|0|2.380|",
                                       "110505001|Efectivo|0|11.900|"));
    EXPECT_EQ(sumas(r), std::make_pair(14280LL, 14280LL));
    // F-2 belongs to the same supplier and day as F-1, so this also shows that the rows are told
    // apart by invoice number.
    EXPECT_THAT(lineas(C::Construir(C::FacturaCompra, "F-2", acme)),
                ElementsAre("140505001|SAL|1.000|0|", "220101001|Crédito|0|1.000|"))
        << "a single line without tax";
}

// The payment voucher of a settled supplier invoice and the cash receipt of a settled sale on
// credit: the supplier's or the customer's account against the till when settled in cash (the
// stored kind read as the day's postings read it, without case), else the bank.
struct CasoLiquidado {
    const char *nombre;
    int tipo;
    const char *concepto;
    const char *especie;
    std::vector<const char *> esperado;
};

// WithParamInterface adds the case to a fixture that already has its own base class, so each case
// also starts with the whole day from the base SetUp.
class ComprobanteLiquidadoTest : public ComprobanteDocumentoTest,
                                 public ::testing::WithParamInterface<CasoLiquidado> {};

TEST_P(ComprobanteLiquidadoTest, LaContrapartidaVaALaCajaSoloConEfectivo)
{
    const CasoLiquidado &c = GetParam();
    // One body serves both vouchers. A payment voucher stores party 7 with -14280 under F-1; a
    // cash receipt stores party 40 with 50000 under 130. Either way the expected lines show the
    // amount without a sign, and the voucher's type decides the side it falls on.
    const bool egreso = c.tipo == C::ComprobanteEgreso;
    movimiento(egreso ? 7 : 40, egreso ? "ACME" : "LUIS PEREZ", egreso ? -14280 : 50000,
               "Cancelado", egreso ? "F-1" : "130", c.concepto, c.especie);

    // The supplier is passed for receipts too, yet their expected lines name LUIS PEREZ, the name
    // stored in the ledger row.
    const C::Resultado r = C::Construir(c.tipo, egreso ? "F-1" : "130", acme);

    EXPECT_EQ(r.mensaje, QString());
    EXPECT_THAT(lineas(r), ::testing::ElementsAreArray(c.esperado));
}

// The receipts swap the sides of the payment vouchers: the customer's account is credited and the
// till or bank debited. Two concepts, "Consumo" and "Cortesia", are both expected to give a
// receipt. The last argument names each test after its case, so nombre must be unique and hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Casos, ComprobanteLiquidadoTest,
    ::testing::Values(CasoLiquidado{"EgresoEnEfectivo",
                                    C::ComprobanteEgreso,
                                    "Compras y Gastos",
                                    "Efectivo",
                                    {"220101001|ACME|14.280|0|01/03/2024",
                                     "110505001|Caja Principal|0|14.280|05/03/2024"}},
                      CasoLiquidado{"EgresoEnMinusculaEsEfectivo",
                                    C::ComprobanteEgreso,
                                    "Compras y Gastos",
                                    "efectivo",
                                    {"220101001|ACME|14.280|0|01/03/2024",
                                     "110505001|Caja Principal|0|14.280|05/03/2024"}},
                      CasoLiquidado{"EgresoPorAbonosSinEspecie",
                                    C::ComprobanteEgreso,
                                    "Compras y Gastos",
                                    "",
                                    {"220101001|ACME|14.280|0|01/03/2024",
                                     "111005001|Bancos|0|14.280|05/03/2024"}},
                      CasoLiquidado{"ReciboConTarjeta",
                                    C::ReciboCaja,
                                    "Consumo Factura N° 130",
                                    "Tarjeta",
                                    {"130505001|LUIS PEREZ|0|50.000|01/03/2024",
                                     "111005001|Bancos|50.000|0|05/03/2024"}},
                      CasoLiquidado{"ReciboDeCortesiaEnEfectivo",
                                    C::ReciboCaja,
                                    "Cortesia Factura N° 130",
                                    "Efectivo",
                                    {"130505001|LUIS PEREZ|0|50.000|01/03/2024",
                                     "110505001|Caja Principal|50.000|0|05/03/2024"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

// What a search that finds nothing says, and the title it leaves to the grid's exports.
struct CasoSinLineas {
    const char *nombre;
    int tipo;
    const char *numero;
    bool conProveedor;
    const char *titulo;
    const char *mensaje;
};

class ComprobanteSinLineasTest : public ComprobanteDocumentoTest,
                                 public ::testing::WithParamInterface<CasoSinLineas> {
protected:
    // Adds ledger rows that a wrong search could pick up, so that an empty result comes from the
    // search's conditions and not from an empty table.
    void SetUp() override
    {
        ComprobanteDocumentoTest::SetUp();
        // Still owed: no payment voucher, no cash receipt.
        movimiento(7, "ACME", -1000, "Pendiente", "F-2", "Compras y Gastos", "");
        movimiento(40, "LUIS PEREZ", 9000, "Pendiente", "131", "Consumo Factura N° 131", "");
        // This receipt is settled and can be found. Without it the case with 2^32 + 130 would pass
        // even if the number were cut to 130.
        movimiento(40, "LUIS PEREZ", 50000, "Cancelado", "130", "Consumo Factura N° 130",
                   "Efectivo");
    }
};

TEST_P(ComprobanteSinLineasTest, DiceQueNoHayNadaYNoDaLineas)
{
    const CasoSinLineas &c = GetParam();

    // A case without a supplier passes a default FichaTercero, which stands for nothing chosen on
    // the screen.
    const C::Resultado r = C::Construir(c.tipo, c.numero, c.conProveedor ? acme : FichaTercero{});

    // The title is checked along with the message because a search can fail and still name its
    // document: sale 99 gives "Factura de venta No. 99" with no lines.
    EXPECT_EQ(r.titulo, QString::fromUtf8(c.titulo));
    EXPECT_EQ(r.mensaje, QString::fromUtf8(c.mensaje));
    EXPECT_THAT(r.lineas, IsEmpty());
}

// With both supplier and number left out, the supplier is the one asked for, which fixes the order
// of the two checks. "F'1" has to end as a plain "not found", so a quote in the number must reach
// the query as data. Invoice F-2 does exist in the ledger but is pending, so its payment voucher
// is not found. Type 7 stands for a type that none of the vouchers tested here uses.
INSTANTIATE_TEST_SUITE_P(
    Casos, ComprobanteSinLineasTest,
    ::testing::Values(
        CasoSinLineas{"VentaConLetras", C::FacturaVenta, "12A", false, "", ""},
        CasoSinLineas{"VentaVacia", C::FacturaVenta, "", false, "", ""},
        CasoSinLineas{"VentaDesconocida", C::FacturaVenta, "99", false, "Factura de venta No. 99",
                      "No se encontro la factura"},
        // 2^32 + 120: cut to 32 bits it would be sale 120.
        CasoSinLineas{"VentaMasAllaDe32Bits", C::FacturaVenta, "4294967416", false,
                      "Factura de venta No. 4294967416", "No se encontro la factura"},
        CasoSinLineas{"ReciboConLetras", C::ReciboCaja, "abc", false, "", ""},
        // 2^32 + 130: cut to 32 bits it would be the receipt of sale 130.
        CasoSinLineas{"ReciboMasAllaDe32Bits", C::ReciboCaja, "4294967426", false,
                      "Recibo de Caja de Factura No. 4294967426", "No se encontro el comprobante"},
        CasoSinLineas{"ReciboAunPendiente", C::ReciboCaja, "131", false,
                      "Recibo de Caja de Factura No. 131", "No se encontro el comprobante"},
        CasoSinLineas{"CompraSinProveedorNiNumero", C::FacturaCompra, "", false, "",
                      "Debe seleccionar un proveedor"},
        CasoSinLineas{"CompraSinNumero", C::FacturaCompra, "", true, "",
                      "Debe escribir un numero de factura"},
        CasoSinLineas{"CompraDesconocida", C::FacturaCompra, "F-9", true,
                      "Factura de compra No. F-9 de ACME", "No se encontro la factura"},
        CasoSinLineas{"CompraConComilla", C::FacturaCompra, "F'1", true,
                      "Factura de compra No. F'1 de ACME", "No se encontro la factura"},
        CasoSinLineas{"EgresoSinProveedor", C::ComprobanteEgreso, "F-1", false, "",
                      "Debe seleccionar un proveedor"},
        CasoSinLineas{"EgresoAunPendiente", C::ComprobanteEgreso, "F-2", true,
                      "Comprobante de Egreso Factura No. F-2 de ACME", "No se encontro la factura"},
        CasoSinLineas{"OtroTipo", 7, "120", true, "", ""}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The account of a purchase's payment by the kind of money it is stored under: what the business
// buys on credit is owed to the supplier. A word in the text decides nothing.
struct CasoMedio {
    const char *nombre;
    const char *medio;
    const char *cuenta;
};

// CuentaMedioCompra is called with the text alone, so these cases skip the database fixture.
class CuentaMedioCompraTest : public ::testing::TestWithParam<CasoMedio> {};

TEST_P(CuentaMedioCompraTest, EligeCajaProveedoresOBancos)
{
    const CasoMedio &c = GetParam();

    // The kind is read as UTF-8 because "Crédito" holds an accented letter; the account is digits
    // only, so Latin-1 is enough.
    EXPECT_EQ(C::CuentaMedioCompra(QString::fromUtf8(c.medio)), QString::fromLatin1(c.cuenta));
}

// Cash is matched without regard to case, and the kinds here that are neither cash nor credit go
// to the bank, 111005001. "Credito Efectivo" holds both words and still goes there, so a search
// for a word inside the text would break this case.
INSTANTIATE_TEST_SUITE_P(
    Casos, CuentaMedioCompraTest,
    ::testing::Values(CasoMedio{"Efectivo", "Efectivo", "110505001"},
                      CasoMedio{"EfectivoEnMinuscula", "efectivo", "110505001"},
                      CasoMedio{"Credito", "Crédito", "220101001"},
                      CasoMedio{"Tarjeta", "Tarjeta", "111005001"},
                      CasoMedio{"Consignacion", "Consignacion", "111005001"},
                      // Only the stored kind counts, not a word inside another text.
                      CasoMedio{"TextoQueNombraCredito", "Credito Efectivo", "111005001"}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
