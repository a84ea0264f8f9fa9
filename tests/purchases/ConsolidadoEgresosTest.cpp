/*
 * Checks the listing of a day's or a month's expenses against a test database, plus the rule for
 * deleting a row and the printed list. A test inserts rows through diario() for the open journal,
 * historia() for the history, or direct SQL, then calls Dia or Mes. The result holds a success
 * flag, an error text and the listing, whose rows are flattened by vista() into one string each,
 * so order, amounts and highlight are compared together. The working date set in SetUp matches the
 * date diario() writes, and tests of the open day depend on that match.
 */
#include "purchases/ConsolidadoEgresos.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/FakePrinters.h"
#include "support/PruebaConBase.h"
#include "support/FilasListado.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

#include <algorithm>

using ::testing::ElementsAre;

namespace {

class ConsolidadoEgresosTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        // The base fixture has to be ready before the configuration is changed. The date is then
        // set in its two forms, which must name the same day.
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
    }

    // A row of the open journal; its key.
    static int diario(const QString &concepto, const QString &producto, double valor,
                      const QString &detalle, const QString &factura = "0",
                      const QString &especie = "Efectivo")
    {
        // A sale's discount on the account its settlement stores it on.
        const QString cuenta =
            producto == QStringLiteral("Descuentos en Ventas") ? "417501001" : "519595001";
        // Returns the key of the new row, which the listing shows and the tests compare. The bound
        // values follow the order of the placeholders, not that of the parameters: payment kind
        // and invoice come before concept and detail. A new column has to be added in both lists
        // at the same position.
        return ConexionBD().Insert(
            "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, "
            "Especie, Estado, IdFactura, Concepto, Detalle, CodigoC) VALUES ('87', ?, 1, ?, "
            "'2024-03-05', '10:00:00', 'ANA', ?, 'Cancelado', ?, ?, ?, ?)",
            {producto, valor, especie, factura, concepto, detalle, cuenta});
    }
    static void historia(const QString &fecha, const QString &concepto, const QString &producto,
                         double valor, const QString &detalle = "x")
    {
        // A sale's discount on the account its settlement stores it on.
        const QString cuenta =
            producto == QStringLiteral("Descuentos en Ventas") ? "417501001" : "519595001";
        // Unlike diario(), it takes the date, because month tests need rows inside and outside the
        // month asked for. It returns no key, as the month rows are compared without one.
        ConexionBD().comando("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, "
                             "hora, mesero, Especie, idfactura, concepto, Detalle, CODIGOC) "
                             "VALUES ('87', ?, 1, ?, ?, '09:00:00', 'LUIS', 'Efectivo', '0', ?, "
                             "?, ?)",
                             {producto, valor, fecha, concepto, detalle, cuenta});
    }
    // A row's first values as they came (amounts as numbers, dates ISO) joined by "|".
    static QString valores(const ListadoReporte::Fila &f, int columnas)
    {
        // A row with fewer values than asked for gives a shorter string, because mid() stops at
        // the end. A missing column therefore appears as a mismatch and not as an out-of-range
        // read.
        QStringList celdas;
        for (const QVariant &v : f.valores.mid(0, columnas)) {
            // The number is turned into text without money formatting, so 20000.10 reads "20000.1"
            // in the expected rows.
            celdas << v.toString();
        }
        return celdas.join('|');
    }
    // Each row as its values up to the last one that matters, with what it stands for.
    static QStringList vista(const ConsolidadoEgresos::Carga &c, int columnas)
    {
        QStringList r;
        for (const ListadoReporte::Fila &f : c.listado.filas) {
            // The highlight name is added after a space, and nothing is added when there is none.
            // A blank separator row seen through three columns is therefore just "||".
            const QString clase = nombreResalte(f.resalte);
            r << valores(f, columnas) + (clase.isEmpty() ? "" : " " + clase);
        }
        return r;
    }
};

// Without data the groups still appear, each as a zero total and a blank row, ten rows in all. The
// two spaces that end the titles of the last two groups are part of the text and are compared too.
TEST_F(ConsolidadoEgresosTest, UnDiaSinEgresosTieneCincoGruposDeUnTotalYUnaFilaVacia)
{
    const auto c = ConsolidadoEgresos::Dia(QDate(2024, 3, 5));

    ASSERT_TRUE(c.ok);
    EXPECT_THAT(vista(c, 3), ElementsAre("0|Total Compras y Gastos|0 compra", "||",
                                         "0|Valor Neto Descuentos|0 descuento", "||",
                                         "0|Valor Neto Traslados Efectivo|0 traslado", "||",
                                         "0|Valor Neto Pago Proveedores  |0 pagoProveedor", "||",
                                         "0|Valor Neto Pagos Terceros  |0 pagoTercero", "||"));
    // Blank rows and totals also carry all 11 values, so a column index valid for one row is valid
    // for the others.
    for (const auto &f : c.listado.filas) {
        EXPECT_EQ(f.valores.size(), 11);
    }
}

TEST_F(ConsolidadoEgresosTest, CadaClaseDeEgresoVaASuGrupoConSuColorYSusTotales)
{
    // The order of these inserts matters: the expected rows derive the first four keys by counting
    // back from the supplier payment, so TOMATE is pago − 4 and the transfer is pago − 1. An
    // insert added before that payment shifts them.
    diario("Compras y Gastos", "TOMATE", 1071, "ACME", "F-1", "Crédito");
    diario("Compras y Gastos", "HUEVO", 500, "ACME", "F-1", "Crédito");
    diario("Descuentos en Ventas", "Descuentos en Ventas", 3000, "Factura 9");
    diario("Traslado Efectivo", "ENTREGAR EFECTIVO", -20000, "Banco");
    const int pago = diario("Pago Proveedores", "Pago Proveedores", -1531, "ACME");
    const int cuenta = diario("Pago Proveedores", "Cuenta Por Pagar", 700, "Abono");
    // A purchase by its concept and a supplier payment by its product. It is expected in both
    // groups, and its 100 counts in both totals.
    const int mixto = diario("Compras y Gastos", "Pago Proveedores", 100, "NOTA");

    const auto c = ConsolidadoEgresos::Dia(QDate(2024, 3, 5));

    ASSERT_TRUE(c.ok);
    const QString p = QString::number(pago);
    const QString k = QString::number(cuenta);
    const QString m = QString::number(mixto);
    // Purchases are gathered under a header per supplier and invoice, worth the sum of its lines:
    // 1071 + 500 = 1571. The group total adds the lines and not the headers again, 1571 + 100 =
    // 1671, and counts 3. The supplier total is −1531 + 100 = −1431. "Imprimir" appears just on
    // the payment rows, whose last column offers the voucher.
    EXPECT_THAT(
        vista(c, 11),
        ElementsAre("1|NOTA|100||Factura N° 0|Efectivo||1||0| compra",
                    "1|Pago Proveedores|100|10:00:00|NOTA|Efectivo|" + m + "|1|ANA|0| lineaCompra",
                    "1|ACME|1571||Factura N° F-1|Crédito||1||F-1| compra",
                    "1|TOMATE|1071|10:00:00|ACME|Crédito|" + QString::number(pago - 4) +
                        "|1|ANA|F-1| lineaCompra",
                    "1|HUEVO|500|10:00:00|ACME|Crédito|" + QString::number(pago - 3) +
                        "|1|ANA|F-1| lineaCompra",
                    "3|Total Compras y Gastos|1671|||||||| compra", "||||||||||",
                    "1|Descuentos en Ventas|3000|10:00:00|Factura 9|Efectivo|" +
                        QString::number(pago - 2) + "|2|ANA|0| descuento",
                    "1|Valor Neto Descuentos|3000|||||||| descuento", "||||||||||",
                    "1|ENTREGAR EFECTIVO|-20000|10:00:00|Banco|Efectivo|" +
                        QString::number(pago - 1) + "|2|ANA|0| traslado",
                    "1|Valor Neto Traslados Efectivo|-20000|||||||| traslado", "||||||||||",
                    "1|Pago Proveedores|-1531|10:00:00|ACME|Efectivo|" + p +
                        "|3|ANA|0|Imprimir pagoProveedor",
                    "1|Pago Proveedores|100|10:00:00|NOTA|Efectivo|" + m +
                        "|3|ANA|0|Imprimir pagoProveedor",
                    "2|Valor Neto Pago Proveedores  |-1431|||||||| pagoProveedor", "||||||||||",
                    "1|Cuenta Por Pagar|700|10:00:00|Abono|Efectivo|" + k +
                        "|4|ANA|0|Imprimir pagoTercero",
                    "1|Valor Neto Pagos Terceros  |700|||||||| pagoTercero", "||||||||||"));
    // An invoice's header and lines are valued as money and marked whole; the other rows of a
    // group, and every total, as far as "Responsable".
    const QHash<int, ListadoReporte::Resalte> hastaResponsable = {
        {9, ListadoReporte::Resalte::Ninguno}, {10, ListadoReporte::Resalte::Ninguno}};
    // Rows 0 to 4 are the two invoice headers with their lines. An empty resaltes means that no
    // column departs from the highlight of the row.
    for (const int fila : {0, 1, 2, 3, 4}) {
        EXPECT_EQ(c.listado.clase(fila, 2), ListadoReporte::Clase::Dinero) << fila;
        EXPECT_TRUE(c.listado.filas.at(fila).resaltes.isEmpty()) << fila;
    }
    // A sample of the remaining rows: the purchases total, the discount and its total, a supplier
    // payment and the total of its group. Their last two columns, 9 and 10, are left without
    // highlight.
    for (const int fila : {5, 7, 8, 13, 15}) {
        EXPECT_EQ(c.listado.clase(fila, 2), ListadoReporte::Clase::Miles) << fila;
        EXPECT_EQ(c.listado.filas.at(fila).resaltes, hastaResponsable) << fila;
    }
}

// 20000.10 - 13500.60 is 6499.50, which "###,###,###" rounds to 6.500; added as doubles the two
// come to 6499.499999999998 and the total would read 6.499.
TEST_F(ConsolidadoEgresosTest, LosTotalesDelDiaSumanLosCentavosExactos)
{
    // Concept and product together decide the group. The last two cases share a concept and differ
    // in product, which separates supplier payments from third-party ones.
    struct Caso {
        const char *concepto;
        const char *producto;
        const char *titulo;
    };
    const Caso casos[] = {
        {"Compras y Gastos", "TOMATE", "Total Compras y Gastos"},
        {"Descuentos en Ventas", "Descuentos en Ventas", "Valor Neto Descuentos"},
        {"Traslado Efectivo", "RECIBIR EFECTIVO", "Valor Neto Traslados Efectivo"},
        {"Pago Proveedores", "Pago Proveedores", "Valor Neto Pago Proveedores  "},
        {"Pago Proveedores", "Cuenta Por Pagar", "Valor Neto Pagos Terceros  "},
    };
    // The five groups are filled before a single read, so a row that strayed into another group
    // would also change that group's count of 2.
    for (const Caso &k : casos) {
        diario(k.concepto, k.producto, 20000.10, "ACME", "F-1");
        diario(k.concepto, k.producto, -13500.60, "ACME", "F-1");
    }

    const auto c = ConsolidadoEgresos::Dia(QDate(2024, 3, 5));

    ASSERT_TRUE(c.ok);
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.titulo);
        const auto &filas = c.listado.filas;
        // The total is looked up by title because its position depends on how many rows the groups
        // before it have.
        const auto total = std::find_if(filas.cbegin(), filas.cend(), [&k](const auto &f) {
            return f.valores.value(1) == QLatin1String(k.titulo);
        });
        // Must stop the test here: the lines below dereference the iterator, which is not valid
        // when it equals cend().
        ASSERT_NE(total, filas.cend());
        EXPECT_EQ(valores(*total, 2).toStdString(), "2|" + std::string(k.titulo));
        // 6499.5 has an exact binary form, so plain equality is enough to tell it from
        // 6499.499999999998.
        EXPECT_EQ(total->valores.value(2).toDouble(), 6499.5);
    }
}

TEST_F(ConsolidadoEgresosTest, UnDiaCerradoNoOfreceImprimirFilasQueNoSonDelDiario)
{
    // The row goes into CXPG and not into the journal, dated on a day before the working date. Its
    // concept is that of a purchase, yet its product places it among the third-party payments.
    ConexionBD().comando("INSERT INTO CXPG (IdEmpleado, NombreProducto, Cantidad, Valor, "
                         "Estado, FechaPago, Nombre, IdFactura, Concepto, Supervisor) VALUES "
                         "(41, 'Cuenta Por Pagar', 1, -900, 'Cancelado', '2024-03-01', 'ACME', "
                         "'F-2', 'Compras y Gastos', 'ANA')");
    // The insert above gives no key back, so it is read as the highest one in the table.
    const int id = contar("SELECT MAX(IdComanda) FROM CXPG");

    const auto c = ConsolidadoEgresos::Dia(QDate(2024, 3, 1));

    ASSERT_TRUE(c.ok);
    // Five totals, five blank rows and the one payment. The first four groups take rows 0 to 7,
    // which puts the payment at index 8; the size has to be confirmed before at() reads it.
    ASSERT_EQ(c.listado.filas.size(), 11);
    EXPECT_EQ(
        valores(c.listado.filas.at(8), 11).toStdString(),
        ("1|Cuenta Por Pagar|-900||ACME||" + QString::number(id) + "|4|ANA|F-2|").toStdString())
        << "its own id, and no voucher to print";
}

TEST_F(ConsolidadoEgresosTest, UnaLecturaFallidaEsUnErrorYNoUnDiaVacio)
{
    // Renaming the table makes the query itself fail. If the rename did not work, the day would
    // load as empty and the test would check the wrong situation, hence the assertion.
    ASSERT_TRUE(ConexionBD().execRaw("ALTER TABLE COMANCYG RENAME TO COMANCYG_PERDIDA"));

    const auto c = ConsolidadoEgresos::Dia(QDate(2024, 3, 5));

    EXPECT_FALSE(c.ok);
    EXPECT_FALSE(c.error.isEmpty());
    // No partial rows are handed over with a failure. A caller that looked at the rows alone could
    // not tell this from a listing with nothing in it, so ok has to be checked first.
    EXPECT_TRUE(c.listado.filas.isEmpty());
    EXPECT_EQ(c.listado.columnas.size(), 11) << "the grid still shows its titles";
}

// A month has no group for third parties and uses its own highlights for transfers and supplier
// payments. The last title ends in one space here and in two for the day, so the two texts are not
// interchangeable.
TEST_F(ConsolidadoEgresosTest, UnMesSinDiasCerradosTieneCuatroGruposDeUnTotal)
{
    const auto c = ConsolidadoEgresos::Mes(2, 2024);

    ASSERT_TRUE(c.ok);
    EXPECT_THAT(vista(c, 3),
                ElementsAre("0|Total Compras y Gastos|0 compra", "||",
                            "0|Valor Neto Descuentos|0 descuento", "||",
                            "0|Valor Neto Traslados Efectivo|0 trasladoMes", "||",
                            "0|Valor Neto Pago Proveedores |0 pagoProveedorMes", "||"));
}

// Three rows must stay out: the sale because of its concept, the HUEVO purchase because it belongs
// to March, and the 2023 payment because the year counts as well as the month. Purchases are
// listed one by one, without the invoice headers of the day.
TEST_F(ConsolidadoEgresosTest, ElMesListaLaHistoriaYLosPagosDeEseMesDeEseAno)
{
    historia("2024-02-10", "Compras y Gastos", "TOMATE", 1000, "ACME");
    historia("2024-02-11", "Descuentos en Ventas", "Descuentos en Ventas", 300);
    historia("2024-02-12", "Traslado Efectivo", "RECIBIR EFECTIVO", 5000);
    historia("2024-02-12", "Ventas", "GASEOSA", 5000);
    historia("2024-03-01", "Compras y Gastos", "HUEVO", 400, "ACME");
    // The first payment has a quantity of 2, and the group total then starts with 2 although it
    // holds one row. That first figure is a sum of quantities, not a number of rows.
    ConexionBD().comando("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, Fecha) "
                         "VALUES ('Pago Proveedores', 'Efectivo', 2, -2500, '2024-02-20'), "
                         "('Pago Proveedores', 'Efectivo', 1, -900, '2023-02-20')");

    const auto c = ConsolidadoEgresos::Mes(2, 2024);

    ASSERT_TRUE(c.ok);
    EXPECT_THAT(vista(c, 6),
                ElementsAre("1|TOMATE|1000|2024-02-10|ACME|Efectivo compra",
                            "1|Total Compras y Gastos|1000||| compra", "|||||",
                            "1|Descuentos en Ventas|300|2024-02-11|x|Efectivo descuento",
                            "1|Valor Neto Descuentos|300||| descuento", "|||||",
                            "1|RECIBIR EFECTIVO|5000|2024-02-12|x|Efectivo trasladoMes",
                            "1|Valor Neto Traslados Efectivo|5000||| trasladoMes", "|||||",
                            "2|Efectivo|-2500|2024-02-20|Efectivo| pagoProveedorMes",
                            "2|Valor Neto Pago Proveedores |-2500||| pagoProveedorMes", "|||||"));
    for (const auto &f : c.listado.filas) {
        // Two columns fewer than the listing of a day, so column positions cannot be shared
        // between the two.
        EXPECT_EQ(f.valores.size(), 9);
        EXPECT_TRUE(f.resaltes.isEmpty()) << "every column is marked";
    }
}

// Repeats the exact-cents check for the month, whose figures come from two tables: purchases from
// CONGEN and supplier payments from RVENT. The payments have the opposite sign, −20000.10 +
// 13500.60 = −6499.5, so negative totals are covered too.
TEST_F(ConsolidadoEgresosTest, LosTotalesDelMesSumanLosCentavosExactos)
{
    historia("2024-02-10", "Compras y Gastos", "TOMATE", 20000.10, "ACME");
    historia("2024-02-11", "Compras y Gastos", "TOMATE", -13500.60, "ACME");
    ConexionBD().comando("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, Fecha) "
                         "VALUES ('Pago Proveedores', 'Efectivo', 1, -20000.10, '2024-02-20'), "
                         "('Pago Proveedores', 'Efectivo', 1, 13500.60, '2024-02-21')");

    const auto c = ConsolidadoEgresos::Mes(2, 2024);

    ASSERT_TRUE(c.ok);
    EXPECT_THAT(vista(c, 3),
                ElementsAre("1|TOMATE|20000.1 compra", "1|TOMATE|-13500.6 compra",
                            "2|Total Compras y Gastos|6499.5 compra", "||",
                            "0|Valor Neto Descuentos|0 descuento", "||",
                            "0|Valor Neto Traslados Efectivo|0 trasladoMes", "||",
                            "1|Efectivo|-20000.1 pagoProveedorMes",
                            "1|Efectivo|13500.6 pagoProveedorMes",
                            "2|Valor Neto Pago Proveedores |-6499.5 pagoProveedorMes", "||"));
}

// Only the lines of the day's purchases and expenses and its cash transfers are the operator's to
// delete, and never one on the supplier's credit.
TEST(EliminarEgresoTest, SoloComprasGastosYTrasladosQueNoSonACredito)
{
    using R = ListadoReporte::Resalte;
    // Both conditions must hold. A transfer in cash can be deleted and one on credit cannot; a
    // discount paid in cash cannot either, because its class is not among those allowed. The
    // month's transfer has a class of its own and is refused, although the day's is accepted.
    const struct {
        R clase;
        const char *especie;
        bool puede;
    } casos[] = {
        {R::LineaCompra, "Efectivo", true},    {R::LineaCompra, "Crédito", false},
        {R::Compra, "Tarjeta", true},          {R::Traslado, "Efectivo", true},
        {R::Traslado, "Crédito", false},       {R::Descuento, "Efectivo", false},
        {R::PagoProveedor, "Efectivo", false}, {R::PagoTercero, "Efectivo", false},
        {R::TrasladoMes, "Efectivo", false},   {R::Ninguno, "Efectivo", false},
    };
    for (const auto &k : casos) {
        // The kinds of payment are narrow literals with an accent, so they are decoded as UTF-8.
        // Read as Latin-1, "Crédito" would not match the text compared against.
        EXPECT_EQ(ConsolidadoEgresos::SePuedeEliminar(k.clase, QString::fromUtf8(k.especie)),
                  k.puede)
            << nombreResalte(k.clase).toStdString() << " " << k.especie;
    }
}

TEST_F(ConsolidadoEgresosTest, LaListaImpresaTerminaLosValoresEnLaColumna42)
{
    // The three rows try the limits of the layout: a name too long for its column, a short value
    // that needs padding, and a blank separator row.
    const QList<QStringList> filas = {
        {"1", "PROVEEDOR DE LACTEOS DEL SUR", "1.234.567,89"},
        {"12", "HUEVO", "500"},
        {"", "", ""},
    };

    const QStringList lineas = ConsolidadoEgresos::LineasLista(filas, "05/03/2024");

    // The first column takes 5 characters and the name is cut at 18, "PROVEEDOR DE LACTE". The
    // value is aligned to the right up to column 42, and a blank row becomes 42 spaces. The rules
    // are shorter, 35 signs. The hour is a constant in the expected text, so the test depends on a
    // clock held at 12:30:45.
    EXPECT_THAT(lineas,
                ElementsAre("Relacion de Egresos", "Impreso el dia  05/03/2024", "hora  12:30:45",
                            QString(35, '='), "1    PROVEEDOR DE LACTE       1.234.567,89",
                            "12   HUEVO                             500", QString(42, ' '),
                            QString(35, '='), "Impreso el dia  05/03/2024", "hora  12:30:45"));
    // indexOf counts from zero, so one is added to get the printed column: 31 + 12 − 1 = 42.
    EXPECT_EQ(lineas.at(4).indexOf("1.234.567,89") + 1, 31) << "12 characters start at 31";
    EXPECT_EQ(lineas.at(5).size(), 42);
}

TEST_F(ConsolidadoEgresosTest, LaListaSeImprimeEnLaImpresoraDeFacturas)
{
    // The test keeps its own shared pointer after installing the printers, because it needs it
    // later to read what was sent to them.
    auto impresoras = std::make_shared<FakePrinters>(base->carpeta() + "/impresoras",
                                                     QStringList{"Caja", "Bar"}, "Bar");
    // Has to come before ImprimirLista, so that the job reaches these printers and can be
    // inspected.
    platform::Printers::install(impresoras);
    // The invoice printer is set to a different one from the "Bar" passed last above, so the
    // checks below can tell which of the two received the list.
    cfg().cfgImprimirFacturaEn = "Caja";

    ASSERT_TRUE(ConsolidadoEgresos::ImprimirLista({{"1", "TOMATE", "1.071"}}, "05/03/2024"));

    // Stops the test when nothing was printed, since first() needs a document to return.
    ASSERT_EQ(impresoras->documents("Caja").size(), 1);
    // The printed text has the same 42-column row as LineasLista: 5 characters, the name, padding,
    // and "1.071" at the right edge.
    EXPECT_THAT(impresoras->documents("Caja").first().split('\n'),
                ::testing::Contains("1    TOMATE                          1.071"));
    EXPECT_TRUE(impresoras->documents("Bar").isEmpty());
}

} // namespace
