/*
 * Exercises the dialog that lists raw materials with their costs and lets the estimated cost be
 * edited in place. The fixture seeds supplies, purchases and one recipe, shows the dialog and
 * keeps pointers to its grid and to the editor that floats over the cell. Tests touch a row, type,
 * confirm with Enter, and then compare the stored costs with the grid text and the row being
 * edited. A confirmed value is saved at once and moves the editor down; a rejected one leaves
 * everything as it was.
 */
#include "screens/recipes/dlgCostoEstimado.h"

#include "PruebaBodega.h"

#include "controls/FlexGridReport.h"
#include "controls/TextValidador.h"

#include "data/clsConnAdmin.h"

#include "support/ui/TocarPantalla.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// Bought: HARINA (average 9000, last 10000, estimated 8500) and SAL (300 both, estimated 250).
// PAN is made of HARINA and never bought: it is no raw material and is not listed.
class dlgCostoEstimadoTest : public PruebaBodega {
protected:
    // The dialog is a member, so it is constructed before this runs; the rows seeded here can
    // reach it only when show() loads them.
    void SetUp() override
    {
        PruebaBodega::SetUp();
        cfg().cfgFacturacionDecimales = false;
        ConexionBD().comando(
            "INSERT INTO INSUMOS (Codigo, Nombre, Medida, Categoria, CostoEstimado) VALUES "
            "('20010001', 'HARINA', 'Kilo', 'Materia Prima', 8500), "
            "('20010002', 'SAL', 'Kilo', 'Materia Prima', 250), "
            "('30010001', 'PAN', 'Unidad', 'Producto Terminado', 4000)");
        // HARINA's average is (80000 + 100000) / (10 + 10) = 9000 and its last purchase 100000 /
        // 10 = 10000, so the two columns differ. SAL has a single purchase, 600 / 2 = 300, for
        // both.
        ConexionBD().comando(
            "INSERT INTO CONGEN (NombreProducto, CodigoAB, concepto, cantidad, Valor, ImpVr, "
            "fecha) VALUES ('HARINA', '20010001', 'Compras y Gastos', 10, 80000, 0, '2024-02-10'), "
            "('HARINA', '20010001', 'Compras y Gastos', 10, 100000, 0, '2024-03-10'), "
            "('SAL', '20010002', 'Compras y Gastos', 2, 600, 0, '2024-03-10')");
        ConexionBD().comando("INSERT INTO RZS (IdProducto, Producto, IdInsumo, Insumo, Cantidad, "
                             "Medida, Tipo) VALUES ('30010001', 'PAN', '20010001', 'HARINA', 0.5, "
                             "'Kilo', 'FIJO')");
        form.show();
        grilla = control<FlexGridReport>(&form, "fgrListaCostos");
        editor = grilla->findChild<TextValidador *>("txtPivote");
    }
    // fila counts the header as row 0, as TextMatrix does; the table view starts at the first
    // supply, hence the - 1.
    void tocarFila(int fila)
    {
        tocar::celda(grilla->findChild<QTableView *>("TablaConsulta"), fila - 1, 1);
    }
    // The box is cleared first because it may already hold a cost. Enter goes through sendEvent,
    // which returns once the key is handled, so the result can be checked right away.
    void escribir(const QString &texto)
    {
        editor->cajaTexto()->clear();
        tocar::teclear(editor->cajaTexto(), texto);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(editor->cajaTexto(), &enter);
    }
    // Ordered by code: HARINA, SAL, PAN. PAN is included to show that an unlisted product keeps
    // its 4000.
    static QStringList estimados()
    {
        QStringList r;
        for (Recordset rs = ConexionBD().Query("SELECT CostoEstimado FROM INSUMOS ORDER BY Codigo");
             !rs.eof(); rs.MoveNext()) {
            r << QString::number(rs.numero("CostoEstimado"));
        }
        return r;
    }

    dlgCostoEstimado form;
    FlexGridReport *grilla = nullptr;
    TextValidador *editor = nullptr;
};

TEST_F(dlgCostoEstimadoTest, ListaSoloLasMateriasPrimasConSusCostos)
{
    ASSERT_EQ(grilla->rows(), 3);
    QStringList vistas;
    for (int f = 0; f < grilla->rows(); ++f) {
        QStringList c;
        for (int col = 0; col < 5; ++col) {
            c << grilla->TextMatrix(f, col);
        }
        vistas << c.join("|");
    }
    EXPECT_THAT(vistas,
                ElementsAre("Codigo|Nombre|Costo UEPS|Costo Promedio|Costo estimado",
                            "20010001|HARINA|10.000|9.000|8.500", "20010002|SAL|300|300|250"));
    EXPECT_EQ(form.windowTitle(), "Lista Costo de venta");
}

// Follows the editor down the list: row 1 is saved and the editor goes to row 2; saving row 2, the
// last, hides it.
TEST_F(dlgCostoEstimadoTest, CadaCostoSeGuardaAlConfirmarloYElEditorBaja)
{
    tocarFila(1);
    ASSERT_TRUE(editor->isVisible());

    escribir("9500");

    EXPECT_THAT(estimados(), ElementsAre("9500", "250", "4000"));
    // A loaded cost reads "8.500" with its thousands mark, but an edited cell keeps what was typed
    // until the list is loaded again.
    EXPECT_EQ(grilla->TextMatrix(1, "Costo estimado"), "9500") << "the typed text stays";
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(grilla->FilaEdicion(), 2);

    escribir("27.5");

    EXPECT_THAT(estimados(), ElementsAre("9500", "27.5", "4000")) << "\".\" is the comma";
    EXPECT_FALSE(editor->isVisible()) << "no row follows the last";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 0);
}

// The cell shows "8.500", and confirming it untouched must still store 8500. Reading that dot as a
// decimal mark, as in the typed "27.5", would store 8.5.
TEST_F(dlgCostoEstimadoTest, UnaCeldaSinTocarGuardaElMismoCosto)
{
    tocarFila(1);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");

    QApplication::sendEvent(editor->cajaTexto(), &enter);

    EXPECT_THAT(estimados(), ElementsAre("8500", "250", "4000"));
    EXPECT_EQ(grilla->FilaEdicion(), 2);
}

struct TextoRechazado {
    const char *nombre;
    const char *texto;
};

class CostoRechazado : public dlgCostoEstimadoTest,
                       public ::testing::WithParamInterface<TextoRechazado> {};

// Neither text holds a digit, so there is no cost to save: the database, the cell and the edited
// row stay unchanged and the operator can type again.
TEST_P(CostoRechazado, NoSeGuardaYElEditorSigueEnLaFila)
{
    tocarFila(1);

    escribir(GetParam().texto);

    EXPECT_THAT(estimados(), ElementsAre("8500", "250", "4000"));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(grilla->FilaEdicion(), 1);
    EXPECT_EQ(grilla->TextMatrix(1, "Costo estimado"), "8.500");
}

INSTANTIATE_TEST_SUITE_P(Textos, CostoRechazado,
                         ::testing::Values(TextoRechazado{"Vacio", ""},
                                           TextoRechazado{"SoloComa", ","}),
                         [](const auto &i) { return std::string(i.param.nombre); });

// The signal passes a title by reference, but the name is checked on the grid's NombreArchivo,
// which the handler sets.
TEST_F(dlgCostoEstimadoTest, LaExportacionSeLlamaListaDeCostos)
{
    QString titulo;

    emit grilla->BeforeExport(titulo);

    EXPECT_EQ(grilla->NombreArchivo, "Lista de costos");
}

} // namespace
