/*
 * Checks what DAO_Comandas reads from and writes to the order journal. Most tests seed rows with
 * venta, pago, cliente or plain SQL, set switches in cfg(), read the account back as a
 * CuentaFactura by table or by invoice number, and compare its figures. Tests share their state
 * through the database and the settings, so rows and switches must be in place before the read.
 * The pre-bill tests go the other way: they call MarcarImpresion and then query the print counts,
 * audit rows and notices it leaves. The last group turns whole records into text and compares them
 * with stored ones, so a change in one figure shows up there too.
 */
#include "orders/DAO_Comandas.h"

#include "data/Transaccion.h"

#include "PruebaComandas.h"

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

// Gives each test an untaxed and a taxed product to mix. Rows seeded without extra fields come out
// at 12:00 with waiter ANA, and payments at 13:10; many of the stays and waiters expected below
// rest on those defaults. Quantities sold are negative.
class LectorCuentaTest : public PruebaComandas {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        // Given just a code and a name, TINTO reads back in category BEBIDAS with no tax name.
        // HAMBURGUESA reads back in PLATOS with IVA, which is why tests that need a tax sell 1002.
        producto("1001", "TINTO");
        producto("1002", "HAMBURGUESA", "COCINA", "PLATOS");
        // The suggested tip is this percentage of the base without tax, in whole units. Changing
        // it moves the expected propinaSugerida throughout, for instance 2013 on a base of 20126.
        cfg().cfgServicio = 10;
        cfg().cfgPropina = true;
        // A delivery is charged this flat amount where a table is offered the percentage, so
        // accounts of 2001 expect 3000 whatever their value.
        cfg().cfgValorDomicilio = 3000;
    }

    // getCuenta may write back through its invoice and table arguments, and here those are copies,
    // so what it writes is lost on return. Tests that check the number or the table it found call
    // getCuenta directly with their own variables.
    static CuentaFactura cuenta(qint32 factura, QString mesa, double descuento = 0)
    {
        return DAO_Comandas().getCuenta(factura, mesa, descuento);
    }
};

TEST_F(LectorCuentaTest, UnaCuentaSinLineasEsUnRegistroVacio)
{
    // This order belongs to table 5 while the read below asks for table 9, so an unfiltered read
    // would show up as a line or a subtotal.
    venta("5", "1001", -1, 2500, 0);

    const CuentaFactura vacia = cuenta(0, "9");

    EXPECT_TRUE(vacia.lineas.isEmpty());
    EXPECT_EQ(vacia.subtotal.aDouble(), 0);
    EXPECT_EQ(vacia.totalPagar.aDouble(), 0);
    EXPECT_EQ(vacia.propinaSugerida.aDouble(), 0);
    // NN is what the waiter reads when no row names one; getMeseroMesaPendiente and Mesero answer
    // the same for a table without orders.
    EXPECT_EQ(vacia.mesero, QStringLiteral("NN"));
    EXPECT_FALSE(vacia.tienePagos);
    // With no payment to date the account, it takes the clock the tests run on, 2024-03-05
    // 12:30:45. The open accounts compared as whole records expect the same date and hour.
    EXPECT_EQ(vacia.fecha, QDate(2024, 3, 5));
    EXPECT_EQ(vacia.hora, QTime(12, 30, 45));

    // Neither an invoice nor a table is given. The reader must return an empty record and leave
    // the table empty instead of picking up the pending order of table 5.
    qint32 factura = 0;
    QString mesa;
    const CuentaFactura sinCuenta = DAO_Comandas().getCuenta(factura, mesa, 0);
    EXPECT_TRUE(sinCuenta.lineas.isEmpty()) << "not another open account";
    EXPECT_TRUE(mesa.isEmpty());
    EXPECT_TRUE(sinCuenta.mesa.isEmpty());
}

TEST_F(LectorCuentaTest, UnaCuentaAbiertaLeeSusLineasPendientesConValor)
{
    // venta returns the id of the row it wrote, kept here to prove that the line carries its
    // journal id.
    const int tinto = venta("5", "1001", -2, 5000, 0, {{"Detalle", "sin azucar"}});
    venta("5", "1002", -1, 18000, 2874, {{"Hora", "12:10:00"}, {"Mesero", "LUIS"}});
    venta("5", "1001", -1, 0, 0);                               // value 0: left out
    venta("5", "1001", -1, 2500, 0, {{"Estado", "Cancelado"}}); // settled earlier
    venta("6", "1001", -1, 2500, 0);
    // The row is dropped from the lines and from the subtotal, yet its hour still counts for the
    // stay: 12:00 to 12:15 is 15 minutes, whereas the two lines read would give 10.
    venta("5", "9999", -1, 7000, 0, {{"Hora", "12:15:00"}}); // its product left the catalogue

    const CuentaFactura c = cuenta(0, "5");

    // ASSERT stops the test on a wrong count; going on would index the list past its end and end
    // the whole run instead of failing one test.
    ASSERT_EQ(c.lineas.size(), 2);
    EXPECT_EQ(c.lineas[0].id, tinto);
    EXPECT_EQ(c.lineas[0].CodigoAB, 1001);
    EXPECT_EQ(c.lineas[0].cantidad, -2);
    EXPECT_EQ(c.lineas[0].detalle, QStringLiteral("sin azucar"));
    EXPECT_EQ(c.lineas[0].descuento, QStringLiteral("0"));
    EXPECT_EQ(c.lineas[0].Categoria, QStringLiteral("BEBIDAS"));
    EXPECT_TRUE(c.lineas[0].ImpX.isEmpty()) << "a one-blank tax name is none";
    EXPECT_EQ(c.lineas[1].ImpX, QStringLiteral("IVA"));
    EXPECT_EQ(c.lineas[1].Mesero, QStringLiteral("LUIS"));
    // 5000 + 18000. The settled 2500, the 2500 of table 6 and the 7000 without a product stay out.
    EXPECT_EQ(c.subtotal.aDouble(), 23000);
    EXPECT_EQ(c.totalPagar.aDouble(), 23000);
    EXPECT_EQ(c.mesero, QStringLiteral("LUIS")) << "the largest total";
    EXPECT_EQ(c.permanencia, 15) << "its pending orders, not the settled one of 12:00";
    EXPECT_EQ(c.tipoCuenta, ClaseCuenta::Tipo::Mesa);
    // 23000 less the 2874 of tax is 20126, and a tenth of it, 2012.6, goes to the nearest whole
    // unit.
    EXPECT_EQ(c.propinaSugerida.aDouble(), 2013) << "10 % of the base 20126";
}

// A row whose hour is empty, or reads as no time of day, gives its line no hour, which the panels
// and the documents show empty; a row's hour of minutes only reads to the minute.
TEST_F(LectorCuentaTest, UnaLineaSinHoraLegibleNoTieneHora)
{
    // Three ways an hour can be stored: empty, out of range, and without seconds. An unreadable
    // hour costs the line its hour but not its place, so three lines are still expected.
    venta("5", "1001", -1, 2500, 0, {{"Hora", ""}});
    venta("5", "1001", -1, 2500, 0, {{"Hora", "25:99:00"}});
    venta("5", "1002", -1, 18000, 2874, {{"Hora", "12:10"}});

    const CuentaFactura c = cuenta(0, "5");

    ASSERT_EQ(c.lineas.size(), 3);
    EXPECT_TRUE(c.lineas[0].Hora.isNull());
    EXPECT_TRUE(c.lineas[1].Hora.isNull());
    // An invalid time must print as empty text, since this is the function that gives the hour its
    // text in the record comparison further down too.
    EXPECT_EQ(LineaComanda::textoDeHora(c.lineas[1].Hora), QString());
    EXPECT_EQ(c.lineas[2].Hora, QTime(12, 10));
}

// Grouping adds quantities and values, 1 + 2 and 2500 + 5000, and keeps the place of the product's
// first row. The id, waiter and hour come from its latest row, and the notes are dropped, as "sin
// azucar" and "doble" cannot both describe one entry.
TEST_F(LectorCuentaTest, AgrupadasLasLineasDeUnProductoSonUnaEntrada)
{
    cfg().cfgAgruparProductosCuenta = true;
    venta("5", "1001", -1, 2500, 0, {{"Detalle", "sin azucar"}, {"Mesero", "ANA"}});
    venta("5", "1002", -1, 18000, 2874);
    // Written after the other product, so the two rows of 1001 are not adjacent: grouping has to
    // go by product and not by neighbouring rows.
    const int ultimo = venta(
        "5", "1001", -2, 5000, 0,
        {{"Detalle", "doble"}, {"Mesero", "LUIS"}, {"Hora", "12:20:00"}, {"Detalle1", "500"}});

    const CuentaFactura c = cuenta(0, "5");

    ASSERT_EQ(c.lineas.size(), 2);
    EXPECT_EQ(c.lineas[0].NombreProducto, QStringLiteral("TINTO"));
    EXPECT_EQ(c.lineas[0].cantidad, -3);
    EXPECT_EQ(c.lineas[0].valor.aDouble(), 7500);
    EXPECT_TRUE(c.lineas[0].detalle.isEmpty());
    EXPECT_EQ(c.lineas[0].Mesero, QStringLiteral("LUIS"));
    EXPECT_EQ(c.lineas[0].id, ultimo);
    EXPECT_EQ(c.lineas[0].Hora, QTime(12, 20));
    EXPECT_EQ(c.lineas[0].descuento, QStringLiteral("500"));
    EXPECT_EQ(c.descuentoLineas.aDouble(), 500);
}

TEST_F(LectorCuentaTest, LaCantidadDeUnaLineaSeLeeALaDiezmilesimaComoElDinero)
{
    // 1.00185 is held a hair below the half: the line keeps 1.0019, as an amount would.
    venta("5", "1001", -1.00185, 2500, 0);
    venta("5", "1001", -1, 2500, 0);

    const CuentaFactura c = cuenta(0, "5");
    // The switch is turned on between two reads of the same rows, which works because the setting
    // is looked up at the time of the read. The grouped quantity adds the already rounded 1.0019
    // to 1 and gives 2.0019.
    cfg().cfgAgruparProductosCuenta = true;
    const CuentaFactura agrupada = cuenta(0, "5");

    ASSERT_EQ(c.lineas.size(), 2);
    EXPECT_DOUBLE_EQ(c.lineas[0].cantidad, -1.0019);
    ASSERT_EQ(agrupada.lineas.size(), 1);
    EXPECT_DOUBLE_EQ(agrupada.lineas[0].cantidad, -2.0019);
}

TEST_F(LectorCuentaTest, ElDescuentoDeUnaCuentaAbiertaEscalaSusImpuestos)
{
    // Small figures make the rounding visible: scaling the tax of 19 by 90/100 gives 17.1, and had
    // the base been scaled on its own from 81 it would be 72.9 and not the 73 expected.
    venta("5", "1002", -1, 100, 19);

    const CuentaFactura c = cuenta(0, "5", 10);

    EXPECT_EQ(c.valorDescuento.aDouble(), 10);
    EXPECT_EQ(c.totalPagar.aDouble(), 90);
    ASSERT_EQ(c.impuestos.size(), 1);
    EXPECT_EQ(c.impuestos[0].nombre, QStringLiteral("IVA"));
    // The line's net is 90: its tax is its share of it in whole pesos (17.1 is 17), the base
    // the rest.
    EXPECT_EQ(c.impuestos[0].base, 73);
    EXPECT_EQ(c.impuestos[0].valor, 17);
}

// The lines' own discounts come off the total to pay, their bases and their taxes, as the order
// screen shows them and the settlement stores them; the account's discount then falls on what
// they leave.
struct CasoDescuentos {
    // Becomes part of the test's name through the lambda of the instantiation, so it must be
    // unique in its suite and hold letters and digits only, as googletest requires.
    const char *nombre;
    double descuentoCuenta;
    double totalPagar;
    // Net of the line's own discount, of its share of the account's discount and of its tax; base
    // and iva together give back that net, 7563 + 1437 = 9000.
    double base; // of the taxed line
    double iva;
    double propinaSugerida;
};

// googletest finds this by the type of its argument, so it has to stay in the same namespace as
// the struct. Without it a failing case would be shown as raw bytes instead of its name.
void PrintTo(const CasoDescuentos &caso, std::ostream *os)
{
    *os << caso.nombre;
}

// Adds nothing but the parameter, so the cases run on the same products and settings as the plain
// tests.
class DescuentosDeLineaTest : public LectorCuentaTest,
                              public ::testing::WithParamInterface<CasoDescuentos> {};

TEST_P(DescuentosDeLineaTest, UnaCuentaAbiertaRestaLosDescuentosDeSusLineas)
{
    const CasoDescuentos &caso = GetParam();
    // Detalle1 holds the line's own discount as text. The untaxed second line has none, which
    // shows that the 1000 comes off the first line alone while the account's discount is spread
    // over both.
    venta("5", "1002", -1, 10000, 1597, {{"Detalle1", "1000"}});
    venta("5", "1001", -2, 5000, 0);

    const CuentaFactura c = cuenta(0, "5", caso.descuentoCuenta);

    EXPECT_EQ(c.subtotal.aDouble(), 15000);
    EXPECT_EQ(c.descuentoLineas.aDouble(), 1000);
    // On an open account valorDescuento is the account's discount by itself, without the 1000 of
    // the lines. On a settled invoice it is the amount of the discount row, which can include
    // them, as invoice 42 below shows.
    EXPECT_EQ(c.valorDescuento.aDouble(), caso.descuentoCuenta);
    EXPECT_DOUBLE_EQ(c.totalPagar.aDouble(), caso.totalPagar);
    ASSERT_EQ(c.impuestos.size(), 1);
    EXPECT_EQ(c.impuestos[0].nombre, QStringLiteral("IVA"));
    EXPECT_DOUBLE_EQ(c.impuestos[0].base, caso.base);
    EXPECT_DOUBLE_EQ(c.impuestos[0].valor, caso.iva);
    EXPECT_EQ(c.propinaSugerida.aDouble(), caso.propinaSugerida);
}

// The tip is taken on both lines' bases: 7563 + 5000 = 12563 gives 1256, and with the account's
// discount 6050 + 4000 = 10050 gives 1005.
INSTANTIATE_TEST_SUITE_P(
    Casos, DescuentosDeLineaTest,
    // The taxed line's net is 9/10 of its 10000, then 0.8 of that with the account discount of
    // 2800 (0.8 of the 14000 the lines' discounts leave): its tax is its share of the net to the
    // whole unit (1437.3 and 1149.84), its base the rest.
    ::testing::Values(CasoDescuentos{"SoloDeLinea", 0, 14000, 7563, 1437, 1256},
                      CasoDescuentos{"ConDescuentoDeLaCuenta", 2800, 11200, 6050, 1150, 1005}),
    [](const auto &info) { return std::string(info.param.nombre); });

// A settled invoice 40 of table 5: two lines, its payments and the discount it was given.
class FacturaPagadaTest : public LectorCuentaTest {
protected:
    // Runs before each test of this class, so those tests start with both invoice 40 and a later
    // open order on table 5, and a read of one must not pick up rows of the other.
    void SetUp() override
    {
        LectorCuentaTest::SetUp();
        // The fields both lines of the invoice share. Each line copies the map before adding its
        // own, so the persons noted on one do not leak into the other.
        const QVariantMap pagada{{"Estado", "Cancelado"},
                                 {"IdFactura", 40},
                                 {"Fecha", "2024-03-04"},
                                 {"Especie", "Mixto"}};
        QVariantMap ana = pagada;
        ana["Detalle2"] = "3";
        // A settled row stores its tax with the discount already applied: 2874 for each of two
        // units, times 0.9, is 5173.2. The value stays undiscounted at 36000.
        venta("5", "1002", -2, 36000, 2874 * 2 * 0.9, ana);
        QVariantMap luis = pagada;
        luis["Mesero"] = "LUIS";
        luis["Hora"] = "12:40:00";
        venta("5", "1001", -2, 10000, 0, luis);
        // Brings the stored bases in line with the 10 % discount. Dividing the tax by 0.9 first
        // recovers the full 5748, so the taxed line gets (36000 - 5748) * 0.9 = 27226.8 and the
        // other 9000, in all 36226.8.
        ConexionBD().comando("UPDATE COMANDAS SET BImp = (Valor - ImpVr / 0.9) * 0.9 WHERE "
                             "IdFactura = 40");
        // The discount is a negative row in another table, tied to the invoice by its number and
        // to its meaning by the account code. 4600 is a tenth of the 46000 sold.
        ConexionBD().comando("INSERT INTO COMANCYG (NombreProducto, Valor, IdFactura, CodigoC) "
                             "VALUES ('Descuentos en Ventas', -4600, '40', '417501001')");
        // Detalle1 holds the change given back and Detalle2 the amount to pay for the whole
        // invoice, which is why the credit payment repeats the 41400 instead of its own 20000.
        pago("5", 40, "Valor recibido ventas", "Efectivo", 21400,
             {{"Detalle1", "8000"}, {"Detalle2", "41400"}, {"Hora", "13:05:00"}});
        pago("5", 40, "Valor recibido ventas", "Credito EMPRESA", 20000,
             {{"Detalle1", "0"}, {"Detalle2", "41400"}, {"ok", medioDeCargo()}});
        pago("5", 40, "Valor recibido propinas", "Efectivo", 4000);
        venta("5", "1001", -1, 2500, 0); // a new open account of the same table
    }
};

// Reads the invoice by number with no table given. The two sales payments make up pagado, 21400 +
// 20000 = 41400, and the tip is kept apart; the open order of 2500 on the same table appears in no
// figure.
TEST_F(FacturaPagadaTest, UnaFacturaPagadaSeLeeConSusPagosYSuDescuento)
{
    qint32 factura = 40;
    QString mesa;
    const CuentaFactura c = DAO_Comandas().getCuenta(factura, mesa, 0);

    // The table was passed empty and is filled in from the invoice's rows.
    EXPECT_EQ(mesa, QStringLiteral("5"));
    EXPECT_EQ(c.lineas.size(), 2);
    EXPECT_EQ(c.subtotal.aDouble(), 46000);
    EXPECT_EQ(c.valorDescuento.aDouble(), 4600);
    EXPECT_EQ(c.totalPagar.aDouble(), 41400);
    EXPECT_TRUE(c.tienePagos);
    ASSERT_EQ(c.pagos.size(), 3);
    EXPECT_EQ(c.pagos[0].descripcion, QStringLiteral(" ventas Efectivo"));
    EXPECT_EQ(c.pagos[0].concepto, QStringLiteral("Valor recibido ventas"));
    EXPECT_EQ(c.pagos[0].valor, Dinero::desde(21400));
    EXPECT_EQ(c.pagos[2].descripcion, QStringLiteral(" propinas Efectivo"));
    EXPECT_EQ(c.pagado.aDouble(), 41400);
    EXPECT_EQ(c.propina.aDouble(), 4000);
    EXPECT_EQ(c.cambio.aDouble(), 8000);
    // The cash handed over is the cash for the sale, the cash tip and the change returned, 33400;
    // the 20000 on credit is not part of it.
    EXPECT_EQ(c.efectivoRecibido.aDouble(), 21400 + 4000 + 8000);
    EXPECT_EQ(c.valorPago.aDouble(), 41400);
    EXPECT_EQ(c.medioCredito, QStringLiteral("Credito EMPRESA"));
    EXPECT_EQ(c.personas, 3);
    EXPECT_EQ(c.mesero, QStringLiteral("ANA"));
    EXPECT_EQ(c.fecha, QDate(2024, 3, 4));
    // The hour of the latest payment, 13:10, and not that of the cash payment at 13:05. The stay
    // runs to that same hour, from the first order at 12:00.
    EXPECT_EQ(c.hora, QTime(13, 10));
    EXPECT_EQ(c.permanencia, 70) << "from the first order to the last payment";
    ASSERT_EQ(c.impuestos.size(), 1);
    EXPECT_DOUBLE_EQ(c.impuestos[0].valor, 2874 * 2 * 0.9) << "as stored: no second scaling";
    EXPECT_EQ(c.propinaSugerida.aDouble(), 3623) << "10 % of the stored base 36226.8";
}

// An invoice in cents whose whole discount is on its lines: the lines' discounts add up to the
// discount row to the ten-thousandth (0.10 + 0.20 is 0.30, which doubles make 0.30000000000000004),
// so the invoice has no account discount left to print, and its total is what was paid.
TEST_F(LectorCuentaTest, LosDescuentosEnCentavosDeLasLineasSumanExactamenteElDeLaFactura)
{
    // The amounts carry cents, so the reader must not take them to whole units as it does in the
    // other tests.
    cfg().cfgFacturacionDecimales = true;
    const QVariantMap pagada{{"Estado", "Cancelado"}, {"IdFactura", 42}, {"Fecha", "2024-03-04"}};
    QVariantMap una = pagada;
    una["Detalle1"] = "0.1";
    venta("6", "1001", -1, 1000.10, 0, una);
    QVariantMap otra = pagada;
    otra["Detalle1"] = "0.2";
    venta("6", "1001", -1, 2000.20, 0, otra);
    // The row holds the sum of the two lines' discounts, 0.1 + 0.2. Any part beyond that would be
    // an account discount.
    ConexionBD().comando("INSERT INTO COMANCYG (NombreProducto, Valor, IdFactura, CodigoC) "
                         "VALUES ('Descuentos en Ventas', -0.3, '42', '417501001')");
    pago("6", 42, "Valor recibido ventas", "Efectivo", 3000);
    qint32 factura = 42;
    QString mesa;

    const CuentaFactura c = DAO_Comandas().getCuenta(factura, mesa, 0);
    // Put back before the ASSERT, which would leave the test at once on a failure.
    cfg().cfgFacturacionDecimales = false;

    ASSERT_EQ(c.lineas.size(), 2);
    // Compared as a count of ten-thousandths: 3000.30 is 30003000, and taking off 3000 leaves
    // 30000000. Whole numbers leave no room for a stray binary fraction that a comparison of
    // doubles might hide or invent.
    EXPECT_EQ(c.subtotal.diezmilesimas(), 30003000);
    EXPECT_EQ(c.descuentoLineas.diezmilesimas(), 3000);
    EXPECT_EQ(c.valorDescuento.diezmilesimas(), 3000);
    EXPECT_TRUE((c.valorDescuento - c.descuentoLineas).esCero())
        << "no account discount beside the lines'";
    EXPECT_EQ(c.totalPagar.diezmilesimas(), 30000000);
    EXPECT_EQ(c.pagado.diezmilesimas(), 30000000);
    EXPECT_TRUE((c.subtotal - c.descuentoLineas - c.pagado).esCero());
}

// Asked for by table with invoice 0, a pending account that already has a number must come back as
// that invoice, with the number written into the caller's variable. It has a single order at 12:00
// and no payment, hence a stay of 0.
TEST_F(FacturaPagadaTest, ConNumeracionDeCuentasAbiertasUnaCuentaNumeradaSeLeeComoFactura)
{
    cfg().cfgNumeracionCuentasAbiertas = true;
    // Numbers just the fixture's open order of 2500; invoice 40 is settled and keeps its own
    // number.
    ConexionBD().comando("UPDATE COMANDAS SET IdFactura = 41 WHERE Estado = 'Pendiente'");
    qint32 factura = 0;
    QString mesa = "5";

    const CuentaFactura c = DAO_Comandas().getCuenta(factura, mesa, 0);

    EXPECT_EQ(factura, 41);
    EXPECT_EQ(c.idFactura, 41);
    EXPECT_EQ(c.lineas.size(), 1);
    EXPECT_FALSE(c.tienePagos);
    EXPECT_EQ(c.permanencia, 0) << "from its first order to its last, not to midnight";
}

// The account is read from the journal at once: the open account in one statement, an invoice
// in one more for what its rows point to outside the journal (its discount, withholding and
// credit rows), and its customer in one more, as the counterparty book reads it (the record
// with its branches).
TEST_F(FacturaPagadaTest, UnaCuentaSeLeeDelDiarioDeUnaVez)
{
    // Counts the statements one read costs as the difference of a running counter. The counter is
    // read through separate ConexionBD objects, so it has to be shared between them. EXPECT is
    // used because ASSERT cannot stand in a function that returns a value.
    const auto sentencias = [](qint32 factura, const QString &mesa) {
        const quint64 antes = ConexionBD().sentenciasEjecutadas();
        const CuentaFactura c = cuenta(factura, mesa);
        EXPECT_FALSE(c.lineas.isEmpty());
        return ConexionBD().sentenciasEjecutadas() - antes;
    };

    EXPECT_EQ(sentencias(0, "5"), 1u);
    EXPECT_EQ(sentencias(40, "5"), 2u);
    // Gives the customer to all the rows of table 5, pending and settled, so both reads that
    // follow pay one statement more for that record.
    ConexionBD().comando("UPDATE COMANDAS SET Tercero = ? WHERE idmesa = '5'",
                         {QString::number(cliente("COMUN", 0.035, 0))});
    EXPECT_EQ(sentencias(0, "5"), 2u);
    EXPECT_EQ(sentencias(40, "5"), 3u);
}

// An account numbered at its pre-bill is read as its invoice from the very statement that reads
// the open account: one more only for what its rows point to outside the journal, and one for
// its customer.
TEST_F(FacturaPagadaTest, UnaCuentaNumeradaEnSuPrecuentaNoSeLeeDosVeces)
{
    cfg().cfgNumeracionCuentasAbiertas = true;
    ConexionBD().comando("UPDATE COMANDAS SET IdFactura = 41 WHERE Estado = 'Pendiente'");
    // Calls getCuenta itself and not the cuenta helper, as the read starts with invoice 0 and
    // finds the number 41 on its own. The checks inside make sure the count belongs to a read that
    // returned the account.
    const auto sentencias = [] {
        qint32 factura = 0;
        QString mesa = "5";
        const quint64 antes = ConexionBD().sentenciasEjecutadas();
        const CuentaFactura c = DAO_Comandas().getCuenta(factura, mesa, 0);
        EXPECT_EQ(c.idFactura, 41);
        EXPECT_EQ(c.subtotal.aDouble(), 2500);
        return ConexionBD().sentenciasEjecutadas() - antes;
    };

    EXPECT_EQ(sentencias(), 2u);
    ConexionBD().comando("UPDATE COMANDAS SET Tercero = ? WHERE idmesa = '5'",
                         {QString::number(cliente("COMUN", 0.035, 0))});
    EXPECT_EQ(sentencias(), 3u);
}

// The payment's hour is earlier than the order's, so a plain difference would be -1410 minutes.
// Taken around the day's 1440, it is the 30 minutes between 23:50 and 00:20.
TEST_F(LectorCuentaTest, LaPermanenciaCruzaLaMedianoche)
{
    venta("5", "1001", -1, 2500, 0, {{"Hora", "23:50:00"}, {"IdFactura", 7}});
    pago("5", 7, "Valor recibido ventas", "Efectivo", 2500, {{"Hora", "00:20:00"}});

    EXPECT_EQ(DAO_Comandas().getPermanenciaFactura("5", 7), 30);
}

// One open account of a single untaxed line, with the settings and the customer that decide its
// tip or delivery charge and its withholding. The kind of account follows from the table number
// alone.
struct CasoCargos {
    const char *nombre;
    const char *mesa;
    QString regimen;        // the establishment's
    QString regimenCliente; // "" for no customer
    // A fraction, not a percentage: 0.035 is 3.5 %. The rates are written to the customer's
    // record, so they mean nothing when regimenCliente is empty.
    double rteFte;
    double ica;
    double valor; // one line, no tax
    double propinaSugerida;
    double retencion;
    double totalPagar;
    // The two switches come last with defaults so that most cases can leave them out. Their order
    // matters, as the cases give values by position: one trailing true turns on the counter's tip,
    // and "false, false" turns tips off.
    bool propinaMostrador = false;
    bool propinas = true;
};

void PrintTo(const CasoCargos &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class CargosTest : public LectorCuentaTest, public ::testing::WithParamInterface<CasoCargos> {};

TEST_P(CargosTest, PropinaSugeridaYRetencionDeUnaCuentaAbierta)
{
    const CasoCargos &caso = GetParam();
    // The settings are replaced after SetUp has run and before the read, so each case overrides
    // the values common to the class.
    cfg().cfgRegimen = caso.regimen;
    cfg().cfgPropinaMostrador = caso.propinaMostrador;
    cfg().cfgPropina = caso.propinas;
    QVariantMap otras;
    // Without a regime no customer is created and the row carries no Tercero, which is a different
    // case from a customer who bears no withholding.
    if (!caso.regimenCliente.isEmpty()) {
        otras["Tercero"] = QString::number(cliente(caso.regimenCliente, caso.rteFte, caso.ica));
    }
    venta(caso.mesa, "1001", -1, caso.valor, 0, otras);

    const CuentaFactura c = cuenta(0, caso.mesa);

    EXPECT_EQ(c.propinaSugerida.aDouble(), caso.propinaSugerida);
    EXPECT_EQ(c.retencion.aDouble(), caso.retencion);
    EXPECT_EQ(c.totalPagar.aDouble(), caso.totalPagar);
}

// EnLaBase withholds 803331 * 0.035 = 28116.585, taken to 28117, and ignores the ICA rate beside
// it; SoloIca shows that rate used when the other is 0. BajoLaBase, half a unit lower, withholds
// nothing. The customer's regime matches in any of the spellings tried, but the establishment's
// does not: "COMUN" there withholds nothing. The half unit is kept in Mesa, without a customer,
// and dropped in BajoLaBase.
INSTANTIATE_TEST_SUITE_P(
    Casos, CargosTest,
    ::testing::Values(
        CasoCargos{"Mesa", "5", "Comun", "", 0, 0, 45678.5, 4568, 0, 45678.5},
        CasoCargos{"Mostrador", "1002", "Comun", "", 0, 0, 45678, 0, 0, 45678},
        CasoCargos{"Domicilio", "2001", "Comun", "", 0, 0, 45678, 3000, 0, 45678},
        CasoCargos{"BajoLaBase", "5", "Comun", "COMUN", 0.035, 0, 803330.5, 80333, 0, 803330},
        CasoCargos{"EnLaBase", "5", "Comun", "comun", 0.035, 0.01, 803331, 80333, 28117, 775214},
        CasoCargos{"SoloIca", "5", "Comun", "Comun", 0, 0.01, 900000, 90000, 9000, 891000},
        CasoCargos{"RegimenSimplificado", "5", "Simplificado", "COMUN", 0.035, 0, 900000, 90000, 0,
                   900000},
        CasoCargos{"RegimenEnMayusculas", "5", "COMUN", "COMUN", 0.035, 0, 900000, 90000, 0,
                   900000},
        // The counter takes the tip the order screen shows it once "Propina Mostrador" is on;
        // with "Propina" off no account is offered one, but a delivery keeps its charge.
        CasoCargos{"MostradorConPropinaDeMostrador", "1002", "Comun", "", 0, 0, 45678, 4568, 0,
                   45678, true},
        CasoCargos{"SinPropinas", "5", "Comun", "", 0, 0, 45678, 0, 0, 45678, false, false},
        CasoCargos{"DomicilioSinPropinas", "2001", "Comun", "", 0, 0, 45678, 3000, 0, 45678, false,
                   false}),
    [](const auto &info) { return std::string(info.param.nombre); });

// For a settled invoice the withholding and the due date come from the rows written with it, found
// by the invoice number: 900000 less the stored 9000 is the 891000 paid.
TEST_F(LectorCuentaTest, UnaFacturaRecargaLaRetencionQueSeLeEscribio)
{
    cfg().cfgRegimen = "Comun";
    const QString idCliente = QString::number(cliente("COMUN", 0, 0.01));
    venta("5", "1001", -1, 900000, 0,
          {{"Estado", "Cancelado"}, {"IdFactura", 41}, {"Tercero", idCliente}});
    pago("5", 41, "Valor recibido ventas", "Efectivo", 891000, {{"Detalle2", "891000"}});
    // A withholding is stored like a discount, as a negative row of the same table with the same
    // Concepto; the account code is what tells them apart.
    ConexionBD().comando(
        "INSERT INTO COMANCYG (NombreProducto, Concepto, Valor, IdFactura, CodigoC) "
        "VALUES ('Retencion ICA', 'Descuentos en Ventas', -9000, '41', '236801001')");
    ConexionBD().comando("INSERT INTO CXPG (IdFactura, Concepto, Fecha, FechaPago) VALUES "
                         "('41', 'Consumo Factura N° 41', '2024-03-05', '2024-04-03')");

    // The table is left empty on purpose: the invoice number is enough to find the account.
    const CuentaFactura c = cuenta(41, "");

    EXPECT_EQ(c.tercero.idTercero, idCliente.toInt());
    EXPECT_EQ(c.tercero.Nombre, QStringLiteral("ACME SAS"));
    EXPECT_EQ(c.retencion.aDouble(), 9000);
    EXPECT_EQ(c.totalPagar.aDouble(), 891000);
    EXPECT_EQ(c.fechaLimitePago, QDate(2024, 4, 3));
}

// A credit invoice whose receivable keeps no due date (FechaPago Null) reads none: an invalid
// date, not a date of an empty text.
TEST_F(LectorCuentaTest, UnaFacturaACreditoSinFechaDePagoNoLeeNinguna)
{
    // Has neither a customer nor a withholding row, so the total equals the sale and the missing
    // due date is the one thing that differs from an ordinary credit invoice.
    venta("5", "1001", -1, 20000, 0, {{"Estado", "Cancelado"}, {"IdFactura", 41}});
    pago("5", 41, "Valor recibido ventas", "Efectivo", 20000, {{"Detalle2", "20000"}});
    ConexionBD().comando("INSERT INTO CXPG (IdFactura, Concepto, Fecha) VALUES "
                         "('41', 'Consumo Factura N° 41', '2024-03-05')");

    const CuentaFactura c = cuenta(41, "");

    EXPECT_EQ(c.totalPagar.aDouble(), 20000);
    EXPECT_TRUE(c.fechaLimitePago.isNull());
}

// An invoice's withholding row is read by the account it was stored on, not by its name: one
// renamed is still the withholding with its exact amount; one named as a withholding but stored
// on another account is not, and neither is a supplier's withholding under an invoice of the same
// number.
struct CasoRetencionLeida {
    // Names the test, while nombreProducto below is the text stored in the row, which the reader
    // must not rely on.
    const char *nombre;
    const char *nombreProducto;
    const char *concepto;
    const char *cuenta;
    // What must be recognised as withholding. It can be 0 while the total still drops, when the
    // same 27000 is read as a discount.
    double retencion;
    double totalPagar;
};

void PrintTo(const CasoRetencionLeida &caso, std::ostream *os)
{
    *os << caso.nombre;
}

// The cases vary the name, concept and account of a single row of 27000; the sale, the customer
// and the payment stay the same.
class RetencionLeidaTest : public LectorCuentaTest,
                           public ::testing::WithParamInterface<CasoRetencionLeida> {};

TEST_P(RetencionLeidaTest, LaRetencionDeUnaFacturaSeLeePorSuCuenta)
{
    const CasoRetencionLeida &caso = GetParam();
    cfg().cfgRegimen = "Comun";
    const QString idCliente = QString::number(cliente("COMUN", 0.035, 0.01));
    venta("5", "1001", -1, 900000, 0,
          {{"Estado", "Cancelado"}, {"IdFactura", 41}, {"Tercero", idCliente}});
    // Stays at 873000 even in the cases that expect a total of 900000, which proves the total to
    // pay is worked out from the sale and its rows, not copied from the payment.
    pago("5", 41, "Valor recibido ventas", "Efectivo", 873000, {{"Detalle2", "873000"}});
    // Not what the customer's rate gives today (31500): the row, as it was written, is read.
    ConexionBD().comando(
        "INSERT INTO COMANCYG (NombreProducto, Concepto, Valor, IdFactura, CodigoC) "
        "VALUES (?, ?, -27000, '41', ?)",
        {caso.nombreProducto, caso.concepto, caso.cuenta});

    const CuentaFactura c = cuenta(41, "");

    EXPECT_EQ(c.retencion.aDouble(), caso.retencion);
    EXPECT_EQ(c.totalPagar.aDouble(), caso.totalPagar);
}

// The expected totals have two outcomes: 873000 when the row counts, as a withholding or as a
// discount, and 900000 when it is passed over.
INSTANTIATE_TEST_SUITE_P(
    Casos, RetencionLeidaTest,
    ::testing::Values(CasoRetencionLeida{"FuenteRenombrada", "Rete en la fuente 3.5%",
                                         "Descuentos en Ventas", "236540001", 27000, 873000},
                      CasoRetencionLeida{"IcaRenombrada", "ReteICA Bogota", "Descuentos en Ventas",
                                         "236801001", 27000, 873000},
                      // Stored on the sales discounts' account, it is the invoice's discount.
                      CasoRetencionLeida{"ConElNombreSinLaCuenta", "Retencion Fuente",
                                         "Descuentos en Ventas", "417501001", 0, 873000},
                      CasoRetencionLeida{"OtroNombreYOtraCuenta", "Ajuste de caja",
                                         "Descuentos en Ventas", "530505001", 0, 900000},
                      CasoRetencionLeida{"DeUnaFacturaDeProveedor", "Retencion Fuente",
                                         "Compras y Gastos", "236540003", 0, 900000},
                      // The IVA withheld is a withholding's payable of neither kind an
                      // account carries: not read, least of all as the invoice's discount.
                      CasoRetencionLeida{"IvaRetenidoNoEsDescuento", "Rete IVA",
                                         "Descuentos en Ventas", "236701001", 0, 900000}),
    [](const auto &info) { return std::string(info.param.nombre); });

// Each print raises ok on the account's lines by one, adds a mark row to the journal and an audit
// row to CORRECCIONES. The return value is the invoice number, which is 0 here because open
// accounts are not being numbered.
TEST_F(LectorCuentaTest, MarcarLaPrecuentaLaCuentaYDejaSuRastro)
{
    venta("5", "1001", -1, 2500, 0);
    venta("5", "1002", -1, 18000, 2874);
    DAO_Comandas dao;

    EXPECT_EQ(dao.MarcarImpresion("5"), 0);

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '5' AND ok = '1'"), 2);
    // The mark is read before the second print, which adds another one. Its ok is empty, so it
    // does not count as a printed line.
    Recordset marca =
        ConexionBD().Query("SELECT * FROM COMANDAS WHERE NombreProducto = 'Impresion Cuenta'");
    ASSERT_EQ(marca.RecordCount(), 1);
    EXPECT_EQ(marca.texto("Concepto"), QStringLiteral("Impresion"));
    EXPECT_EQ(marca.texto("Mesero"), QStringLiteral("CAJERO UNO"));
    EXPECT_EQ(marca.texto("ok"), QString());
    EXPECT_EQ(marca.texto("Estado"), QString());
    Recordset auditoria = ConexionBD().Query("SELECT * FROM CORRECCIONES");
    ASSERT_EQ(auditoria.RecordCount(), 1);
    EXPECT_EQ(auditoria.texto("NombreProducto"), QStringLiteral("Impresion Cuenta Mesa 5"));
    EXPECT_EQ(auditoria.texto("Concepto"), QStringLiteral("Impresion Cuenta"));
    EXPECT_TRUE(dao.estaImpresa("5"));
    ASSERT_EQ(dao.getMesasPendientes(false).size(), 1);
    EXPECT_TRUE(dao.getMesasPendientes(false)[0].Impresa);

    // Printing again must raise the count on the same two lines to 2, not set it to 1 once more.
    EXPECT_EQ(dao.MarcarImpresion("5"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '5' AND ok = '2'"), 2);
}

// The first print takes the next invoice number and moves the counter on to 2; the second finds
// the account numbered and returns the same 1 without using up another. The line stays Pendiente,
// since a number does not settle it.
TEST_F(LectorCuentaTest, ConNumeracionDeCuentasAbiertasLaPrecuentaTomaElNumeroDeFactura)
{
    cfg().cfgNumeracionCuentasAbiertas = true;
    venta("5", "1001", -1, 2500, 0);
    DAO_Comandas dao;

    EXPECT_EQ(dao.MarcarImpresion("5"), 1);
    EXPECT_EQ(dao.MarcarImpresion("5"), 1) << "kept";

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '5' AND IdFactura = 1 AND "
                     "Estado = 'Pendiente'"),
              1);
    EXPECT_EQ(control("IdFactura").toInt(), 2);
    // Giving the number is audited once and each print once, so 1 + 2.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 3) << "one number, two prints";
}

// The central server holds the account's lines as they were stored: the print count, the invoice
// number the pre-bill gives and the pre-bill's own mark reach it with the print, each row once.
TEST_F(LectorCuentaTest, LaPrecuentaLlegaAlServidorCentralConSuCuentaSuNumeroYSuMarca)
{
    cfg().cfgNumeracionCuentasAbiertas = true;
    // The ids are kept because notices are looked up row by row, including that of table 6, which
    // must have none.
    const int tinto = venta("5", "1001", -1, 2500, 0);
    const int hamburguesa = venta("5", "1002", -1, 18000, 2874);
    const int otra = venta("6", "1001", -1, 2500, 0);
    DAO_Comandas dao;

    ASSERT_EQ(dao.MarcarImpresion("5"), 1);

    for (const int id : {tinto, hamburguesa}) {
        // One notice per row although the print changes both its count and its number: the row has
        // to be announced after the two changes, or the central server would get a half-updated
        // line or the same line twice.
        EXPECT_EQ(avisosDe(id), QStringList{comoAviso(id)});
        EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdComanda = ? AND ok = '1' AND "
                         "IdFactura = 1",
                         {id}),
                  1);
    }
    EXPECT_EQ(avisosDe(otra), QStringList()) << "another account";
    // contar returns the first number of the query, here an id and not a count. It has to run
    // before the second print, while there is a single mark to find.
    const int marca = contar("SELECT IdComanda FROM COMANDAS WHERE NombreProducto = "
                             "'Impresion Cuenta'");
    EXPECT_EQ(avisosDe(marca), QStringList{comoAviso(marca)});

    ASSERT_EQ(dao.MarcarImpresion("5"), 1);
    // The size is asserted first because last() on an empty list is not allowed. The newest notice
    // must hold the row as it stands after the second print.
    ASSERT_EQ(avisosDe(tinto).size(), 2);
    EXPECT_EQ(avisosDe(tinto).last(), comoAviso(tinto)) << "ok 2";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Servicio = 2 AND Tabla = 6"), 6)
        << "two lines and a mark per print";
}

// The print is all or nothing: when its audit row cannot be written, the count stays at 0 and
// neither the mark nor a notice remains. The returned 0 does not tell this from a print without
// numbering, so the message to the user is what reports it.
TEST_F(LectorCuentaTest, UnaPrecuentaQueNoSePuedeAuditarNoCuentaNada)
{
    venta("5", "1001", -1, 2500, 0);
    // Both lines must come before the call: the first makes the audit table fail, the second tells
    // the dialog double to expect the message that follows.
    fallaLaTabla("CORRECCIONES");
    dialogos->expectMessage(Kind::Plain);

    EXPECT_EQ(DAO_Comandas().MarcarImpresion("5"), 0);

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE ok = '0' AND idmesa = '5'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE NombreProducto = 'Impresion Cuenta'"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0) << "nothing announced";
}

// On table 5, "ana" and "ANA" are added up as one waiter, 3000 + 2000, and tie with the 5000 of
// LUIS; the name that sorts first wins. The blank waiter has the largest total, 9000, and is left
// out.
TEST_F(LectorCuentaTest, ElMeseroDeUnaCuentaEsElDeMayorTotalYEnEmpateElPrimeroPorNombre)
{
    venta("5", "1001", -1, 5000, 0, {{"Mesero", "LUIS"}});
    venta("5", "1001", -1, 3000, 0, {{"Mesero", "ana"}});
    venta("5", "1001", -1, 2000, 0, {{"Mesero", "ANA"}});
    venta("5", "1001", -1, 9000, 0, {{"Mesero", " "}});
    venta("6", "1001", -1, 5000, 0, {{"Mesero", "PEDRO"}});
    // Written after PEDRO with the same total, so MARIA can win by the order of names but not by
    // the order of rows.
    venta("6", "1001", -1, 5000, 0, {{"Mesero", "MARIA"}});
    DAO_Comandas dao;

    // Put in capitals before comparing because either spelling of the merged waiter may come back.
    EXPECT_THAT(dao.getMeseroMesaPendiente("5").toUpper().toStdString(), "ANA");
    EXPECT_EQ(dao.getMeseroMesaPendiente("6"), QStringLiteral("MARIA"));
    EXPECT_EQ(dao.getMeseroMesaPendiente("7"), QStringLiteral("NN"));
    EXPECT_EQ(dao.Mesero("5"), QStringLiteral("LUIS")) << "the first row's";
    EXPECT_EQ(dao.Mesero("7"), QStringLiteral("NN"));
    const QList<clsMesa> mesas = dao.getMesasPendientes(false);
    ASSERT_EQ(mesas.size(), 2);
    // The second entry is table 6, and the list must settle the tie the same way as the query for
    // one table does.
    EXPECT_EQ(mesas[1].Mesero, QStringLiteral("MARIA"));
}

TEST_F(LectorCuentaTest, LasConsultasSueltasDeUnaCuenta)
{
    venta("5", "1002", -1, 18000, 2874, {{"Detalle2", "4"}});
    venta("5", "1001", -1, 2500, 0);
    // A pending row with an invoice number and a count of persons that is not a number: it serves
    // the lookups between table and invoice, and the count must read 0 instead of failing.
    venta("6", "1001", -1, 2500, 0, {{"IdFactura", 9}, {"Detalle2", "x"}});
    DAO_Comandas dao;

    Recordset rs = dao.ImpuestosPreFactura("5");
    ASSERT_EQ(rs.RecordCount(), 2);
    // There is one record for each tax and the untaxed sales come first, so the move is needed to
    // reach IVA. Its base is 18000 less 2874.
    rs.MoveLast();
    EXPECT_EQ(rs.texto("IMPUESTO"), QStringLiteral("IVA"));
    EXPECT_EQ(rs.numero("BASE"), 15126);
    EXPECT_EQ(rs.numero("IVA"), 2874);
    EXPECT_EQ(dao.getPersonasFactura("5", 0), 4);
    EXPECT_EQ(dao.NumeroPersonasFacturas(9), 0) << "not a number";
    EXPECT_EQ(dao.getFacturaMesa("6"), 9);
    EXPECT_EQ(dao.getMesaFactura(9), QStringLiteral("6"));
    EXPECT_FALSE(dao.estaImpresa("5"));
}

// Every figure of an account record, one per line, for comparing whole records.
QStringList huella(const CuentaFactura &c)
{
    // Four decimals match the ten-thousandths money is kept in, so no difference in an amount is
    // rounded away.
    const auto n = [](double v) { return QString::number(v, 'f', 4); };
    QStringList h{
        "mesa " + c.mesa,
        "idFactura " + QString::number(c.idFactura),
        "medioCredito " + c.medioCredito,
        "tienePagos " + QString::number(c.tienePagos),
        "valorDescuento " + n(c.valorDescuento.aDouble()),
        "descuentoLineas " + n(c.descuentoLineas.aDouble()),
        "retencion " + n(c.retencion.aDouble()),
        "permanencia " + QString::number(c.permanencia),
        "mesero " + c.mesero,
        "personas " + QString::number(c.personas),
        "totalPagar " + n(c.totalPagar.aDouble()),
        "propina " + n(c.propina.aDouble()),
        "subtotal " + n(c.subtotal.aDouble()),
        "pagado " + n(c.pagado.aDouble()),
        "propinaSugerida " + n(c.propinaSugerida.aDouble()),
        "fecha " + c.fecha.toString(Qt::ISODate),
        "hora " + CuentaFactura::textoDeHora(c.hora),
        "efectivoRecibido " + n(c.efectivoRecibido.aDouble()),
        "valorPago " + n(c.valorPago.aDouble()),
        "cambio " + n(c.cambio.aDouble()),
        "tercero " + QString(c.tercero.idTercero > 0 ? "ACME " : "") + c.tercero.Nombre,
        "datosDomicilio " + c.datosDomicilio,
        "fechaLimitePago " + c.fechaLimitePago.toString(Qt::ISODate),
        "tipoCuenta " + QString::number(int(c.tipoCuenta)),
    };
    // Empty fields still take their place in the join, which is why the expected texts hold runs
    // of two spaces; trimming them there breaks the match. The line's id is left out, as it
    // depends on what was stored before.
    for (const LineaComanda &l : c.lineas) {
        h << QStringList{"linea",
                         l.NombreProducto,
                         QString::number(l.CodigoAB),
                         n(l.cantidad),
                         n(l.valor.aDouble()),
                         LineaComanda::textoDeHora(l.Hora),
                         l.Mesero,
                         l.detalle,
                         l.descuento,
                         l.Categoria,
                         l.ImpX,
                         n(l.ImpVr.aDouble())}
                 .join(' ');
    }
    for (const ImpuestoCuenta &i : c.impuestos) {
        h << QStringList{"impuesto", i.nombre, n(i.base), n(i.valor)}.join(' ');
    }
    for (const PagoCuenta &p : c.pagos) {
        h << QStringList{"pago", p.concepto, p.descripcion, n(p.valor.aDouble()), p.hora}.join(' ');
    }
    return h;
}

// Accounts of every shape, each read whole and compared figure by figure with the record the
// account reader gave when it assembled it from one query per field.
struct CasoForma {
    const char *nombre;
    // A plain function pointer, so the builders it points to must be static members, and public
    // because the instantiation names them from outside the class. It runs inside the test, once
    // SetUp has prepared the products.
    void (*preparar)();
    // 0 means the account is asked for by its table; otherwise the number finds it and mesa may be
    // empty.
    qint32 factura;
    const char *mesa;
    double descuento;
    bool agrupar;
    const char *esperado;
};

void PrintTo(const CasoForma &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class FormasDeCuentaTest : public LectorCuentaTest,
                           public ::testing::WithParamInterface<CasoForma> {
public:
    // Table 5: a line discount, persons, two waiters, a settled account of the same table earlier.
    static void mesaConDescuentos()
    {
        // Of the 23000, 1800 comes off this line and 1000 off the account, leaving 20200. The
        // line's tax becomes 2874 * 0.9 * 20200 / 21200 = 2464.59, taken to 2465, and the tip is a
        // tenth of 20200 - 2465. Detalle1 also turns up in datosDomicilio, so the expected record
        // shows 1800 there even for a table.
        venta("5", "1002", -1, 18000, 2874, {{"Detalle1", "1800"}, {"Detalle2", "2"}});
        venta("5", "1001", -2, 5000, 0, {{"Mesero", "LUIS"}, {"Hora", "12:25:00"}});
        venta("5", "1001", -1, 2500, 0, {{"Estado", "Cancelado"}, {"IdFactura", 30}});
    }

    // A delivery: its address and phone written on its lines, one of them settled earlier.
    static void domicilioConNotas()
    {
        // Here Detalle1 is an address and not an amount, so the line's discount must read 0 and
        // the total must stay at 20500.
        venta("2001", "1002", -1, 18000, 2874, {{"Detalle1", "CALLE 5 # 10-20"}});
        // Settled, so its 2500 is in neither the lines nor the subtotal, but its phone is still
        // expected in datosDomicilio beside the address.
        venta("2001", "1001", -1, 2500, 0,
              {{"Detalle1", "TEL 555"}, {"Estado", "Cancelado"}, {"IdFactura", 29}});
        venta("2001", "1001", -1, 2500, 0, {{"Hora", "12:05:00"}});
    }

    // Invoice 41 of table 5 to a customer who bears withholding at source, paid on credit.
    static void facturaConRetencion()
    {
        const QString idCliente = QString::number(cliente("COMUN", 0.035, 0.01));
        const QVariantMap pagada{
            {"Estado", "Cancelado"}, {"IdFactura", 41}, {"Tercero", idCliente}, {"Detalle2", "4"}};
        venta("5", "1002", -2, 900000, 143697, pagada);
        pago("5", 41, "Valor recibido ventas", "Credito EMPRESA", 868500,
             {{"Detalle2", "868500"}, {"ok", medioDeCargo()}});
        // 26493 is not what the customer's 3.5 % gives on 900000 or on the base of 756303, so the
        // expected total, 900000 - 26493 = 873507, can only come from the stored row.
        ConexionBD().comando(
            "INSERT INTO COMANCYG (NombreProducto, Concepto, Valor, IdFactura, CodigoC) "
            "VALUES ('Retencion Fuente', 'Descuentos en Ventas', -26493, '41', '236540001')");
        ConexionBD().comando("INSERT INTO CXPG (IdFactura, Concepto, Fecha, FechaPago) VALUES "
                             "('41', 'Consumo Factura N° 41', '2024-03-05', '2024-04-03')");
        // Pending on the same table, to show that reading invoice 41 by number with table 5 given
        // does not take it in.
        venta("5", "1001", -1, 2500, 0); // the table's next account
    }

    // Table 5 numbered 43 at its pre-bill ("Numeracion Cuentas Abiertas"): a line ordered after
    // the pre-bill (not numbered yet), a payment received on the number, a line of table 6 that
    // carries it, the discount written for it, and a settled account of the table earlier.
    static void cuentaNumerada()
    {
        // This builder turns on its own switch; the read that follows asks for table 5 with
        // invoice 0 and must find the number 43 by itself.
        cfg().cfgNumeracionCuentasAbiertas = true;
        venta("5", "1001", -1, 2500, 0, {{"Estado", "Cancelado"}, {"IdFactura", 30}});
        venta("5", "1002", -1, 18000, 2874, {{"IdFactura", 43}, {"Detalle2", "2"}});
        venta("5", "1001", -2, 5000, 0,
              {{"IdFactura", 43}, {"Mesero", "LUIS"}, {"Hora", "12:25:00"}});
        // Its 20000 is not in the subtotal of 23000, which holds table 5's lines, but it does make
        // PEDRO the waiter, above the 18000 of ANA.
        venta("6", "1001", -8, 20000, 0, {{"IdFactura", 43}, {"Mesero", "PEDRO"}});
        venta("5", "1001", -1, 2500, 0, {{"Hora", "12:40:00"}});
        // A part payment: pagado is 10000 while valorPago is the 21000 of Detalle2, that is 23000
        // less the discount of 2000. Its hour ends the stay, 12:00 to 12:50.
        pago("5", 43, "Valor recibido ventas", "Efectivo", 10000,
             {{"Detalle2", "21000"}, {"Hora", "12:50:00"}});
        ConexionBD().comando("INSERT INTO COMANCYG (NombreProducto, Valor, IdFactura, CodigoC) "
                             "VALUES ('Descuentos en Ventas', -2000, '43', '417501001')");
    }

    // Invoice 42 of table 7 with its lines grouped: a tip and the change of a cash payment, an
    // account discount and a courtesy line of value 0.
    static void facturaConPropina()
    {
        const QVariantMap pagada{
            {"Estado", "Cancelado"}, {"IdFactura", 42}, {"Fecha", "2024-03-04"}};
        venta("7", "1001", -1, 2500, 0, pagada);
        QVariantMap otra = pagada;
        otra["Hora"] = "12:20:00";
        otra["Mesero"] = "LUIS";
        venta("7", "1001", -1, 2500, 0, otra);
        QVariantMap cortesia = pagada;
        cortesia["Detalle"] = "Cortesia";
        // On an open account a line of value 0 is left out, but a settled invoice keeps it, so the
        // expected record lists it with value 0.
        venta("7", "1002", -1, 0, 0, cortesia);
        ConexionBD().comando("INSERT INTO COMANCYG (NombreProducto, Valor, IdFactura, CodigoC) "
                             "VALUES ('Descuentos en Ventas', -500, '42', '417501001')");
        // The change of 5500 adds to the cash received, 4500 + 450 + 5500 = 10450. The tip at
        // 13:15 is the later payment, so it sets the invoice's hour and a stay of 75 minutes.
        pago("7", 42, "Valor recibido ventas", "Efectivo", 4500,
             {{"Detalle1", "5500"}, {"Detalle2", "4500"}});
        pago("7", 42, "Valor recibido propinas", "Efectivo", 450, {{"Hora", "13:15:00"}});
    }
};

// Compares the whole record as one text. As std::string, a mismatch prints legibly, with the
// differing lines marked, which a QString would not give.
TEST_P(FormasDeCuentaTest, LaCuentaDeUnaLecturaEsLaDeLasConsultasSueltas)
{
    const CasoForma &caso = GetParam();
    cfg().cfgRegimen = "Comun";
    cfg().cfgAgruparProductosCuenta = caso.agrupar;
    // Runs after the settings because it may add its own, and before the read, which sees only
    // what has been stored by then.
    caso.preparar();

    const CuentaFactura c = cuenta(caso.factura, caso.mesa, caso.descuento);

    EXPECT_EQ(huella(c).join('\n').toStdString(), std::string(caso.esperado));
}

// The records the reader gave, field by field, before it read an account in one statement.
const char *const kMesaConDescuentos =
    "mesa 5\n"
    "idFactura 0\n"
    "medioCredito \n"
    "tienePagos 0\n"
    "valorDescuento 1000.0000\n"
    "descuentoLineas 1800.0000\n"
    "retencion 0.0000\n"
    "permanencia 25\n"
    "mesero ANA\n"
    "personas 2\n"
    "totalPagar 20200.0000\n"
    "propina 0.0000\n"
    "subtotal 23000.0000\n"
    "pagado 0.0000\n"
    "propinaSugerida 1774.0000\n"
    "fecha 2024-03-05\n"
    "hora 12:30:45\n"
    "efectivoRecibido 0.0000\n"
    "valorPago 0.0000\n"
    "cambio 0.0000\n"
    "tercero \n"
    "datosDomicilio  1800\n"
    "fechaLimitePago \n"
    "tipoCuenta 1\n"
    "linea HAMBURGUESA 1002 -1.0000 18000.0000 12:00:00 ANA  1800 PLATOS IVA 2874.0000\n"
    "linea TINTO 1001 -2.0000 5000.0000 12:25:00 LUIS  0 BEBIDAS  0.0000\n"
    "impuesto IVA 12970.8491 2465.0000";

// The blank tax name of TINTO gives no tax entry, so a single one is listed, with base 18000 -
// 2874 = 15126. The 3000 of the delivery is shown as propinaSugerida and is not added to the
// total.
const char *const kDomicilioConNotas =
    "mesa 2001\n"
    "idFactura 0\n"
    "medioCredito \n"
    "tienePagos 0\n"
    "valorDescuento 0.0000\n"
    "descuentoLineas 0.0000\n"
    "retencion 0.0000\n"
    "permanencia 5\n"
    "mesero ANA\n"
    "personas 0\n"
    "totalPagar 20500.0000\n"
    "propina 0.0000\n"
    "subtotal 20500.0000\n"
    "pagado 0.0000\n"
    "propinaSugerida 3000.0000\n"
    "fecha 2024-03-05\n"
    "hora 12:30:45\n"
    "efectivoRecibido 0.0000\n"
    "valorPago 0.0000\n"
    "cambio 0.0000\n"
    "tercero \n"
    "datosDomicilio  CALLE 5 # 10-20 TEL 555\n"
    "fechaLimitePago \n"
    "tipoCuenta 2\n"
    "linea HAMBURGUESA 1002 -1.0000 18000.0000 12:00:00 ANA  0 PLATOS IVA 2874.0000\n"
    "linea TINTO 1001 -1.0000 2500.0000 12:05:00 ANA  0 BEBIDAS  0.0000\n"
    "impuesto IVA 15126.0000 2874.0000";

// efectivoRecibido is 0 since the one payment is on credit. The label before the customer's name
// is added by huella when the record has an id, which is why ACME appears twice.
const char *const kFacturaConRetencion =
    "mesa 5\n"
    "idFactura 41\n"
    "medioCredito Credito EMPRESA\n"
    "tienePagos 1\n"
    "valorDescuento 0.0000\n"
    "descuentoLineas 0.0000\n"
    "retencion 26493.0000\n"
    "permanencia 70\n"
    "mesero ANA\n"
    "personas 4\n"
    "totalPagar 873507.0000\n"
    "propina 0.0000\n"
    "subtotal 900000.0000\n"
    "pagado 868500.0000\n"
    "propinaSugerida 75630.0000\n"
    "fecha 2024-03-05\n"
    "hora 13:10:00\n"
    "efectivoRecibido 0.0000\n"
    "valorPago 868500.0000\n"
    "cambio 0.0000\n"
    "tercero ACME ACME SAS\n"
    "datosDomicilio \n"
    "fechaLimitePago 2024-04-03\n"
    "tipoCuenta 1\n"
    "linea HAMBURGUESA 1002 -2.0000 900000.0000 12:00:00 ANA  0 PLATOS IVA 143697.0000\n"
    "impuesto IVA 756303.0000 143697.0000\n"
    "pago Valor recibido ventas  ventas Credito EMPRESA 868500.0000 13:10:00";

// The two TINTO rows are one entry with the later row's hour and waiter, yet the account's waiter
// is ANA: each waiter sold 2500 and the tie goes by name, on the rows and not on the grouped
// entry.
const char *const kFacturaConPropina =
    "mesa 7\n"
    "idFactura 42\n"
    "medioCredito \n"
    "tienePagos 1\n"
    "valorDescuento 500.0000\n"
    "descuentoLineas 0.0000\n"
    "retencion 0.0000\n"
    "permanencia 75\n"
    "mesero ANA\n"
    "personas 0\n"
    "totalPagar 4500.0000\n"
    "propina 450.0000\n"
    "subtotal 5000.0000\n"
    "pagado 4500.0000\n"
    "propinaSugerida 500.0000\n"
    "fecha 2024-03-04\n"
    "hora 13:15:00\n"
    "efectivoRecibido 10450.0000\n"
    "valorPago 4500.0000\n"
    "cambio 5500.0000\n"
    "tercero \n"
    "datosDomicilio \n"
    "fechaLimitePago \n"
    "tipoCuenta 1\n"
    "linea TINTO 1001 -2.0000 5000.0000 12:20:00 LUIS  0 BEBIDAS  0.0000\n"
    "linea HAMBURGUESA 1002 -1.0000 0.0000 12:00:00 ANA  0 PLATOS  0.0000\n"
    "pago Valor recibido ventas  ventas Efectivo 4500.0000 13:10:00\n"
    "pago Valor recibido propinas  propinas Efectivo 450.0000 13:15:00";

// Read as the invoice it was numbered with, as when the invoice's rows were read apart: its
// payment and the line of table 6 count (the waiter of the largest total), the line ordered
// after the pre-bill does not.
const char *const kCuentaNumerada =
    "mesa 5\n"
    "idFactura 43\n"
    "medioCredito \n"
    "tienePagos 1\n"
    "valorDescuento 2000.0000\n"
    "descuentoLineas 0.0000\n"
    "retencion 0.0000\n"
    "permanencia 50\n"
    "mesero PEDRO\n"
    "personas 2\n"
    "totalPagar 21000.0000\n"
    "propina 0.0000\n"
    "subtotal 23000.0000\n"
    "pagado 10000.0000\n"
    "propinaSugerida 2013.0000\n"
    "fecha 2024-03-05\n"
    "hora 12:50:00\n"
    "efectivoRecibido 10000.0000\n"
    "valorPago 21000.0000\n"
    "cambio 0.0000\n"
    "tercero \n"
    "datosDomicilio \n"
    "fechaLimitePago \n"
    "tipoCuenta 1\n"
    "linea HAMBURGUESA 1002 -1.0000 18000.0000 12:00:00 ANA  0 PLATOS IVA 2874.0000\n"
    "linea TINTO 1001 -2.0000 5000.0000 12:25:00 LUIS  0 BEBIDAS  0.0000\n"
    "impuesto IVA 15126.0000 2874.0000\n"
    "pago Valor recibido ventas  ventas Efectivo 10000.0000 12:50:00";

// FacturaConPropina passes no table and is the case read with grouping on. CuentaNumerada passes
// invoice 0, so its expected 43 has to come from the rows.
INSTANTIATE_TEST_SUITE_P(
    Formas, FormasDeCuentaTest,
    ::testing::Values(CasoForma{"MesaConDescuentos", FormasDeCuentaTest::mesaConDescuentos, 0, "5",
                                1000, false, kMesaConDescuentos},
                      CasoForma{"DomicilioConNotas", FormasDeCuentaTest::domicilioConNotas, 0,
                                "2001", 0, false, kDomicilioConNotas},
                      CasoForma{"FacturaConRetencion", FormasDeCuentaTest::facturaConRetencion, 41,
                                "5", 0, false, kFacturaConRetencion},
                      CasoForma{"FacturaConPropina", FormasDeCuentaTest::facturaConPropina, 42, "",
                                0, true, kFacturaConPropina},
                      CasoForma{"CuentaNumerada", FormasDeCuentaTest::cuentaNumerada, 0, "5", 0,
                                false, kCuentaNumerada}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
