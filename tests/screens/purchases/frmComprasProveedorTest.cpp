/*
 * Exercises the two purchase queries, one by supply and one by supplier, each with its own dates,
 * search box, button and grid. The fixture stores one purchase before showing the form; the tests
 * set the start dates, emit the search boxes' selection and press both query buttons before
 * reading the grids. Between them they check which rows come back, how prices, unit prices and
 * dates are written, and how the price column sorts.
 */
#include "screens/purchases/frmComprasProveedor.h"

#include "PruebaCompras.h"

#include "controls/FlexGridReport.h"
#include "controls/TextSearch.h"

#include "support/TextoLegible.h"
#include "support/ui/CapturaPantalla.h"

#include <QDateEdit>

#include <gmock/gmock.h>

namespace {

class frmComprasProveedorTest : public PruebaCompras {
protected:
    void SetUp() override
    {
        PruebaCompras::SetUp();
        ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida) VALUES "
                             "('20010001', 'TOMATE', 'Materia Prima', 'Unidad')");
        // The purchase carries both keys the queries need: Tercero 41 is the supplier's id and
        // CodigoAB the supply's code, so the same row must appear in both grids.
        ConexionBD().comando(
            "INSERT INTO CONGEN (NombreProducto, cantidad, Valor, fecha, concepto, idfactura, "
            "Tercero, CodigoAB, Detalle, CantidadRegistro, Imp) VALUES ('TOMATE', 2, 2000, "
            "'2024-03-01', 'Compras y Gastos', 'F-1', '41', '20010001', 'ACME', 2, 2000)");
        form = std::make_unique<frmComprasProveedor>();
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        PruebaCompras::TearDown();
    }
    std::unique_ptr<frmComprasProveedor> form;
};

TEST_F(frmComprasProveedorTest, LasComprasDeUnInsumoYDeUnProveedorEnElRango)
{
    // The final date is not set by the test: it must already be the working day.
    EXPECT_EQ(control<QDateEdit>(form.get(), "dtpFechaFinal")->date(), QDate(2024, 3, 5));
    // The start is the very day of the stored purchase, so finding it shows that the first day of
    // the range is included.
    control<QDateEdit>(form.get(), "dtpFechaInicial")->setDate(QDate(2024, 3, 1));
    control<QDateEdit>(form.get(), "dtpFechaInicialProveedor")->setDate(QDate(2024, 3, 1));
    QStringList insumo{"20010001", "TOMATE", "143010001", "Unidad", "1"};
    // The signal is emitted in place of a search. The first value is the code of the seeded
    // supply, which is what links it to the purchase.
    emit control<TextSearch>(form.get(), "txtInsumo")->SelectOption(insumo);
    QStringList proveedor{"41", "900123", "ACME", "PROVEEDOR"};
    emit control<TextSearch>(form.get(), "txtProvedor")->SelectOption(proveedor);

    pulsar(form.get(), "cmdConsultarInsumo");
    pulsar(form.get(), "cmdConsultarProvedor");

    auto *insumos = control<FlexGridReport>(form.get(), "fgrInsumo");
    // Two rows are the titles and the single purchase.
    ASSERT_EQ(insumos->rows(), 2);
    EXPECT_EQ(insumos->TextMatrix(1, "DETALLE"), "ACME");
    auto *proveedores = control<FlexGridReport>(form.get(), "fgrProveedor");
    ASSERT_EQ(proveedores->rows(), 2);
    EXPECT_EQ(proveedores->TextMatrix(1, "NOMBREPRODUCTO"), "TOMATE");
    EXPECT_EQ(control<TextSearch>(form.get(), "txtProvedor")->Text(), "ACME");
}

// A grid's rows as the operator reads them: the titles, then each row, cells joined by "|".
QStringList filas(const FlexGridReport &g)
{
    // Row 0 is included, so a list of n purchases gives n + 1 strings and the purchases begin at
    // index 1.
    QStringList l;
    for (int f = 0; f < g.rows(); ++f) {
        QStringList celdas;
        for (int c = 0; c < g.Cols(); ++c) {
            celdas << g.TextMatrix(f, c);
        }
        l << celdas.join(u'|');
    }
    return l;
}

// Prices and unit prices read as currency with their cents, whatever "Facturacion Decimales" says,
// a purchase of no quantity without a unit price; a click on the price orders by the figure.
TEST_F(frmComprasProveedorTest, LosPreciosSeLeenComoMonedaYSeOrdenanPorSuCifra)
{
    // With decimals switched off elsewhere, cents that still show here prove that these columns do
    // not depend on the setting.
    cfg().cfgFacturacionDecimales = false;
    // FLETE has no supply code, so it belongs to the supplier's grid only: three strings are
    // expected there for the supply and four for the supplier, titles included. Its quantity of 0
    // is the case where no unit price can be worked out.
    ConexionBD().comando(
        "INSERT INTO CONGEN (NombreProducto, cantidad, Valor, fecha, concepto, idfactura, "
        "Tercero, CodigoAB, Detalle, CantidadRegistro, Imp) VALUES ('TOMATE', 3, 15000.5, "
        "'2024-03-02', 'Compras y Gastos', 'F-3', '41', '20010001', 'ACME', 3, 15000.5), "
        "('FLETE', 0, 800, '2024-03-02', 'Compras y Gastos', 'F-3', '41', '', 'ACME', 0, 800)");
    control<QDateEdit>(form.get(), "dtpFechaInicial")->setDate(QDate(2024, 3, 1));
    control<QDateEdit>(form.get(), "dtpFechaInicialProveedor")->setDate(QDate(2024, 3, 1));
    QStringList insumo{"20010001", "TOMATE", "143010001", "Unidad", "1"};
    emit control<TextSearch>(form.get(), "txtInsumo")->SelectOption(insumo);
    QStringList proveedor{"41", "900123", "ACME", "PROVEEDOR"};
    emit control<TextSearch>(form.get(), "txtProvedor")->SelectOption(proveedor);

    pulsar(form.get(), "cmdConsultarInsumo");
    pulsar(form.get(), "cmdConsultarProvedor");

    auto *insumos = control<FlexGridReport>(form.get(), "fgrInsumo");
    auto *proveedores = control<FlexGridReport>(form.get(), "fgrProveedor");
    const QStringList porInsumo = filas(*insumos);
    ASSERT_EQ(porInsumo.size(), 3);
    EXPECT_EQ(porInsumo.at(0), "DETALLE|Precio|UNITARIO|idFactura|Fecha");
    // Only the start of the row is compared, which leaves the date to the next test.
    EXPECT_TRUE(porInsumo.at(1).startsWith("ACME|$2.000,00|$1.000,00|F-1|"))
        << porInsumo.at(1).toStdString();
    // 15000.5 / 3 is 5000.1666..., shown rounded to cents as $5.000,17.
    EXPECT_TRUE(porInsumo.at(2).startsWith("ACME|$15.000,50|$5.000,17|F-3|"))
        << porInsumo.at(2).toStdString();
    const QStringList porProveedor = filas(*proveedores);
    ASSERT_EQ(porProveedor.size(), 4);
    EXPECT_EQ(porProveedor.at(0), "NOMBREPRODUCTO|Precio|UNITARIO|idFactura|Fecha");
    // The two bars in a row are the empty unit price of the purchase without quantity.
    EXPECT_TRUE(porProveedor.at(3).startsWith("FLETE|$800,00||F-3|"))
        << porProveedor.at(3).toStdString();

    // Sort works on the current column, so the column is chosen first.
    proveedores->Col(QStringLiteral("Precio"));
    proveedores->Sort(2);

    QStringList precios;
    for (int f = 1; f < proveedores->rows(); ++f) {
        precios << proveedores->TextMatrix(f, "Precio");
    }
    // Sorted as text the order would be the exact opposite, since "$8" comes after "$2" and "$2"
    // after "$1". The expected order can therefore come only from the amounts.
    EXPECT_THAT(precios, ::testing::ElementsAre("$15.000,50", "$2.000,00", "$800,00"))
        << "descending by the figure, not by the text";
    captura::pantalla(QStringLiteral("compras proveedor"));
}

// The day of each purchase reads as the other lists write a day, on both tabs and both engines,
// not as the database stores it ("2024-03-01").
TEST_F(frmComprasProveedorTest, LaFechaDeCadaCompraSeLeeDiaMesAno)
{
    cfg().cfgFacturacionDecimales = false;
    control<QDateEdit>(form.get(), "dtpFechaInicial")->setDate(QDate(2024, 3, 1));
    control<QDateEdit>(form.get(), "dtpFechaInicialProveedor")->setDate(QDate(2024, 3, 1));
    QStringList insumo{"20010001", "TOMATE", "143010001", "Unidad", "1"};
    emit control<TextSearch>(form.get(), "txtInsumo")->SelectOption(insumo);
    QStringList proveedor{"41", "900123", "ACME", "PROVEEDOR"};
    emit control<TextSearch>(form.get(), "txtProvedor")->SelectOption(proveedor);

    pulsar(form.get(), "cmdConsultarInsumo");
    pulsar(form.get(), "cmdConsultarProvedor");

    // Whole rows are compared here, date included: the stored 2024-03-01 must read 01/03/2024 in
    // both grids.
    EXPECT_THAT(filas(*control<FlexGridReport>(form.get(), "fgrInsumo")),
                ::testing::ElementsAre("DETALLE|Precio|UNITARIO|idFactura|Fecha",
                                       "ACME|$2.000,00|$1.000,00|F-1|01/03/2024"));
    EXPECT_THAT(filas(*control<FlexGridReport>(form.get(), "fgrProveedor")),
                ::testing::ElementsAre("NOMBREPRODUCTO|Precio|UNITARIO|idFactura|Fecha",
                                       "TOMATE|$2.000,00|$1.000,00|F-1|01/03/2024"));
}

} // namespace
