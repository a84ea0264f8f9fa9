/*
 * Exercises the recipe window against a real database: a product is chosen, its lines are edited
 * in the grid, and saving must write both the recipe lines in RZS and the product's totals in
 * INSUMOS. The helpers act on the form as a user would and address cells by heading, while
 * costosGuardados and lineasGuardadas read the tables directly, so a test can tell what is shown
 * from what is stored. A new line takes a fixed order: touch the blank row, choose the supply,
 * then confirm a quantity. The last two tests replace the file hooks of the export, so no dialog
 * or viewer is opened.
 */
#include "screens/recipes/frmRz.h"

#include "PruebaBodega.h"

#include "controls/TextSearch.h"
#include "controls/TextValidador.h"

#include "data/clsConnAdmin.h"

#include "support/LectorXlsx.h"
#include "support/ui/TocarPantalla.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

// PAN DE QUESO (cost 999, estimated 888 as stored) made of 0.5 HARINA (8000 / 9000 a kilo) and
// 2 QUESO (300 / 400): 4600 calculated and 5300 estimated. HUEVO (500 / 600) has no unit.
class frmRzTest : public PruebaBodega {
protected:
    void SetUp() override
    {
        PruebaBodega::SetUp();
        cfg().cfgFacturacionDecimales = false;
        // The stored 999 and 888 differ on purpose from what the lines add up to, so a test can
        // tell an untouched cost from a recalculated one.
        ConexionBD().comando(
            "INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida, Padre, Costo, CostoEstimado) "
            "VALUES ('30010001', 'PAN DE QUESO', 'Producto Terminado', 'Unidad', '30010001', 999, "
            "888), ('20010001', 'HARINA', 'Materia Prima', 'Kilo', '20010001', 8000, 9000), "
            "('20010002', 'QUESO', 'Materia Prima', 'Kilo', '20010002', 300, 400), "
            "('20010003', 'HUEVO', 'Materia Prima', '', '20010003', 500, 600)");
        // Calculated: 0.5 × 8000 + 2 × 300 = 4600. Estimated: 0.5 × 9000 + 2 × 400 = 5300.
        ConexionBD().comando(
            "INSERT INTO RZS (IdProducto, Producto, IdInsumo, Insumo, Cantidad, Medida, Tipo, "
            "Actualiza) VALUES ('30010001', 'PAN DE QUESO', '20010001', 'HARINA', 0.5, 'Kilo', "
            "'FIJO', 'X'), ('30010001', 'PAN DE QUESO', '20010002', 'QUESO', 2, 'Kilo', 'FIJO', "
            "'X')");
        form.show();
        tabla = control<QTableWidget>(&form, "TablaReceta");
        pivote = control<TextValidador>(&form, "txtPivote");
    }

    void elegirProducto()
    {
        // Emitting the signal stands in for a pick from the search list; the form gets the code
        // first and the name second.
        QStringList fila{"30010001", "PAN DE QUESO"};
        emit control<TextSearch>(&form, "txtNombreProducto")->SelectOption(fila);
    }
    void elegirInsumo(const QString &codigo, const QString &nombre)
    {
        // The row carries no cost, so the 500 and 600 later seen for HUEVO have to come from
        // INSUMOS.
        QStringList fila{codigo, nombre, "False", "", "Materia Prima", "2"};
        emit control<TextSearch>(&form, "txtNombreInsumo")->SelectOption(fila);
    }
    // Rows count from 1 here and in celda, while the widget counts from 0. The column is found by
    // its heading, so its position may change; a heading that doesn't exist touches nothing.
    void tocar(int fila, const QString &columna)
    {
        for (int c = 0; c < tabla->columnCount(); ++c) {
            if (tabla->horizontalHeaderItem(c)->text() == columna) {
                tocar::celda(tabla, fila - 1, c);
            }
        }
    }
    QString celda(int fila, const QString &columna) const
    {
        for (int c = 0; c < tabla->columnCount(); ++c) {
            if (tabla->horizontalHeaderItem(c)->text() == columna) {
                // A cell without an item reads as an empty string, the same as a blank one.
                return tabla->item(fila - 1, c) ? tabla->item(fila - 1, c)->text() : QString();
            }
        }
        // An unknown heading gives "?", so a misspelt one fails even where a test expects an empty
        // cell.
        return "?";
    }
    void escribirCantidad(const QString &texto)
    {
        // Setting the text doesn't confirm it. The Return key does, and it goes to the inner text
        // box, which is where a real keyboard would deliver it.
        pivote->Text(texto);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(pivote->cajaTexto(), &enter);
    }
    QString etiqueta(const QString &n) const { return control<QLabel>(&form, n)->text(); }
    QStringList costosGuardados() const
    {
        Recordset rs = ConexionBD().Query(
            "SELECT Costo, CostoEstimado FROM INSUMOS WHERE Codigo = '30010001'");
        return {QString::number(rs.numero("Costo")), QString::number(rs.numero("CostoEstimado"))};
    }
    QStringList lineasGuardadas() const
    {
        QStringList l;
        // The order by supply code makes the list comparable element by element; a product without
        // lines gives an empty list.
        for (Recordset rs = ConexionBD().Query("SELECT IdInsumo, Cantidad FROM RZS WHERE "
                                               "IdProducto = '30010001' AND Tipo = 'FIJO' "
                                               "ORDER BY IdInsumo");
             !rs.eof(); rs.MoveNext()) {
            // A half kilo of HARINA reads "20010001 0.5", with a point, although the grid shows
            // the same quantity as "0,5".
            l << rs.texto("IdInsumo") + " " + QString::number(rs.numero("Cantidad"));
        }
        return l;
    }

    frmRz form;
    QTableWidget *tabla = nullptr;
    TextValidador *pivote = nullptr;
};

TEST_F(frmRzTest, ElProductoMuestraSusLineasYTotalesSinTocarSusCostos)
{
    elegirProducto();

    ASSERT_EQ(tabla->rowCount(), 3) << "two lines and the blank row";
    EXPECT_EQ(celda(1, "Codigo"), "20010001");
    EXPECT_EQ(celda(1, "Insumo"), "HARINA");
    EXPECT_EQ(celda(1, "Cantidad"), "0,5");
    // 0.5 × 8000 = 4000, with the point as thousands separator; the estimate below is 2 × 400 =
    // 800.
    EXPECT_EQ(celda(1, "Costo Calculado"), "4.000");
    EXPECT_EQ(celda(2, "Costo Estimado"), "800");
    EXPECT_EQ(celda(3, "Insumo"), "");
    EXPECT_EQ(etiqueta("lblTotalReceta"), "4.600");
    EXPECT_EQ(etiqueta("lblTotalCostoEstimado"), "5.300");
    EXPECT_EQ(etiqueta("LabelMedida"), "Medida: 1 Unidad");
    EXPECT_EQ(etiqueta("Lbl1"), "PAN DE QUESO");
    EXPECT_THAT(costosGuardados(), ElementsAre("999", "888")) << "only a save writes the costs";
}

TEST_F(frmRzTest, ElPropioProductoOUnInsumoDeOtraFilaSeRechazan)
{
    elegirProducto();
    for (const auto &[codigo, nombre] :
         {std::pair{"30010001", "PAN DE QUESO"}, std::pair{"20010001", "HARINA"}}) {
        // Row 3 is the blank one. Touching it first makes it the row that the chosen supply would
        // fill.
        tocar(3, "Insumo");
        dialogos->expectMessage(Kind::Information);

        elegirInsumo(codigo, nombre);

        ASSERT_EQ(dialogos->shown().size(), 1u) << codigo;
        EXPECT_EQ(dialogos->shown().first().text, "El insumo ya fue registrado");
        EXPECT_EQ(dialogos->shown().first().title, "Donde Pepe");
        EXPECT_EQ(celda(3, "Codigo"), "");
        EXPECT_EQ(celda(3, "Insumo"), "");
        // A rejected supply must not go on to ask for a quantity.
        EXPECT_FALSE(pivote->isVisible());
        // Without this the second pass would count two messages and fail the size check.
        dialogos->clear();
    }
}

TEST_F(frmRzTest, UnaLineaNuevaSeCostea_YGrabarGuardaRecetaYTotales)
{
    elegirProducto();
    tocar(3, "Insumo");

    elegirInsumo("20010003", "HUEVO");

    EXPECT_EQ(celda(3, "Medida"), "Unidad") << "a supply without a unit";
    EXPECT_TRUE(pivote->isVisible());
    // Saving is withheld while the quantity of the new line is pending; the button returns once it
    // is confirmed.
    EXPECT_FALSE(control<QWidget>(&form, "bntGrabar")->isVisible());

    escribirCantidad("3");

    EXPECT_EQ(celda(3, "Cantidad"), "3");
    // 3 × 500 = 1500 calculated and 3 × 600 = 1800 estimated.
    EXPECT_EQ(celda(3, "Costo Calculado"), "1.500");
    EXPECT_EQ(celda(3, "Costo Estimado"), "1.800");
    ASSERT_EQ(tabla->rowCount(), 4) << "a blank row follows the new line";
    EXPECT_EQ(celda(4, "Cantidad"), "0");
    // The new line adds to both totals: 4600 + 1500 = 6100 and 5300 + 1800 = 7100.
    EXPECT_EQ(etiqueta("lblTotalReceta"), "6.100");
    EXPECT_EQ(etiqueta("lblTotalCostoEstimado"), "7.100");
    // The totals on screen have changed, yet the product keeps its stored costs until the save
    // below.
    EXPECT_THAT(costosGuardados(), ElementsAre("999", "888"));
    EXPECT_TRUE(control<QWidget>(&form, "bntGrabar")->isVisible());

    pulsar(&form, "bntGrabar");

    // Row 4, still blank, must not reach the table.
    EXPECT_THAT(lineasGuardadas(), ElementsAre("20010001 0.5", "20010002 2", "20010003 3"));
    EXPECT_THAT(costosGuardados(), ElementsAre("6100", "7100"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES WHERE Estado = 'Rzs'"), 3);
    EXPECT_FALSE(tabla->isVisible()) << "the window is reset";
    EXPECT_EQ(etiqueta("Lbl1"), "<==   Registre el Nombre del Producto");
}

TEST_F(frmRzTest, UnaCantidadCeroNoHaceNada)
{
    elegirProducto();
    tocar(3, "Insumo");
    elegirInsumo("20010003", "HUEVO");

    escribirCantidad("0");

    EXPECT_EQ(celda(3, "Cantidad"), "");
    EXPECT_EQ(tabla->rowCount(), 3);
    EXPECT_EQ(etiqueta("lblTotalReceta"), "4.600");

    // Nor does a click elsewhere take it.
    pivote->Text("0");
    // Touching another cell confirms a pending quantity, as the next test shows with 4, but a zero
    // is dropped and the box closes.
    tocar(1, "Medida");
    EXPECT_EQ(celda(3, "Cantidad"), "");
    EXPECT_FALSE(pivote->isVisible());
}

TEST_F(frmRzTest, UnaCantidadConfirmadaConUnClicTambienCosteaLaFila)
{
    elegirProducto();
    tocar(2, "Cantidad");
    ASSERT_TRUE(pivote->isVisible());
    pivote->Text("4");

    // No Return is sent: leaving for another cell is what confirms the 4.
    tocar(1, "Medida");

    EXPECT_EQ(celda(2, "Cantidad"), "4");
    // QUESO goes from 2 to 4, so 4 × 300 = 1200, and with the 4000 of HARINA the total is 5200.
    EXPECT_EQ(celda(2, "Costo Calculado"), "1.200");
    EXPECT_EQ(etiqueta("lblTotalReceta"), "5.200") << "what a save would store";
}

TEST_F(frmRzTest, SinLineasGrabarBorraLaRecetaYGuardaTotalesCero)
{
    elegirProducto();
    // Row 1 is touched both times because the second line moves up once the first is gone.
    for (int i = 0; i < 2; ++i) {
        // The answer has to be queued before the touch, since the question is asked while the
        // touch is handled.
        dialogos->answerQuestion(true);
        tocar(1, "Eliminar");
    }
    EXPECT_EQ(dialogos->shown().first().text, "Esta seguro de Borrar este registro?\n20010001\n\n");
    EXPECT_EQ(dialogos->shown().first().title, "Eliminar Registro");
    EXPECT_EQ(etiqueta("lblTotalReceta"), "0");

    pulsar(&form, "bntGrabar");

    // An empty recipe is a valid save: the old lines go and both costs become 0 instead of keeping
    // 999 and 888.
    EXPECT_TRUE(lineasGuardadas().isEmpty());
    EXPECT_THAT(costosGuardados(), ElementsAre("0", "0"));
}

TEST_F(frmRzTest, UnaGrabacionFallidaNoDejaNiRecetaNiCostos)
{
    elegirProducto();
    tocar(3, "Insumo");
    elegirInsumo("20010003", "HUEVO");
    escribirCantidad("3");
    // The failure is set on the costs, not on the lines, so finding the old lines intact
    // afterwards shows that the two writes stand or fall together.
    fallaLaTabla("INSUMOS", "UPDATE");
    dialogos->expectMessage(Kind::Plain);

    pulsar(&form, "bntGrabar");

    EXPECT_THAT(lineasGuardadas(), ElementsAre("20010001 0.5", "20010002 2"));
    EXPECT_THAT(costosGuardados(), ElementsAre("999", "888"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    EXPECT_TRUE(tabla->isVisible()) << "the window keeps what was typed";
    EXPECT_EQ(celda(3, "Insumo"), "HUEVO");
}

TEST_F(frmRzTest, ExportarTodasEscribeCadaLineaEnUnLibro)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath("recetas.xlsx");
    QStringList abiertos;
    // This is a reference to hooks the form shares, so a copy is kept to put back.
    frmRz::Enlaces &e = frmRz::Enlaces::actuales();
    const frmRz::Enlaces antes = e;
    e.elegirArchivo = [&](QWidget *) { return ruta; };
    e.abrirArchivo = [&](const QString &r) { abiertos << r; };

    pulsar(&form, "BtnExportar");
    // Restored before the checks: a failed ASSERT leaves the test at once, and the hooks capture
    // local variables that would then be gone.
    e = antes;

    EXPECT_THAT(abiertos, ElementsAre(ruta));
    LectorXlsx libro(ruta);
    ASSERT_TRUE(libro.abierto());
    EXPECT_EQ(libro.celda("A6"), "LISTA RECETAS");
    // Compared in lower case, so the heading's capitals don't matter.
    EXPECT_EQ(libro.celda("A7").toLower(), "idproducto");
    EXPECT_EQ(libro.celda("A8"), "30010001");
    EXPECT_EQ(libro.celda("A9"), "30010001");
    // Data starts in row 8 and the recipe has two lines, so row 10 must be empty.
    EXPECT_EQ(libro.celda("A10"), "");
}

TEST_F(frmRzTest, SinArchivoNoSeExportaNada)
{
    frmRz::Enlaces &e = frmRz::Enlaces::actuales();
    const frmRz::Enlaces antes = e;
    bool abierto = false;
    // An empty path is what the form receives when no file is chosen.
    e.elegirArchivo = [](QWidget *) { return QString(); };
    e.abrirArchivo = [&](const QString &) { abierto = true; };

    pulsar(&form, "BtnExportar");
    e = antes;

    EXPECT_FALSE(abierto);
}

} // namespace
