/*
 * Runs the summary writers and readers of DAO_Rvent against a database and compares the rows they
 * leave or return, written as text with the fields joined by "|". The writers' tests plant sales
 * lines, journal entries and products, call one method and read RVENT or RVMES back. The report
 * and query tests plant RVENT rows directly, so they do not depend on the writers. Expected dates
 * and times rest on a working date of 2024-03-15 and a clock at 12:30:45. Each derived fixture
 * runs its parent's SetUp before adding its own rows, and tests add more on top of those, so an
 * expected sum often mixes both.
 */
#include "closing/DAO_Rvent.h"

#include "PruebaCierre.h"

#include "data/Transaccion.h"

#include <gmock/gmock.h>

#include <functional>

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// GoogleTest builds a new fixture object for each test, so nothing held in dao passes from one
// test to the next. The report, query and month fixtures below all derive from this one.
class DAO_RventTest : public PruebaCierre {
protected:
    DAO_Rvent dao;
};

// ---- Row by row ----------------------------------------------------------------------------

TEST_F(DAO_RventTest, UnRegistroSeGuardaConLaFechaDeTrabajoYLaHoraDeEscritura)
{
    RegistroResumen r;
    r.Concepto = "Efectivo";
    r.Valor = 123456.5;
    r.SubTotal = 7;
    r.Cantidad = 3;
    r.Hora = "01:02:03";         // not the writer's: the clock's
    r.Fecha = QDate(2020, 1, 1); // not the writer's: the working date
    r.Costo = 99;                // not written

    // The second argument ends up in Item, here 47.2. The product name was never set and is stored
    // as a single blank, not as an empty text, while Codigo and Costo come back empty even though
    // r.Costo was 99.
    ASSERT_TRUE(dao.InsertarResumen(r, 47.2));

    EXPECT_THAT(filas("SELECT Concepto, NombreProducto, Cantidad, Valor, SubTotal, Fecha, Hora, "
                      "Item, Codigo, Costo FROM RVENT"),
                ElementsAre("Efectivo| |3|123456.5|7|2024-03-15|12:30:45|47.2||"));
}

TEST_F(DAO_RventTest, LaListaDeResumenLeeCadaFilaYUnaVaciaSinFilas)
{
    // An empty table still yields one blank record, so callers may take first() without checking.
    // The price is that size() cannot tell "no rows" from "one row": an empty Concepto is what
    // marks the blank one.
    ASSERT_EQ(dao.ListaResumen().size(), 1);
    EXPECT_TRUE(dao.ListaResumen().first().Concepto.isEmpty());

    resumen({.concepto = "Ventas", .nombre = "CAFE", .cantidad = 2.6, .valor = 5000});
    const QList<RegistroResumen> lista = dao.ListaResumen();

    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0].NombreProducto, "CAFE");
    // The record holds a whole quantity: the 2.6 stored is read as 3, rounded and not cut down to
    // 2.
    EXPECT_EQ(lista[0].Cantidad, 3);
    EXPECT_EQ(lista[0].Valor, 5000);
    EXPECT_EQ(lista[0].Fecha, QDate(2024, 3, 15));
}

// ---- Set-based writers of the close ------------------------------------------------------------

TEST_F(DAO_RventTest, LasVentasSeResumenPorHoraYPorCuentaDeLaFechaDeTrabajo)
{
    // Two lines fall in hour 9, one of them in its last second: 3000 + 2000 = 5000. By account,
    // table 5 adds 3000 + 4000 = 7000. The line of the 14th and the "Caja Recibido" line must
    // enter neither grouping.
    comanda({.valor = 3000, .idmesa = "5", .hora = "09:15:00"});
    comanda({.valor = 2000, .idmesa = "1002", .hora = "09:59:59"});
    comanda({.valor = 4000, .idmesa = "5", .hora = "23:50:00"});
    comanda({.valor = 1500, .idmesa = "2001", .hora = "01:10:00"}); // after midnight
    comanda({.valor = 9000, .fecha = "2024-03-14", .hora = "09:00:00"});
    comanda({.valor = -10500, .idmesa = "5", .hora = "09:30:00", .concepto = "Caja Recibido"});

    ASSERT_TRUE(dao.setVentasHora());

    // The hour is written without a leading zero, "9" and "1". The sale made at 01:10 stays under
    // the working date as hour 1. Item 200 marks the hour rows and 201 the account rows.
    EXPECT_THAT(
        filas("SELECT NombreProducto, Valor, Item, Fecha FROM RVENT "
              "WHERE Concepto = 'Ventas Hora' ORDER BY Valor"),
        ElementsAre("1|1500|200|2024-03-15", "23|4000|200|2024-03-15", "9|5000|200|2024-03-15"));
    // NombreProducto is text, so the order is "1002", "2001", "5" and not numeric.
    EXPECT_THAT(filas("SELECT NombreProducto, Valor, Item FROM RVENT "
                      "WHERE Concepto = 'Ventas Mesa' ORDER BY NombreProducto"),
                ElementsAre("1002|2000|201", "2001|1500|201", "5|7000|201"));
}

TEST_F(DAO_RventTest, LasVentasSinAreaOCategoriaQuedanBajoNULL)
{
    // PAN has an empty category and SOPA a null one, and both must meet in the same "NULL" group:
    // quantities -1 and -1 give -2, values 1000 + 8000 give 9000.
    producto("10010001", "CAFE", "BEBIDAS");
    producto("10010002", "PAN", "");
    producto("10010003", "SOPA", QVariant());
    comanda({.nombre = "CAFE", .codigo = "10010001", .cantidad = -2, .valor = 6000});
    // The area is read from the sales line and not from the product: CAFE and PAN are created with
    // the same default area, yet PAN, sold on a line with an empty area, goes under "NULL" while
    // CAFE goes under COCINA.
    comanda({.nombre = "PAN", .codigo = "10010002", .cantidad = -1, .valor = 1000, .negocio = ""});
    comanda({.nombre = "SOPA", .codigo = "10010003", .cantidad = -1, .valor = 8000});

    ASSERT_TRUE(dao.setVentasAreaCategoria());

    EXPECT_THAT(filas("SELECT Concepto, NombreProducto, Cantidad, Valor, Item, Fecha FROM RVENT "
                      "ORDER BY Item, NombreProducto"),
                ElementsAre("Ventas por Area de Preparacion|COCINA|-3|14000|202|2024-03-15",
                            "Ventas por Area de Preparacion|NULL|-1|1000|202|2024-03-15",
                            "Ventas por Categoria|BEBIDAS|-2|6000|203|2024-03-15",
                            "Ventas por Categoria|NULL|-2|9000|203|2024-03-15"));
}

TEST_F(DAO_RventTest, UnDiaSinVentasNoEscribeFilas)
{
    // A day with nothing to summarise is a success, so true does not mean that rows were written.
    // A plain SUM without groups would return one null row here, and the count of 0 guards against
    // storing such a row.
    ASSERT_TRUE(dao.setVentasAreaCategoria());
    ASSERT_TRUE(dao.setDescuentosAreaCategoria());
    ASSERT_TRUE(dao.setImpuestosAreaCategoria());
    ASSERT_TRUE(dao.setVentasHora());
    ASSERT_TRUE(dao.setComprasProveedor());

    EXPECT_EQ(contar("SELECT COUNT(*) FROM RVENT"), 0);
}

TEST_F(DAO_RventTest, LosDescuentosCuentanCadaLineaDeUnaFacturaDescontadaUnaVez)
{
    // The discount of a line is its price less what it was charged, base plus tax: 10000 -
    // (7563.025 + 1436.975) = 1000 for CAFE and 5000 - 4500 = 500 for PAN. Together they make the
    // 1500 the journal holds for invoice 100.
    producto("10010001", "CAFE", "BEBIDAS");
    producto("10010002", "PAN", "PANADERIA", "HORNO");
    // Invoice 100 was discounted: 10% off two lines, and the journal also holds its withholding.
    comanda({.nombre = "CAFE",
             .codigo = "10010001",
             .valor = 10000,
             .idfactura = 100,
             .bimp = 7563.025,
             .impvr = 1436.975});
    comanda({.nombre = "PAN",
             .codigo = "10010002",
             .valor = 5000,
             .idfactura = 100,
             .negocio = "HORNO",
             .bimp = 4500,
             .impvr = 0});
    egreso({.nombre = "Descuentos en Ventas",
            .concepto = "Descuentos en Ventas",
            .valor = 1500,
            .idfactura = "100",
            .codigoc = "417501001"});
    // This entry has the same concept and invoice as the discount, under another account. Joining
    // the sales lines to the journal row by row would match each line twice and report 2000 for
    // BEBIDAS instead of 1000.
    egreso({.nombre = "Retencion Fuente",
            .concepto = "Descuentos en Ventas",
            .valor = 60,
            .idfactura = "100",
            .codigoc = "236540001"});
    // Invoice 101 had no discount; a supplier invoice of the same number is no discount.
    comanda({.nombre = "CAFE",
             .codigo = "10010001",
             .valor = 3000,
             .idfactura = 101,
             .bimp = 2521,
             .impvr = 479});
    // If this entry made invoice 101 count as discounted, Valor would not show it, since 3000 -
    // (2521 + 479) is 0. SubTotal would: BEBIDAS would rise from 9000 to 12000.
    egreso({.nombre = "PAPA", .valor = 20000, .idfactura = "101"});

    ASSERT_TRUE(dao.setDescuentosAreaCategoria());

    EXPECT_THAT(filas("SELECT Concepto, NombreProducto, Cantidad, Valor, SubTotal, Item FROM "
                      "RVENT ORDER BY Item, NombreProducto"),
                ElementsAre("Descuento por Area|COCINA|1|1000|9000|67",
                            "Descuento por Area|HORNO|1|500|4500|67",
                            "Descuento por Categoria|BEBIDAS|1|1000|9000|68",
                            "Descuento por Categoria|PANADERIA|1|500|4500|68"));
}

// The bases are what the lines charged less the tax their invoice charged, never made whole
// line by line: made whole (100.4 as 100) they left base and tax short of what was sold, and the
// slip's base and tax a peso short of the category's sales. The tax is the invoice's, rounded
// once as it printed it: 958.08 + 958.27 is the 1,916 invoice 100 charged.
TEST_F(DAO_RventTest, LosImpuestosGuardanLaBaseDeLasLineasSinRedondearlaLineaALinea)
{
    producto("10010001", "CAFE", "BEBIDAS");
    // The two IVA lines charged 10086 of base and 1916.35 of tax, 12002.35 in all. The tax is
    // stored as 1916 and the base takes the rest, 12002.35 - 1916 = 10086.35, so base and tax
    // still add up to what was charged.
    comanda({.codigo = "10010001", .bimp = 5042.5, .impvr = 958.08});
    comanda({.codigo = "10010001", .bimp = 5043.5, .impvr = 958.27});
    comanda({.codigo = "10010001", .bimp = 100.4, .impx = "IMPOCONSUMO", .impvr = 8});
    // A courtesy line carries no tax received: neither its area nor its category counts it.
    comanda(
        {.codigo = "10010001", .concepto = "Cortesia Gerencia", .bimp = 2520.5, .impvr = 478.9});

    ASSERT_TRUE(dao.setImpuestosAreaCategoria());

    // The concept carries the tax name at its end, so each tax gets its own row per area and per
    // category. The two prefixes differ, "Impuestos por Area" and "Impuesto por Categoria", and
    // the closing report tests below use these same spellings. Items 67 and 68 are shared with the
    // discount rows, so Item alone does not tell a tax from a discount.
    EXPECT_THAT(filas("SELECT Concepto, NombreProducto, Cantidad, Valor, SubTotal, Item FROM "
                      "RVENT ORDER BY Item, Concepto"),
                ElementsAre("Impuestos por Area IMPOCONSUMO|COCINA|1|8|100.4|67",
                            "Impuestos por Area IVA 19%|COCINA|2|1916|10086.35|67",
                            "Impuesto por Categoria IMPOCONSUMO|BEBIDAS|1|8|100.4|68",
                            "Impuesto por Categoria IVA 19%|BEBIDAS|2|1916|10086.35|68"));
}

TEST_F(DAO_RventTest, LosImpuestosSumadosSonLosDeLaFacturaEnCualquierOrdenDeSuma)
{
    producto("10010001", "CAFE", "BEBIDAS");
    // Taxes kept to the ten-thousandth whose sum, added as binary fractions in this order, is
    // 6386.5545999999995: their invoice charged 6,387, whatever order the lines are added in.
    for (double impvr : {1436.9748, 399.1597, 3512.605, 1037.8151}) {
        comanda({.codigo = "10010001", .bimp = 1000, .impvr = impvr});
    }

    ASSERT_TRUE(dao.setImpuestosAreaCategoria());

    Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT Item, Valor FROM RVENT ORDER BY Item"));
    ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
    QStringList valores;
    for (; !rs.eof(); rs.MoveNext()) {
        // Seventeen significant digits tell any two doubles apart, so a stored value a hair away
        // from 6387 would show up here instead of being rounded to it by the printing.
        valores << rs.Fields(0).toString() + QLatin1Char('|') +
                       QString::number(rs.Fields(1).toDouble(), 'g', 17);
    }
    EXPECT_EQ(valores, (QStringList{"67|6387", "68|6387"}));
}

TEST_F(DAO_RventTest, LasComprasSeResumenPorProveedorMedioYTercero)
{
    // Purchases are grouped by supplier, means of payment and third party. The two cash ones join
    // as 11900 + 5000 = 16900, with SubTotal less the tax of 1900, that is 15000. The card
    // purchase keeps its own row, although the supplier is the same.
    egreso({.nombre = "PAPA",
            .valor = 11900,
            .especie = "Efectivo",
            .detalle = "FRUVER",
            .impvr = 1900,
            .tercero = "7"});
    egreso({.nombre = "CEBOLLA",
            .valor = 5000,
            .especie = "Efectivo",
            .detalle = "FRUVER",
            .tercero = "7"});
    egreso({.nombre = "PAPA",
            .valor = 3000,
            .especie = "Tarjeta",
            .detalle = "FRUVER",
            .tercero = "7"});
    // A cash transfer sits in the same journal but is no purchase, and it must leave no row.
    egreso({.nombre = "ENTREGAR EFECTIVO", .concepto = "Traslado Efectivo", .valor = -5000});

    ASSERT_TRUE(dao.setComprasProveedor());

    // Cantidad is 1 even for the row that joins two purchases, so it is not a count of them. Item
    // 201 is also the one the sales by account use: the concept is what separates the two kinds of
    // row.
    EXPECT_THAT(filas("SELECT Concepto, NombreProducto, Cantidad, Valor, SubTotal, Tercero, Item "
                      "FROM RVENT ORDER BY Valor"),
                ElementsAre("Egresos Terceros|FRUVER|1|3000|3000|7|201",
                            "Egresos Terceros|FRUVER|1|16900|15000|7|201"));
}

TEST_F(DAO_RventTest, ElCostoDeVentasTomaElCostoActualDelInsumoDelProducto)
{
    // CAFE has a supply at 850 and takes its cost. PAN has no supply and must keep the 12 it
    // already had, not be overwritten with null or 0. The CAFE sale of another day and the CAFE
    // purchase stay at 0, as the update is limited to sales of the working date.
    insumo({.codigo = "10010001", .nombre = "CAFE", .costo = 850});
    resumen({.concepto = "Ventas", .nombre = "CAFE", .codigo = "10010001"});
    resumen({.concepto = "Ventas", .nombre = "PAN", .codigo = "10010002", .costo = 12});
    resumen({.concepto = "Ventas", .nombre = "CAFE", .fecha = "2024-03-14", .codigo = "10010001"});
    resumen({.concepto = "Compras y Gastos", .nombre = "CAFE", .codigo = "10010001"});

    ASSERT_TRUE(dao.ActualizarCostoVentas());

    EXPECT_THAT(filas("SELECT Concepto, NombreProducto, Fecha, Costo FROM RVENT ORDER BY id"),
                ElementsAre("Ventas|CAFE|2024-03-15|850", "Ventas|PAN|2024-03-15|12",
                            "Ventas|CAFE|2024-03-14|0", "Compras y Gastos|CAFE|2024-03-15|0"));
}

// ---- Month summary -----------------------------------------------------------------------------

struct CasoMes {
    // Also becomes the last part of the test's name through the generator in the instantiation, so
    // it must be unique and hold just letters, digits or underscores.
    const char *nombre;
    qint16 mes;
    qint16 anio;
    const char *fecha; // the last day of the month, the rows' date
    double valor;      // the sum of the month's sales
};

// GoogleTest finds this overload by argument type and uses it to show the case in its messages.
// Without it a struct is printed as raw bytes.
void PrintTo(const CasoMes &c, std::ostream *os)
{
    *os << c.nombre;
}

class CierreMesTest : public DAO_RventTest, public ::testing::WithParamInterface<CasoMes> {};

TEST_P(CierreMesTest, ElMesSeResumeAlUltimoDiaUnaSolaVez)
{
    // The values double from row to row (100, 200, 400, 800), so any sum tells exactly which rows
    // went into it. The dates sit on the edges: the first and last day of December, the leap day,
    // and the 1st of March, which belongs to neither case.
    resumen({.concepto = "Ventas",
             .nombre = "CAFE",
             .valor = 100,
             .fecha = "2023-12-01",
             .codigo = "1"});
    resumen({.concepto = "Ventas",
             .nombre = "CAFE",
             .valor = 200,
             .fecha = "2023-12-31",
             .codigo = "1"});
    resumen({.concepto = "Ventas",
             .nombre = "CAFE",
             .valor = 400,
             .fecha = "2024-02-29",
             .codigo = "1"});
    resumen({.concepto = "Ventas",
             .nombre = "CAFE",
             .valor = 800,
             .fecha = "2024-03-01",
             .codigo = "1"});
    resumen({.concepto = "Compras y Gastos",
             .nombre = "PAPA",
             .valor = 50,
             .fecha = "2024-02-10",
             .codigo = "2",
             .codigoc = "143010001"});

    // The same month is closed twice on purpose. The second run has to replace the summary of the
    // first: if it added to it, the count below would be 2.
    ASSERT_TRUE(dao.setCierreMes(GetParam().mes, GetParam().anio));
    ASSERT_TRUE(dao.setCierreMes(GetParam().mes, GetParam().anio));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM RVMES WHERE CONCEPTO = 'Ventas'"), 1);
    EXPECT_THAT(
        filas("SELECT CONCEPTO, NOMBREPRODUCTO, VALOR, FECHA, CODIGO FROM RVMES "
              "WHERE CONCEPTO = 'Ventas'"),
        ElementsAre(
            QStringLiteral("Ventas|CAFE|%1|%2|1").arg(GetParam().valor).arg(GetParam().fecha)));
}

INSTANTIATE_TEST_SUITE_P(Meses, CierreMesTest,
                         ::testing::Values(CasoMes{"Diciembre", 12, 2023, "2023-12-31", 300},
                                           CasoMes{"FebreroBisiesto", 2, 2024, "2024-02-29", 400}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(DAO_RventTest, ElCierreDeMesCopiaLaCuentaDeLasCompras)
{
    // The two days merge into one row of the month: 2 + 3 = 5 units and 50 + 70 = 120, dated on
    // the last day of February. Both carry the same account, which must reach CODIGOC.
    resumen({.concepto = "Compras y Gastos",
             .nombre = "PAPA",
             .cantidad = 2,
             .valor = 50,
             .fecha = "2024-02-10",
             .codigo = "2",
             .codigoc = "143010001"});
    resumen({.concepto = "Compras y Gastos",
             .nombre = "PAPA",
             .cantidad = 3,
             .valor = 70,
             .fecha = "2024-02-11",
             .codigo = "2",
             .codigoc = "143010001"});

    ASSERT_TRUE(dao.setCierreMes(2, 2024));
    // Besides writing nothing, closing January must not touch February's summary, which is read
    // back below.
    ASSERT_TRUE(dao.setCierreMes(1, 2024)); // a month without rows writes none

    EXPECT_THAT(filas("SELECT CONCEPTO, CANTIDAD, VALOR, FECHA, CODIGOC FROM RVMES"),
                ElementsAre("Compras y Gastos|5|120|2024-02-29|143010001"));
}

// ---- The closing report ------------------------------------------------------------------------

// A closed day with a row of every kind the report reads, and rows it must leave out.
class DatosCierreTest : public DAO_RventTest {
protected:
    void SetUp() override
    {
        DAO_RventTest::SetUp();
        resumen({.concepto = "Anulacion", .nombre = "CAFE", .valor = 3000, .codigo = "1"});
        // Left out of the report because it carries no product code: the cancellations section
        // lists just CAFE.
        resumen({.concepto = "Anulacion", .nombre = "SIN CODIGO", .valor = 7});
        // The report shows the concept from its 11th character on. "Cortesia - Gerencia" becomes "
        // Gerencia", with its leading blank, and the bare "Cortesia" of the next row, 8 characters
        // long, becomes an empty text.
        resumen({.concepto = "Cortesia - Gerencia",
                 .nombre = "PAN",
                 .subtotal = 1000,
                 .codigo = "2",
                 .clase = ClaseResumen::Clase::Cortesia});
        resumen({.concepto = "Cortesia",
                 .nombre = "SOPA",
                 .cantidad = 2,
                 .subtotal = 500,
                 .codigo = "3",
                 .clase = ClaseResumen::Clase::Cortesia});
        efectivo("Saldo Inicial", 50000);
        efectivo("Ingresos Efectivo", 120000);
        efectivo("Egresos Efectivo", 30000);
        efectivo("Pagos Efectivo", 20000);
        efectivo("Nuevo Saldo", 140000);
        resumen({.concepto = "Ocupacion", .nombre = "Comensales Hoy", .cantidad = 12});
        resumen({.concepto = "Descuentos en Ventas", .nombre = "Efectivo", .valor = 1500});
        resumen({.concepto = "Descuentos en Ventas", .nombre = "TARJETA", .valor = 500});
        // This row is named like its own concept and holds the total of the two before it, 1500 +
        // 500. The report skips it, since listing it would show the discounts twice.
        resumen(
            {.concepto = "Descuentos en Ventas", .nombre = "Descuentos en Ventas", .valor = 2000});
        resumen(
            {.concepto = "Impuestos Recibidos", .nombre = "IVA 19%", .cantidad = 3, .valor = 1916});
        resumen(
            {.concepto = "Ventas", .nombre = "CAFE", .cantidad = -2, .valor = 6000, .codigo = "1"});
        resumen({.concepto = "Clasificacion Ventas",
                 .nombre = "Ventas a la Mesa",
                 .cantidad = 3,
                 .valor = 9000});
        resumen({.concepto = "Ventas por Categoria",
                 .nombre = "BEBIDAS",
                 .cantidad = -2,
                 .valor = 6000});
        resumen({.concepto = "Impuesto por Categoria IVA 19%",
                 .nombre = "BEBIDAS",
                 .cantidad = 2,
                 .valor = 958,
                 .subtotal = 5042});
        resumen({.concepto = "Descuento por Categoria", .nombre = "BEBIDAS", .valor = 1000});
        resumen({.concepto = "Ventas por Area de Preparacion",
                 .nombre = "COCINA",
                 .cantidad = -3,
                 .valor = 14000});
        resumen({.concepto = "Impuestos por Area IVA 19%",
                 .nombre = "COCINA",
                 .cantidad = 2,
                 .valor = 958,
                 .subtotal = 5042});
        resumen({.concepto = "Descuento por Area", .nombre = "COCINA", .valor = 1000});
        resumen({.concepto = "Compras y Gastos",
                 .nombre = "PAPA",
                 .cantidad = 2,
                 .valor = 5000,
                 .codigo = "20010001",
                 .codigoc = "143010001"});
        // Neither this row nor TOMATE may appear among the purchases. This one is booked to the
        // discounts' account, and TOMATE has no product code and no account.
        resumen({.concepto = "Compras y Gastos",
                 .nombre = "Descuentos en Ventas",
                 .valor = 9,
                 .codigo = "9",
                 .codigoc = "417501001"});
        resumen({.concepto = "Compras y Gastos", .nombre = "TOMATE", .valor = 9});
        resumen({.concepto = "Egresos Terceros", .nombre = "FRUVER", .valor = 5000});
        resumen({.concepto = "ENTREGAR EFECTIVO", .nombre = "a banco", .valor = -30000});
        // No expected list below contains this row, neither the one with just the fixed sections
        // nor those of the switches.
        resumen({.concepto = "Devolucion Mercancia", .nombre = "FRUVER", .valor = 4000});
        // Printed under another concept, "Movimiento Terceros", and with its negative sign kept.
        // The received payments stored just below are also negative, but the report shows them as
        // positive amounts.
        resumen({.concepto = "Pago Proveedores", .nombre = "CAJERO UNO", .valor = -8000});
        resumen({.concepto = "Valor recibido ventas", .nombre = "Efectivo", .valor = -26000});
        resumen({.concepto = "Valor recibido ventas", .nombre = "Tarjeta", .valor = -54000});
        resumen({.concepto = "Valor recibido propinas", .nombre = "Tarjeta", .valor = -3000});
    }
    // Cash rows share the concept "Efectivo", and the name tells which figure each one is. The
    // date can be given so that a test can add balances of other days to those of SetUp.
    static void efectivo(const QString &nombre, double valor,
                         const QString &fecha = QStringLiteral("2024-03-15"))
    {
        resumen({.concepto = "Efectivo", .nombre = nombre, .valor = valor, .fecha = fecha});
    }
    // The report's rows as "NOMBREPRODUCTO|CANT|Concepto|VAL|identificador".
    QStringList informe(QString fecha = QStringLiteral("2024-03-15"), QString fecha2 = {})
    {
        // DatosCierre rewrites both of its arguments, which is why informe takes them by value:
        // the caller's texts and the defaults stay as they were. An empty second date asks for a
        // single day.
        return filas(dao.DatosCierre(fecha, fecha2));
    }
    // Keeps just what a switch added, so that each case can list its own rows without repeating
    // the fixed ones. The order of the report is preserved.
    static QStringList seccionesElegidas(const QStringList &filas)
    {
        // Section 9 is missing here because it is mixed: received sales payments are always
        // printed, while tips under the same identifier depend on a switch. The loop therefore
        // drops the payments by concept.
        static const QStringList fijas = {"-1", "0", "7", "10", "11", "12", "13"};
        QStringList r;
        for (const QString &f : filas) {
            if (!fijas.contains(f.section('|', -1)) &&
                f.section('|', 2, 2) != QLatin1String("Valor recibido ventas")) {
                r << f;
            }
        }
        return r;
    }
};

// The sales by means of payment are the heart of the closing report: they are always there.
TEST_F(DatosCierreTest, SinSeccionesElegidasSoloQuedanLasFijasEnSuOrden)
{
    // The date goes in with the day first and comes back as year/month/day. The empty second date
    // comes back filled with the first, so after the call the caller holds the range that was
    // really used.
    QString fecha = "15/03/2024";
    QString fecha2;

    Recordset rs = dao.DatosCierre(fecha, fecha2);

    EXPECT_EQ(fecha, "2024/03/15");
    EXPECT_EQ(fecha2, "2024/03/15");
    EXPECT_THAT(columnas(rs),
                ElementsAre("NOMBREPRODUCTO", "CANT", "Concepto", "VAL", "identificador"));
    // The rows go by identifier from -1 to 13. "TARJETA" is printed as "Tarjeta" and "Nuevo Saldo"
    // as "Saldo al Cierre", and the diners, stored under "Ocupacion", appear in section 11 under
    // the concept "Efectivo" with a value of 0.
    EXPECT_THAT(
        filas(rs),
        ElementsAre(
            "CAFE|1|Anulacion|3000|-1", "SOPA|2||500|0", "PAN|1| Gerencia|1000|0",
            "Efectivo|1|Descuentos en Ventas|1500|7", "Tarjeta|1|Descuentos en Ventas|500|7",
            "Efectivo|1|Valor recibido ventas|26000|9", "Tarjeta|1|Valor recibido ventas|54000|9",
            "IVA 19%|3|Impuestos Recibidos|1916|10", "Comensales Hoy|12|Efectivo|0|11",
            "Egresos Efectivo|1|Efectivo|30000|11", "Ingresos Efectivo|1|Efectivo|120000|11",
            "Pagos Efectivo|1|Efectivo|20000|11", "Saldo Inicial|1|Efectivo|50000|12",
            "Saldo al Cierre|1|Efectivo|140000|13"));
}

struct CasoSecciones {
    const char *nombre;
    // Turns on the switches of the case. It receives the configuration by reference, so the change
    // is made in the object DatosCierre goes by and not in a copy.
    std::function<void(Configuracion &)> encender;
    QStringList filas;
};

void PrintTo(const CasoSecciones &c, std::ostream *os)
{
    *os << c.nombre;
}

class SeccionesCierreTest : public DatosCierreTest,
                            public ::testing::WithParamInterface<CasoSecciones> {};

TEST_P(SeccionesCierreTest, CadaInterruptorAgregaSuSeccion)
{
    // DatosCierre takes no switches as arguments, so they have to be set in the configuration
    // before informe() is called.
    GetParam().encender(cfg());

    EXPECT_EQ(seccionesElegidas(informe()), GetParam().filas);
}

INSTANTIATE_TEST_SUITE_P(
    Interruptores, SeccionesCierreTest,
    ::testing::Values(
        CasoSecciones{"Productos",
                      [](Configuracion &c) { c.cfgImprimirConsolidadoCierreProductos = true; },
                      {"CAFE|-2|Ventas|6000|1"}},
        CasoSecciones{"Mesa",
                      [](Configuracion &c) { c.cfgImprimirConsolidadoCierreMesa = true; },
                      {"Ventas a la Mesa|3|Clasificacion Ventas|9000|2"}},
        CasoSecciones{"Categorias",
                      [](Configuracion &c) { c.cfgImprimirConsolidadoCierreCategorias = true; },
                      {"BEBIDAS|-2|Ventas por Categoria|6000|3"}},
        CasoSecciones{"CategoriasImpuestos",
                      [](Configuracion &c) {
                          // With the tax detail on, the plain sales row of the category is no
                          // longer printed. Two rows take its place, the base from SubTotal (5042)
                          // and the tax from Valor (958), and the category moves to the concept
                          // column. The tax switch without the category one prints nothing, as the
                          // case further down checks.
                          c.cfgImprimirConsolidadoCierreCategorias = true;
                          c.cfgImprimirConsolidadoCierreCategoriasImpuestos = true;
                      },
                      {"-BASE IVA 19%|2|BEBIDAS|5042|3", "-VALOR IVA 19%|2|BEBIDAS|958|3"}},
        CasoSecciones{"CategoriasSoloDescuentos",
                      [](Configuracion &c) {
                          // The discount detail on its own also replaces the plain sales row, so
                          // the 6000 sold by BEBIDAS is not listed here.
                          c.cfgImprimirConsolidadoCierreCategorias = true;
                          c.cfgImprimirConsolidadoCierreCategoriasDescuentos = true;
                      },
                      {"Descuento|1|BEBIDAS|1000|3"}},
        CasoSecciones{
            "ImpuestosSinCategorias",
            [](Configuracion &c) { c.cfgImprimirConsolidadoCierreCategoriasImpuestos = true; },
            {}},
        CasoSecciones{"Negocio",
                      [](Configuracion &c) { c.cfgImprimirConsolidadoCierreNegocio = true; },
                      {"COCINA|-3|Ventas por Area de Preparacion|14000|4"}},
        CasoSecciones{"NegocioImpuestosYDescuentos",
                      [](Configuracion &c) {
                          // Both details may be on at once, and each adds its rows. The area
                          // labels have two blanks between "-BASE" or "-VALOR" and the tax name,
                          // where the category labels have one, and the comparison is exact, so
                          // the spacing must be kept.
                          c.cfgImprimirConsolidadoCierreNegocio = true;
                          c.cfgImprimirConsolidadoCierreNegocioImpuestos = true;
                          c.cfgImprimirConsolidadoCierreNegocioDescuentos = true;
                      },
                      {"-BASE  IVA 19%|2|COCINA|5042|4", "-VALOR  IVA 19%|2|COCINA|958|4",
                       "Descuento|1|COCINA|1000|4"}},
        CasoSecciones{"Compras",
                      [](Configuracion &c) { c.cfgImprimirConsolidadoCierreCompras = true; },
                      {"PAPA|2|Compras y Gastos|5000|5"}},
        CasoSecciones{"ComprasProveedores",
                      [](Configuracion &c) { c.cfgImprimirConsolidadoComprasProveedores = true; },
                      {"FRUVER|1|Egresos Terceros|5000|5"}},
        CasoSecciones{"Traslados",
                      [](Configuracion &c) { c.cfgImprimirConsolidadoCierreTraslados = true; },
                      {"a banco|1|ENTREGAR EFECTIVO|-30000|6"}},
        CasoSecciones{"Terceros",
                      [](Configuracion &c) { c.cfgImprimirConsolidadoCierreTerceros = true; },
                      {"CAJERO UNO|1|Movimiento Terceros|-8000|8"}},
        CasoSecciones{"Medios",
                      [](Configuracion &c) { c.cfgImprimirConsolidadoCierreMedios = true; },
                      {"Tarjeta|1|Valor recibido propinas|3000|9"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(DatosCierreTest, UnRangoSumaSusDiasYTomaLosSaldosDeSusExtremos)
{
    // These balances of the 14th are inserted after SetUp's of the 15th, so the order of insertion
    // does not follow the dates. The closing balance must still be the 140000 of the 15th and not
    // the 50000 inserted last.
    efectivo("Saldo Inicial", 40000, "2024-03-14");
    efectivo("Ingresos Efectivo", 100, "2024-03-14");
    efectivo("Nuevo Saldo", 50000, "2024-03-14");
    // One day past the range: if it were let in, the income would be 120101 instead of 120000 +
    // 100 = 120100.
    efectivo("Ingresos Efectivo", 1, "2024-03-16");
    QString desde = "2024-03-14";
    QString hasta = "15/03/2024";

    const QStringList r = filas(dao.DatosCierre(desde, hasta));

    EXPECT_EQ(hasta, "2024/03/15");
    EXPECT_THAT(r.filter("Saldo"), ElementsAre("Saldo Inicial|1|Efectivo|40000|12",
                                               "Saldo al Cierre|1|Efectivo|140000|13"));
    EXPECT_THAT(r.filter("Ingresos"), ElementsAre("Ingresos Efectivo|2|Efectivo|120100|11"));
}

// A day closed twice (a partial close, then the final one) holds a cash balance of each close:
// the day opened with the first one's opening cash and ended with the last one's new balance.
// Each close's pair listed side by side showed the day two openings and two closings.
TEST_F(DatosCierreTest, UnDiaCerradoDosVecesAbreConElPrimerCierreYCierraConElUltimo)
{
    // SetUp already stored this very pair, so the day now has two equal openings and two equal
    // closings. Each must still be printed once.
    efectivo("Saldo Inicial", 50000);
    efectivo("Nuevo Saldo", 140000);

    EXPECT_THAT(informe().filter("Saldo"), ElementsAre("Saldo Inicial|1|Efectivo|50000|12",
                                                       "Saldo al Cierre|1|Efectivo|140000|13"));

    // The new closing of 75000 is lower than the earlier 140000, so taking the highest balance
    // instead of the last one would fail. Movements, unlike balances, are added over the closes:
    // 120000 + 10000 = 130000.
    efectivo("Saldo Inicial", 65000);
    efectivo("Ingresos Efectivo", 10000);
    efectivo("Nuevo Saldo", 75000);

    EXPECT_THAT(informe().filter("Saldo"), ElementsAre("Saldo Inicial|1|Efectivo|50000|12",
                                                       "Saldo al Cierre|1|Efectivo|75000|13"));
    EXPECT_THAT(informe().filter("Ingresos"),
                ElementsAre("Ingresos Efectivo|2|Efectivo|130000|11"));
}

// Over a range, the first close of the first day and the last close of the last day.
TEST_F(DatosCierreTest, UnRangoTomaElPrimerSaldoDelPrimerDiaYElUltimoDelUltimo)
{
    // SetUp's pair of the 15th (50000 and 140000) was inserted before these rows. The opening must
    // therefore be chosen by date first and by order within the day second: going by insertion
    // alone would give 50000 instead of 40000.
    efectivo("Saldo Inicial", 40000, "2024-03-14");
    efectivo("Nuevo Saldo", 45000, "2024-03-14");
    efectivo("Saldo Inicial", 45000, "2024-03-14");
    efectivo("Nuevo Saldo", 50000, "2024-03-14");
    efectivo("Saldo Inicial", 140000);
    efectivo("Nuevo Saldo", 160000);
    QString desde = "2024-03-14";
    QString hasta = "2024-03-15";

    EXPECT_THAT(
        filas(dao.DatosCierre(desde, hasta)).filter("Saldo"),
        ElementsAre("Saldo Inicial|1|Efectivo|40000|12", "Saldo al Cierre|1|Efectivo|160000|13"));
}

TEST_F(DatosCierreTest, UnaFechaQueNoEsFechaNoDaInforme)
{
    QString fecha = "no es fecha";
    QString fecha2;

    // The failure is told through the recordset, so callers have to look at ok() before they read
    // rows.
    EXPECT_FALSE(dao.DatosCierre(fecha, fecha2).ok());
}

// ---- Summary queries ---------------------------------------------------------------------------

class ConsultasResumenTest : public DAO_RventTest {
protected:
    void SetUp() override
    {
        DAO_RventTest::SetUp();
        // CAFE is sold on two days at different costs, 500 and 800, which lets the cost tests tell
        // the highest from the average or the last. Its fractional quantities, 1.5 and 2.25, show
        // up any rounding.
        resumen({.concepto = "Ventas",
                 .nombre = "CAFE",
                 .cantidad = 1.5,
                 .valor = 3000,
                 .subtotal = 3000,
                 .fecha = "2024-03-10",
                 .codigo = "1",
                 .costo = 500});
        resumen({.concepto = "Ventas",
                 .nombre = "CAFE",
                 .cantidad = 2.25,
                 .valor = 4500,
                 .subtotal = 4500,
                 .fecha = "2024-03-11",
                 .codigo = "1",
                 .costo = 800});
        // Counts as units gone out in the quantity queries, but not in the monthly sales tables,
        // where CAFE stays at 1.5 + 2.25 = 3.75.
        resumen({.concepto = "Inventario Cortesia",
                 .nombre = "CAFE",
                 .cantidad = 1,
                 .fecha = "2024-03-11",
                 .codigo = "1"});
        resumen({.concepto = "Ventas",
                 .nombre = "PAN",
                 .cantidad = 3,
                 .valor = 1234.5,
                 .subtotal = 1234.5,
                 .fecha = "2024-03-11",
                 .codigo = "2"});
        resumen({.concepto = "Compras y Gastos",
                 .nombre = "CAFE",
                 .cantidad = 5,
                 .valor = 10000,
                 .fecha = "2024-03-11",
                 .codigo = "3",
                 .codigoc = "143010001"});
        resumen({.concepto = "Compras y Gastos",
                 .nombre = "CAFE",
                 .cantidad = 0,
                 .valor = 7,
                 .fecha = "2024-03-11",
                 .codigo = "3",
                 .codigoc = "143010001"});
        resumen({.concepto = "Produccion", .nombre = "CAFE", .cantidad = 4, .fecha = "2024-03-11"});
    }
};

struct CasoCantidad {
    const char *nombre;
    // Each case wraps its own query, so methods with one date and with two can share a single test
    // body.
    std::function<double(DAO_Rvent &)> leer;
    double esperado;
};

void PrintTo(const CasoCantidad &c, std::ostream *os)
{
    *os << c.nombre;
}

class CantidadesTest : public ConsultasResumenTest,
                       public ::testing::WithParamInterface<CasoCantidad> {};

TEST_P(CantidadesTest, LasFechasCuentanComoDiasDesdeLaPrimera)
{
    EXPECT_DOUBLE_EQ(GetParam().leer(dao), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CantidadesTest,
    ::testing::Values(
        CasoCantidad{"VendidaDesdeDejaFueraSuDia",
                     [](DAO_Rvent &d) { return d.cantidad_vendida_desde("CAFE", "2024-03-10"); },
                     3.25},
        CasoCantidad{"UnSoloDiaLoCuenta",
                     [](DAO_Rvent &d) {
                         // The same day written in two formats. The dates must be compared as days
                         // and not as text for the method to see a single day and count it: 1.5.
                         return d.cantidad_vendida_desde_hasta("CAFE", "10/03/2024", "2024-03-10");
                     },
                     1.5},
        CasoCantidad{"UnRangoDejaFueraSuPrimerDia",
                     [](DAO_Rvent &d) {
                         // With two different dates the first is left out, as if it were the day
                         // of a count already made. The 1.5 of the 10th drops, and the 11th gives
                         // 2.25 sold plus 1 of "Inventario Cortesia", 3.25.
                         return d.cantidad_vendida_desde_hasta("CAFE", "2024-03-10", "2024-03-11");
                     },
                     3.25},
        CasoCantidad{"CompradaSinLasDeCantidadCero",
                     [](DAO_Rvent &d) {
                         return d.cantidad_comprada_desde_hasta("CAFE", "2024-03-09", "2024-03-11");
                     },
                     5},
        CasoCantidad{"ProducidaDesdeIncluyeSuDia",
                     [](DAO_Rvent &d) { return d.CantidadProducidaDesde("CAFE", "2024-03-11"); },
                     5},
        CasoCantidad{"ProductoSinFilas",
                     [](DAO_Rvent &d) { return d.cantidad_vendida_desde("TE", "2024-03-01"); }, 0}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(ConsultasResumenTest, ElUltimoConteoDeUnProducto)
{
    resumen({.concepto = "Registro Inventario",
             .nombre = "CAFE",
             .cantidad = 12.5,
             .fecha = "2024-02-01"});
    resumen({.concepto = "Registro Inventario",
             .nombre = "CAFE",
             .cantidad = 9,
             .fecha = "2024-03-01"});
    // A date limits the search to counts up to that day, so the 12.5 of February is found and not
    // the later 9. The text is rewritten as year/month/day, while an empty one means no limit.
    QString antes = "2024-02-15";
    QString ninguna;

    EXPECT_EQ(dao.RegistroInventario("CAFE", antes), QStringList({"CAFE", "12.5", "01/02/2024"}));
    EXPECT_EQ(antes, "2024/02/15");
    EXPECT_EQ(dao.RegistroInventario("CAFE", ninguna), QStringList({"CAFE", "9", "01/03/2024"}));
    // A product never counted gives a quantity of 0 and the date 01/01/2024 rather than an empty
    // list, so callers can read the three positions without checking.
    EXPECT_EQ(dao.RegistroInventario("TE", ninguna), QStringList({"TE", "0", "01/01/2024"}));
}

TEST_F(ConsultasResumenTest, LasVentasDelMesVanPorProductoYDia)
{
    // Just CAFE is put in the catalogue. PAN still appears in the tables without an area, but the
    // BAR filter, which needs the product's area, leaves it out.
    producto("1", "CAFE", "BEBIDAS", "BAR");

    const Recordset unidades = dao.UnidadesVendidasProductoMes(3, 2024, {});
    const Recordset valores = dao.ValorVendidasProductoMes(3, 2024, {});
    const Recordset bar = dao.UnidadesVendidasProductoMes(3, 2024, "BAR");
    // Day columns exist just for days with sales, so a month without any keeps its two fixed
    // columns and has no rows.
    const Recordset vacio = dao.UnidadesVendidasProductoMes(4, 2024, {});

    EXPECT_THAT(columnas(unidades), ElementsAre("NombreProducto", "total", "10", "11"));
    EXPECT_THAT(filas(unidades), ElementsAre("CAFE|3.75|1.5|2.25", "PAN|3||3"));
    EXPECT_THAT(filas(valores), ElementsAre("CAFE|7500|3000|4500", "PAN|1234.5||1234.5"));
    EXPECT_THAT(filas(bar), ElementsAre("CAFE|3.75|1.5|2.25"));
    EXPECT_THAT(columnas(vacio), ElementsAre("NombreProducto", "total"));
    EXPECT_EQ(vacio.RecordCount(), 0);
}

TEST_F(ConsultasResumenTest, LasVentasDelAnoVanPorMesEnLasDoceColumnas)
{
    // Month 0 asks for the whole year: CAFE adds 3.75 in March and 2 in December, 5.75. The sale
    // on the first day of 2025 would show as 1 under "Ene" if the year were not checked.
    resumen({.concepto = "Ventas", .nombre = "CAFE", .cantidad = 2, .fecha = "2024-12-31"});
    resumen({.concepto = "Ventas", .nombre = "CAFE", .cantidad = 1, .fecha = "2025-01-01"});

    const Recordset ano = dao.UnidadesVendidasProductoMes(0, 2024, {});

    EXPECT_THAT(columnas(ano), ElementsAre("NombreProducto", "total", "Ene", "Feb", "Mar", "Abr",
                                           "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"));
    EXPECT_THAT(filas(ano), ElementsAre("CAFE|5.75|||3.75|||||||||2", "PAN|3|||3|||||||||"));
}

TEST_F(ConsultasResumenTest, LasVentasDeUnDiaCerradoVanPorHoraDeLosProductosDelCatalogo)
{
    producto("1", "CAFE", "BEBIDAS", "BAR");
    producto("2", "PAN", "PANADERIA", "HORNO");
    // The history stores sales as negative quantities, and the table keeps that sign: -1 and -2 in
    // hour 9 give -3. BORRADO is not in the catalogue and must not appear, unlike in the monthly
    // tables, which list products missing from it.
    for (const auto &[nombre, hora, cantidad] :
         QList<std::tuple<QString, QString, double>>{{"CAFE", "09:10:00", -1},
                                                     {"CAFE", "09:50:00", -2},
                                                     {"CAFE", "13:05:00", -1},
                                                     {"PAN", "13:30:00", -4},
                                                     {"BORRADO", "13:30:00", -9}}) {
        ASSERT_GT(ConexionBD().Insert("INSERT INTO CONGEN (NombreProducto, Cantidad, Fecha, Hora, "
                                      "Concepto) VALUES (?, ?, '2024-03-11', ?, 'Ventas')",
                                      {nombre, cantidad, hora}),
                  0);
    }
    QString fecha = "11/03/2024";

    const Recordset todos = dao.UnidadesVendidasProductoDia(fecha, {});
    // The columns are worked out after the filter: HORNO sold nothing in hour 9, so its row has a
    // total and a single hour, "PAN|-4|-4".
    const Recordset horno = dao.UnidadesVendidasProductoDia(fecha, "HORNO");

    EXPECT_EQ(fecha, "2024/03/11");
    EXPECT_THAT(columnas(todos), ElementsAre("NombreProducto", "total", "09 Hrs", "13 Hrs"));
    EXPECT_THAT(filas(todos), ElementsAre("CAFE|-4|-3|-1", "PAN|-4||-4"));
    EXPECT_THAT(filas(horno), ElementsAre("PAN|-4|-4"));
}

TEST_F(ConsultasResumenTest, LasComprasYGastosDelAnoTienenSiempreLosDoceMeses)
{
    resumen({.concepto = "Compras y Gastos",
             .nombre = "ARRIENDO",
             .cantidad = 1,
             .valor = 900000,
             .fecha = "2024-01-05",
             .codigoc = "512010001"});
    // A row without an account is missing from both the purchases and the expenses, yet the
    // combined table lists it, labelled "Compra".
    resumen({.concepto = "Compras y Gastos",
             .nombre = "SIN CUENTA",
             .cantidad = 1,
             .valor = 5,
             .fecha = "2024-01-05"});

    const Recordset compras = dao.getUnidadesCompradasMes(2024, 0, 0);
    const Recordset gastos = dao.getValorGastosMes(2024, 0, 0);
    const Recordset ambos = dao.getUnidadesComprasGastosMes(2024, 0, 0);
    // With a month given, the columns are the days that had purchases, here just the 11th. The
    // twelve fixed columns belong to month 0.
    const Recordset dias = dao.getUnidadesCompradasMes(2024, 3, 0);

    EXPECT_THAT(columnas(compras),
                ElementsAre("NombreProducto", "total", "Ene", "Feb", "Mar", "Abr", "May", "Jun",
                            "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"));
    EXPECT_THAT(filas(compras), ElementsAre("CAFE|5|||5|||||||||"));
    EXPECT_THAT(filas(gastos), ElementsAre("ARRIENDO|900000|900000|||||||||||"));
    EXPECT_THAT(filas(ambos),
                ElementsAre("ARRIENDO|Gasto|1|1|||||||||||", "CAFE|Compra|5|||5|||||||||",
                            "SIN CUENTA|Compra|1|1|||||||||||"));
    EXPECT_THAT(columnas(dias), ElementsAre("NombreProducto", "total", "11"));
}

TEST_F(ConsultasResumenTest, UnFiltroDejaLosArticulosDeEsaLista)
{
    resumen({.concepto = "Compras y Gastos",
             .nombre = "LECHE",
             .cantidad = 2,
             .valor = 6000,
             .fecha = "2024-03-12",
             .codigoc = "143010001"});
    // LECHE is on list 2 and CAFE on list 3, so asking for list 2 must drop CAFE although it was
    // bought in the same month. The calls of the test above pass 0 and filter nothing.
    ASSERT_GE(ConexionBD().comando("INSERT INTO INVENTAR (Codigo, Nombre, Filtro) VALUES "
                                   "(1, 'LECHE', 2), (2, 'CAFE', 3)"),
              0);

    EXPECT_THAT(filas(dao.getUnidadesCompradasMes(2024, 3, 2)), ElementsAre("LECHE|2|2"));
}

TEST_F(ConsultasResumenTest, ElCostoYLaUtilidadUsanElMayorCostoYCeroDondeNoHayVenta)
{
    // Sold with quantity 0 and value 0, so both the unit price and the margin would divide by
    // zero. The row must come out with 0 in those columns instead of null or an error.
    resumen({.concepto = "Ventas",
             .nombre = "REGALO",
             .cantidad = 0,
             .valor = 0,
             .fecha = "2024-03-11",
             .codigo = "9",
             .costo = 100});

    // Both ends of the range count. For CAFE the price is 7500 / 3.75 = 2000, the cost is the
    // higher one, 800 x 3.75 = 3000, the profit 4500 and the margin 4500 / 7500 = 0.6.
    const Recordset rs = dao.TablaCostoUtilidad("2024-03-10", "11/03/2024");

    EXPECT_THAT(columnas(rs),
                ElementsAre("CODIGO", "Producto", "CANTIDAD VENTA", "Costo Unitario", "VALOR",
                            "TOTAL COSTO", "TOTAL VENTA", "UTILIDAD", "% UTILIDAD"));
    EXPECT_THAT(filas(rs),
                ElementsAre("1|CAFE|3.75|800|2000|3000|7500|4500|0.6",
                            "2|PAN|3|0|411.5|0|1234.5|1234.5|1", "9|REGALO|0|100|0|0|0|0|0"))
        << "the amounts and the margin leave as numbers: the screen writes them";
}

TEST_F(ConsultasResumenTest, ElCostoEstimadoSaleDeLaVistaEnElRango)
{
    insumo({.codigo = "1", .nombre = "CAFE"});
    // The estimated cost comes from the supply and not from the summary rows. On the 11th alone
    // CAFE costs 2.25 x 600 = 1350, which leaves 4500 - 1350 = 3150 and a margin of 0.7. PAN has
    // no supply, so its cost is 0 and its margin 1.
    ASSERT_GE(ConexionBD().comando("UPDATE INSUMOS SET CostoEstimado = 600 WHERE Codigo = '1'"), 0);

    EXPECT_THAT(filas(dao.TablaCostoUtilidadEstiado("2024-03-11", "2024-03-11")),
                ElementsAre("1|CAFE|2.25|600|2000|1350|4500|3150|0.7",
                            "2|PAN|3|0|411.5|0|1234.5|1234.5|1"));
}

TEST_F(ConsultasResumenTest, ElResumenYLasCortesiasDelMes)
{
    resumen({.concepto = "Cortesia - Gerencia",
             .nombre = "CAFE",
             .cantidad = -2,
             .fecha = "2024-03-12",
             .codigo = "1",
             .clase = ClaseResumen::Clase::Cortesia});
    resumen({.concepto = "Consumo Empleados",
             .nombre = "CAFE",
             .cantidad = -1,
             .fecha = "2024-03-12",
             .codigo = "1"});
    resumen({.concepto = "Efectivo", .nombre = "Saldo Inicial", .fecha = "2024-03-12"});
    // The tax is what the settled sale lines of the month carried in the history.
    for (const auto &[estado, fecha, iva] :
         QList<std::tuple<QString, QString, double>>{{"Cancelado", "2024-03-10", 300},
                                                     {"Cancelado", "2024-03-11", 200},
                                                     {"Pendiente", "2024-03-11", 50},
                                                     {"Cancelado", "2024-04-01", 70}}) {
        // The history spells the product 'Cafe' and the summary 'CAFE', and the tax must still
        // find its row. The settled lines of March give 300 + 200 = 500, and 7500 - 500 = 7000.
        // The pending line and the April one stay out.
        ASSERT_GT(ConexionBD().Insert("INSERT INTO CONGEN (NombreProducto, Concepto, Estado, "
                                      "Fecha, ImpVr) VALUES ('Cafe', 'Ventas', ?, ?, ?)",
                                      {estado, fecha, iva}),
                  0);
    }

    EXPECT_THAT(filas(dao.ResumenVentas(3, 2024)),
                ElementsAre("CAFE|3.75|7500|500|7000", "PAN|3|1234.5|0|1234.5"))
        << "the amounts leave as numbers: the screen writes them as money";
    // Each concept becomes a column and the quantities are shown without sign: the -2 and -1
    // stored are read as 2 and 1. The "Efectivo" row of the same day gets no column. Month and
    // year arrive as text, so a month that is not a number gives a failed recordset.
    const Recordset cortesias = dao.Cortesias("3", "2024");
    EXPECT_THAT(columnas(cortesias), ElementsAre("nombre", "Consumo Empleados",
                                                 "Cortesia - Gerencia", "Inventario Cortesia"));
    EXPECT_THAT(filas(cortesias), ElementsAre("CAFE|1|2|1"));
    EXPECT_FALSE(dao.Cortesias("trece", "2024").ok());
}

TEST_F(ConsultasResumenTest, LosAcompanamientosDeUnProducto)
{
    // Two days at costs 500 and 700: this table works with their average, 600, where
    // TablaCostoUtilidad takes the highest. The negative quantity gives its sign to the costs: 4 x
    // 600 appears as -2400, and the profit is 6000 - 2400 = 3600. The unit price, 6000 / 4 = 1500,
    // stays positive.
    resumen({.concepto = "Acompañamiento de HAMBURGUESA",
             .nombre = "PAPA",
             .cantidad = -2,
             .subtotal = 3000,
             .fecha = "2024-03-12",
             .costo = 500});
    resumen({.concepto = "Acompañamiento de HAMBURGUESA",
             .nombre = "PAPA",
             .cantidad = -2,
             .subtotal = 3000,
             .fecha = "2024-03-13",
             .costo = 700});

    EXPECT_THAT(
        filas(dao.TablaCostoUtilidadAcompanamiento("2024-03-01", "2024-03-31", "HAMBURGUESA")),
        ElementsAre("PAPA|-4|-600|1500|6000|-2400|3600"));
}

// ---- Failures ----------------------------------------------------------------------------------

TEST_F(DAO_RventTest, UnEscritorQueFallaLoDiceYNoDejaNada)
{
    comanda({.valor = 3000, .hora = "09:15:00"});
    // Set after the sale is planted and before the call, so that the writing of the summary is
    // what fails. The message has to be announced to the dialog double beforehand too, because the
    // error is shown while the method runs.
    fallaLaTabla("RVENT");
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(dao.setVentasHora());

    // setVentasHora writes two groups of rows, by hour and by account, and after a failure neither
    // may remain.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RVENT"), 0);
    EXPECT_TRUE(dialogos->texts().join("").contains("Error en el comando ejecutado"));
}

TEST_F(DAO_RventTest, UnCierreDeMesQueFallaDejaElResumenAnterior)
{
    resumen({.concepto = "Ventas", .nombre = "CAFE", .valor = 100, .fecha = "2024-02-01"});
    ASSERT_TRUE(dao.setCierreMes(2, 2024));
    // The table is made to fail after the first close, which needs it working to leave a summary
    // behind. The rerun would replace that summary, and the count of 1 holds just if the old row
    // survives the failed attempt.
    fallaLaTabla("RVMES");
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(dao.setCierreMes(2, 2024));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM RVMES"), 1);
}

} // namespace
