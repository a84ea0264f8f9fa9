/*
 * Checks the inventory differences dialog: its list by day or by month, the detail panels that
 * follow a touched row, the coloured traceability matrix, recalculation and printing. Everything
 * hangs on the main grid, since touching a supply there fills its movements, its recipe and the
 * recipes that use it, while group rows and matrix rows leave those panels alone. The fixture
 * writes groups, supplies, one recipe and the movements, and only then shows the form, which picks
 * its date and loads the list on opening.
 */
#include "screens/recipes/DialogInconsistenciasInventario.h"

#include "PruebaBodega.h"

#include "controls/FlexGridReport.h"

#include "data/clsConnAdmin.h"

#include "platform/Printers.h"

#include "support/FakePrinters.h"
#include "support/ui/TocarPantalla.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Groups 200 LACTEOS and 300 PANADERIA. QUESO (a raw material, in the recipe of PAN) counted on
// 2024-03-07 and 2024-03-14, short 0.5 on the 14th; LECHE over 2.5 on the 14th and short 1 on
// the 2nd; PAN (finished, made of QUESO) short 3 on the 14th. The latest count date of any
// supply is 2024-03-14.
class DialogInconsistenciasInventarioTest : public PruebaBodega {
protected:
    void SetUp() override
    {
        PruebaBodega::SetUp();
        ConexionBD().comando("INSERT INTO PUAB (Codigo, Nombre) VALUES ('200', 'LACTEOS'), "
                             "('300', 'PANADERIA')");
        ConexionBD().comando(
            "INSERT INTO INSUMOS (Codigo, Nombre, Medida, Categoria, Inventario, UInvF) VALUES "
            "('20010001', 'QUESO', 'Kilo', 'Materia Prima', 1, '2024-03-14'), "
            "('20010002', 'LECHE', 'Litro', 'Materia Prima', 1, '2024-03-07'), "
            "('30010001', 'PAN', 'Unidad', 'Producto Terminado', 3, '2024-03-01')");
        // This one row is read from both ends: it is the recipe of PAN and also the proof that
        // QUESO is a component of something.
        ConexionBD().comando(
            "INSERT INTO RZS (IdProducto, Producto, IdInsumo, Insumo, Cantidad, Medida, Tipo) "
            "VALUES ('30010001', 'PAN', '20010001', 'QUESO', 0.25, 'Kilo', 'FIJO')");
        ConexionBD().comando(
            "INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, Cantidad, Unidad) VALUES "
            "('20010001', 'QUESO', 'Registro Inventario', '2024-03-07', 10, 'Kilo'), "
            "('20010001', 'QUESO', 'Compra', '2024-03-08', 2, 'Kilo'), "
            "('20010001', 'QUESO', 'Registro Inventario', '2024-03-14', 11.5, 'Kilo'), "
            "('20010001', 'QUESO', 'Faltante', '2024-03-14', 0.5, 'Kilo'), "
            "('20010002', 'LECHE', 'Sobrante', '2024-03-14', 2.5, 'Litro'), "
            "('20010002', 'LECHE', 'Faltante', '2024-03-02', 1, 'Litro'), "
            "('30010001', 'PAN', 'Faltante', '2024-03-14', 3, 'Unidad'), "
            "('30010001', 'PAN', 'Producto Vendido', '2024-03-10', -4, 'Unidad')");
        // Shown only after all the data is written, because opening already sets the date to the
        // latest count and fills the list.
        form.show();
        lista = control<FlexGridReport>(&form, "FlexDifer");
    }
    // Turns the grid into one text per row, headings included, so that content and order are
    // compared at once. Five columns fit the list of differences; the matrix needs ten.
    QStringList filas(int columnas = 5) const
    {
        QStringList r;
        for (int f = 0; f < lista->rows(); ++f) {
            QStringList c;
            for (int col = 0; col < columnas; ++col) {
                c << lista->TextMatrix(f, col);
            }
            r << c.join("|");
        }
        return r;
    }
    void tocarFila(int fila)
    {
        // The grid counts its headings as row 0, while the inner view's model starts at the first
        // data row, hence fila - 1. Scrolling first brings the cell into the visible area, where a
        // touch can reach it.
        auto *vista = lista->findChild<QTableView *>("TablaConsulta");
        vista->scrollTo(vista->model()->index(fila - 1, 1));
        tocar::celda(vista, fila - 1, 1);
    }
    QString texto(const QString &n) const { return control<QLabel>(&form, n)->text(); }

    DialogInconsistenciasInventario form;
    FlexGridReport *lista = nullptr;
};

TEST_F(DialogInconsistenciasInventarioTest, AlAbrirMuestraElDiaDelUltimoConteoPorGrupo)
{
    EXPECT_EQ(control<QDateEdit>(&form, "DTPicker1")->date(), QDate(2024, 3, 14));
    EXPECT_TRUE(control<QRadioButton>(&form, "Opt1_1")->isChecked()) << "\"Dia\"";
    EXPECT_TRUE(control<QPushButton>(&form, "cmdReCalcular")->isVisible());
    // Group rows carry just code and name, and the supplies below them have codes beginning with
    // the group's: 20010001 falls under 200. Quantities use a decimal comma. The shortage of LECHE
    // on the 2nd is outside the day.
    EXPECT_THAT(filas(), ElementsAre("Codigo|Fecha|Nombre|Concepto|Cantidad", "200||LACTEOS||",
                                     "20010001|2024-03-14|QUESO|Faltante|0,5",
                                     "20010002|2024-03-14|LECHE|Sobrante|2,5", "300||PANADERIA||",
                                     "30010001|2024-03-14|PAN|Faltante|3"));
}

TEST_F(DialogInconsistenciasInventarioTest, MesMuestraTodoElMesDeLaFecha)
{
    control<QRadioButton>(&form, "Opt1_0")->click();

    // The month adds the LECHE shortage of 2 March, which makes seven rows instead of six. Within
    // a supply the later date comes first.
    EXPECT_THAT(filas(), ElementsAre("Codigo|Fecha|Nombre|Concepto|Cantidad", "200||LACTEOS||",
                                     "20010001|2024-03-14|QUESO|Faltante|0,5",
                                     "20010002|2024-03-14|LECHE|Sobrante|2,5",
                                     "20010002|2024-03-02|LECHE|Faltante|1", "300||PANADERIA||",
                                     "30010001|2024-03-14|PAN|Faltante|3"));
}

TEST_F(DialogInconsistenciasInventarioTest, UnInsumoMuestraKardexRecetaYRecetasQueLoUsan)
{
    // Row 0 is the headings and row 1 the group LACTEOS, so QUESO is row 2.
    tocarFila(2); // QUESO

    auto *kardex = control<FlexGridReport>(&form, "FlexInsumos");
    ASSERT_GE(kardex->rows(), 2);
    // The movements start at the count of 7 March, not at the one of the 14th, so that the
    // purchase leading to the difference is visible.
    EXPECT_EQ(kardex->TextMatrix(1, "FECHA"), "07/03/2024") << "from the count before the date";
    // QUESO has no recipe of its own, so a label says so and the recipe table is hidden instead of
    // being shown empty.
    EXPECT_EQ(texto("LblRz"), "Pendiente La Receta");
    EXPECT_FALSE(control<QTableWidget>(&form, "FlexRz")->isVisible());
    EXPECT_EQ(texto("LblComp"), "Es Componente de");
    auto *usos = control<QTableWidget>(&form, "FlexComponenteD");
    ASSERT_EQ(usos->rowCount(), 1);
    EXPECT_EQ(usos->item(0, 0)->text(), "PAN");
    EXPECT_EQ(usos->item(0, 1)->text(), "0,25");
    EXPECT_EQ(usos->item(0, 2)->text(), "Kilo");

    // LECHE is row 3 and the group PANADERIA row 4, which puts PAN at 5. The two panels now swap
    // roles: a recipe is shown, and no product uses PAN.
    tocarFila(5); // PAN

    EXPECT_EQ(texto("LblRz"), "Receta");
    auto *receta = control<QTableWidget>(&form, "FlexRz");
    ASSERT_EQ(receta->rowCount(), 1);
    EXPECT_EQ(receta->item(0, 0)->text(), "QUESO");
    EXPECT_TRUE(receta->isVisible());
    EXPECT_EQ(texto("LblComp"), "No es Utilizado");
    EXPECT_FALSE(control<QTableWidget>(&form, "FlexComponenteD")->isVisible());
}

TEST_F(DialogInconsistenciasInventarioTest, UnaFilaDeGrupoNoCambiaNada)
{
    // Row 1 is the group LACTEOS; with no supply touched yet, the movements grid keeps only its
    // headings.
    tocarFila(1);

    EXPECT_EQ(control<FlexGridReport>(&form, "FlexInsumos")->rows(), 1);
    EXPECT_FALSE(control<QLabel>(&form, "LblRz")->isVisible());
}

TEST_F(DialogInconsistenciasInventarioTest, LaTrazabilidadPintaLaMatrizYOcultaElKardex)
{
    control<QRadioButton>(&form, "Opt_3")->click(); // finished products

    // The matrix cells have no text, as the empty fields after the category show; their meaning
    // lies in the background colour alone.
    EXPECT_THAT(filas(10), ElementsAre("Codigo|Nombre|Categoria|Compras|Venta|Movimiento|Receta|"
                                       "Inventario|Producido|Componente",
                                       "30010001|PAN|Producto Terminado|||||||"));
    // CellBackColor reads the current cell, so the row is set here and the column inside the loop.
    lista->row(1);
    QStringList colores;
    for (const char *c : {"Compras", "Venta", "Receta", "Inventario", "Componente"}) {
        lista->Col(QString::fromLatin1(c));
        colores << lista->CellBackColor().name();
    }
    // Sold, with a recipe of its own, never bought, counted or produced.
    EXPECT_THAT(colores, ElementsAre("#ffffff", "#ffffff", "#ff0000", "#ffffff", "#ffff00"));
    EXPECT_FALSE(control<FlexGridReport>(&form, "FlexInsumos")->isVisible());

    // A touch on a matrix row must not load movements into the hidden grid, so only its headings
    // are there.
    tocarFila(1);
    EXPECT_EQ(control<FlexGridReport>(&form, "FlexInsumos")->rows(), 1) << "rows of the matrix";

    // Leaving the matrix brings back the list of differences, with its six rows, and the movements
    // grid.
    control<QRadioButton>(&form, "Opt_0")->click();
    EXPECT_EQ(filas().size(), 6);
    EXPECT_TRUE(control<FlexGridReport>(&form, "FlexInsumos")->isVisible());
}

TEST_F(DialogInconsistenciasInventarioTest, RecalcularRehaceLasDiferenciasConElBotonDeshabilitado)
{
    auto *boton = control<QPushButton>(&form, "cmdReCalcular");
    bool habilitado = true;
    QString rotulo;
    // The callback runs while click() has not yet returned, because events are processed during
    // the recalculation. Otherwise habilitado would keep its initial true and the test would fail.
    QTimer::singleShot(0, &form, [&] {
        habilitado = boton->isEnabled();
        rotulo = boton->text();
    });

    boton->click();

    EXPECT_FALSE(habilitado);
    EXPECT_EQ(rotulo, "Espere....");
    EXPECT_TRUE(boton->isEnabled());
    EXPECT_EQ(boton->text(), "Recalcular");
    // QUESO: 10 + 2 - 11.5 = 0.5 short, rebuilt; the other differences belong to no pair of
    // counts and are left as they were.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinv WHERE Codigo = '20010001' AND Concepto = "
                     "'Faltante' AND Fecha = '2024-03-14' AND Cantidad = 0.5"),
              1);
    // The rebuilt shortage replaces the old one instead of adding to it, so the list keeps its
    // size: headings, two groups and three differences.
    EXPECT_EQ(filas().size(), 6);
}

TEST_F(DialogInconsistenciasInventarioTest, ImprimirSacaHojaYDiferenciasDeCadaLista)
{
    // The lists to print come from the entries whose name starts with Inventario. They are
    // replaced by numbers 1 and 3, so a gap in the numbering must not stop the printing.
    ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE LIKE 'Inventario%'");
    ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Inventario1', "
                         "'COCINA'), ('Inventario3', 'BAR')");
    // Gives PAN a count on the date shown, next to its shortage of 3 on that day.
    ConexionBD().comando("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, Cantidad) VALUES "
                         "('30010001', 'PAN', 'Registro Inventario', '2024-03-14', 5)");
    // Set before printing is requested, so that the job goes to the fake printer under this name.
    cfg().cfgImprimirFacturaEn = QStringLiteral("Caja");
    auto impresoras = std::make_shared<FakePrinters>(base->carpeta() + "/impresoras",
                                                     QStringList{"Caja"}, "Caja");
    platform::Printers::install(impresoras);

    emit lista->PrintClick();

    const QStringList docs = impresoras->documents("Caja");
    // The documents come list by list: sheet and differences of COCINA at 0 and 1, those of BAR at
    // 2 and 3.
    ASSERT_EQ(docs.size(), 4) << "a sheet and the differences per list";
    EXPECT_THAT(docs.at(0).toStdString(), HasSubstr("COCINA"));
    EXPECT_THAT(docs.at(1).toStdString(), HasSubstr("COCINA"));
    EXPECT_THAT(docs.at(1).toStdString(), HasSubstr("Inconsistencias de Inventario"));
    EXPECT_THAT(docs.at(2).toStdString(), HasSubstr("BAR"));
    EXPECT_THAT(docs.at(3).toStdString(), HasSubstr("BAR"));
    EXPECT_THAT(docs.at(3).toStdString(), HasSubstr("PAN"));
}

} // namespace
