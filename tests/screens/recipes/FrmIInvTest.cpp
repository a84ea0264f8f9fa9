/*
 * Exercises the stock count window: choosing a list, typing counts with the keyboard, saving them
 * and assigning supplies to lists. The fixture prepares the user, lists, supplies and a fake
 * printer before it builds the form, and destroys the form before the base fixture is torn down.
 * Counts typed on 15 March are filed under the 14th, so a sale made on the 15th has to be added
 * back to what was counted. Saving writes movements, closes the window and may print; a failed
 * save leaves the window and its text as they were.
 */
#include "screens/recipes/FrmIInv.h"

#include "PruebaBodega.h"

#include "stock/SaldoVivo.h"

#include "controls/modTabla.h"

#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsFuncion.h"
#include "data/clsUsuario.h"

#include "platform/Printers.h"

#include "support/FakePrinters.h"
#include "support/ui/CapturaPantalla.h"
#include "support/ui/TocarPantalla.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Lists 1 COCINA and 3 BAR. In COCINA: HARINA (closed at 10, counted on 2024-03-10), the class
// row ARINAS (parent ending in 0000), SAL (counted 2024-02-01, over a month ago) and AZUCAR
// (already counted for 2024-03-14). RON is in BAR. The receipt printer "Caja".
class FrmIInvTest : public PruebaBodega {
protected:
    // The form is built last, on the heap, so that the user, the lists and the printer are already
    // set when its constructor runs.
    void SetUp() override
    {
        PruebaBodega::SetUp();
        clsUsuario u;
        u.setNombre(QStringLiteral("BODEGA"));
        u.acceso().setFunciones({{true, 0, QString(), QStringLiteral("Consultar Inconsistencias"),
                                  QStringLiteral("P")}});
        setUsuarioActual(u);
        // Clears existing list names, so the combo offers just the two inserted next.
        ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE LIKE 'Inventario%'");
        // The gap between 1 and 3 is deliberate: BAR is the second entry but has number 3, so
        // mixing up position and number makes a test fail.
        ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Inventario1', "
                             "'COCINA'), ('Inventario3', 'BAR')");
        ConexionBD().comando(
            "INSERT INTO INSUMOS (Codigo, Nombre, Inventario, Medida, Cantidad, Padre, UInvF, "
            "UInvC, CantKal) VALUES "
            "('20010001', 'HARINA', 1, 'Kilo', 1, '20010001', '2024-03-10', 10, 10), "
            "('20010002', 'ARINAS', 1, 'Kilo', 1, '20010000', '2024-03-10', 0, 0), "
            "('20010003', 'SAL', 1, 'Kilo', 1, '20010003', '2024-02-01', 2, 4), "
            "('20010004', 'AZUCAR', 1, 'Kilo', 1, '20010004', '2024-03-14', 6, 6), "
            "('20010005', 'RON', 3, 'Botella', 1, '20010005', '2024-03-10', 1, 1)");
        ConexionBD().comando("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, Cantidad) "
                             "VALUES ('20010001', 'HARINA', 'Registro Inventario', '2024-03-10', "
                             "10)");
        cfg().cfgImprimirFacturaEn = QStringLiteral("Caja");
        // Stands in for real printers and keeps what is sent to "Caja", so a test can read the
        // documents back.
        impresoras = std::make_shared<FakePrinters>(base->carpeta() + "/impresoras",
                                                    QStringList{"Caja"}, "Caja");
        platform::Printers::install(impresoras);
        form = std::make_unique<FrmIInv>();
        form->show();
        combo = control<QComboBox>(form.get(), "cmbCategorias");
        grilla = control<QTableWidget>(form.get(), "mshTablaRegistro");
        editor = control<QLineEdit>(form.get(), "txtPivote");
    }
    // The form goes first, while the database and other support set up by the base fixture still
    // exist.
    void TearDown() override
    {
        form.reset();
        PruebaBodega::TearDown();
    }
    // findText gives -1 for a name that is not in the combo, which would clear the selection, so
    // nombre has to match the description exactly.
    void verLista(const QString &nombre)
    {
        combo->setCurrentIndex(combo->findText(nombre));
        pulsar(form.get(), "ButtonFiltro");
    }
    // Sends the key press straight to the editor and returns once it is handled, so focus plays no
    // part and the result can be checked on the next line.
    void tecla(int codigo, const QString &texto = {})
    {
        QKeyEvent e(QEvent::KeyPress, codigo, Qt::NoModifier, texto);
        QApplication::sendEvent(editor, &e);
    }
    QString celda(int fila, int columna) const { return modTabla::Texto(grilla, fila, columna); }
    // celda() counts the header as row 0, but QTableWidget::item does not, hence fila - 1. The
    // cell's item must exist, since it is dereferenced unchecked.
    QColor fondo(int fila) const { return grilla->item(fila - 1, 1)->background().color(); }

    std::shared_ptr<FakePrinters> impresoras;
    std::unique_ptr<FrmIInv> form;
    QComboBox *combo = nullptr;
    QTableWidget *grilla = nullptr;
    QLineEdit *editor = nullptr;
};

TEST_F(FrmIInvTest, SinListaElegidaSeAvisaYNoHayQueGuardar)
{
    EXPECT_EQ(combo->currentText(), "Seleccione uno");
    // Saving is offered once a list is on screen; before that the button stays hidden.
    EXPECT_FALSE(control<QWidget>(form.get(), "ButtonGrabar")->isVisible());
    dialogos->expectMessage(Kind::Error);

    pulsar(form.get(), "ButtonFiltro");

    EXPECT_THAT(dialogos->texts(), ElementsAre("Seleccione una categoria de invantario"));
    EXPECT_FALSE(control<QWidget>(form.get(), "ButtonGrabar")->isVisible());
}

TEST_F(FrmIInvTest, LaListaSeEligePorSuNumeroConSusColores)
{
    verLista("BAR");
    ASSERT_EQ(modTabla::Filas(grilla), 2);
    EXPECT_EQ(celda(1, FrmIInv::Producto), "RON") << "list 3, not the second list";

    verLista("COCINA");

    // The header and four supplies; the class row ARINAS is listed too, RON is not.
    ASSERT_EQ(modTabla::Filas(grilla), 5);
    EXPECT_EQ(celda(4, FrmIInv::Producto), "AZUCAR");
    EXPECT_EQ(celda(4, FrmIInv::Fecha), "14/03/2024");
    EXPECT_EQ(fondo(4), QColor(255, 128, 128)) << "counted for the day";
    EXPECT_EQ(fondo(3), QColor(255, 255, 0)) << "counted over a month ago";
    EXPECT_TRUE(control<QWidget>(form.get(), "ButtonGrabar")->isVisible());
}

TEST_F(FrmIInvTest, LasFlechasYEnterRecorrenLasFilasSaltandoLasClases)
{
    verLista("COCINA");
    // Touching a row places the editor on it; the keys sent below go to that editor.
    tocar::celda(grilla, 0, FrmIInv::Producto);
    ASSERT_TRUE(editor->isVisible());

    editor->setText(QStringLiteral(","));
    tecla(Qt::Key_Return);
    EXPECT_EQ(celda(1, FrmIInv::RegistroInventario), "") << "a lone comma is no count";
    // The rejected comma left the editor on the same row, so this 7 still lands on HARINA.
    editor->setText(QStringLiteral("7"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(celda(1, FrmIInv::RegistroInventario), "7");
    // Storing a count also changes the row's date, from 10/03/2024 to the day the count is filed
    // under.
    EXPECT_EQ(celda(1, FrmIInv::Fecha), "14/03/2024");
    // currentRow() starts at 0 without the header, so 1 is ARINAS, which celda() calls row 2.
    EXPECT_EQ(grilla->currentRow(), 1) << "Enter goes to the very next row, class or not";

    tecla(Qt::Key_Down);
    EXPECT_EQ(grilla->currentRow(), 2) << "Down without text";
    tecla(Qt::Key_Up);
    EXPECT_EQ(grilla->currentRow(), 0) << "Up passes over the class row ARINAS";
    EXPECT_EQ(editor->text(), "7") << "the editor shows the row's count";
    tecla(Qt::Key_Down);
    EXPECT_EQ(grilla->currentRow(), 1) << "with text Down stores it and goes to the very next row";
    // Typed on the class row ARINAS; going up must discard it, whereas Down or Enter would act on
    // the text.
    editor->setText(QStringLiteral("3"));
    tecla(Qt::Key_Up);
    EXPECT_EQ(grilla->currentRow(), 0);
    EXPECT_EQ(celda(2, FrmIInv::RegistroInventario), "") << "Up drops what was typed";
}

TEST_F(FrmIInvTest, GuardarRegistraLoContadoYPreguntaSiImprime)
{
    verLista("COCINA");
    tocar::celda(grilla, 0, FrmIInv::Producto);
    editor->setText(QStringLiteral("7"));
    tecla(Qt::Key_Return);
    // The answer is queued before the press because the question is asked during the save.
    dialogos->answerQuestion(true);

    pulsar(form.get(), "ButtonGrabar");

    // HARINA closed at 10 and 7 were counted, so 3 are missing; the shortage is stored as a
    // positive quantity.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinv WHERE Concepto = 'Faltante' AND Cantidad = 3 "
                     "AND Fecha = '2024-03-14'"),
              1);
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(impresoras->documents("Caja").size(), 2) << "the sheet, then the differences";
    EXPECT_THAT(impresoras->documents("Caja").at(0).toStdString(),
                HasSubstr("\nHARINA                      7      Kilo\n"));
    EXPECT_THAT(impresoras->documents("Caja").at(1).toStdString(), HasSubstr("\nFALTANTE\n"));
}

// The screen says under which day the counts go before anything is saved; counted after a sale
// of the day, the count is what the books of today show afterwards.
TEST_F(FrmIInvTest, DiceLaFechaDelConteoYLoContadoTrasUnaVentaEsElSaldoDeHoy)
{
    EXPECT_THAT(control<QLabel>(form.get(), "lblFechaConteo")->text().toStdString(),
                HasSubstr("Los conteos quedan con fecha 14/03/2024, el cierre del día anterior."));
    // A sale of 2 on the 15th, after the close the count is filed under.
    ConexionBD().comando("INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, "
                         "Fecha, Concepto, Estado) VALUES ('20010001', 'HARINA', -2, 0, '5', "
                         "'2024-03-15', 'Ventas', 'Pendiente')");
    verLista("COCINA");
    tocar::celda(grilla, 0, FrmIInv::Producto);
    editor->setText(QStringLiteral("7"));
    tecla(Qt::Key_Return);
    dialogos->answerQuestion(false);
    captura::pantalla(QStringLiteral("conteo dice su fecha"));

    pulsar(form.get(), "ButtonGrabar");

    // The 7 counted today plus the 2 sold since the close make 9 at the end of the 14th.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinv WHERE Concepto = 'Registro Inventario' AND "
                     "Codigo = '20010001' AND Cantidad = 9 AND Fecha = '2024-03-14'"),
              1);
    // Against the earlier 10, the 9 leave a shortage of 1, not 3: the 2 sold are not missing.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinv WHERE Concepto = 'Faltante' AND Cantidad = 1 "
                     "AND Fecha = '2024-03-14'"),
              1);
    // A recipe expansion that yields no ingredients; the sale above is of HARINA itself, so none
    // is needed.
    const ExplosionReceta nada = [](const QString &, bool) { return QList<FichaInsumo>{}; };
    // Starts at a value the check cannot accept, so a result without HARINA fails too.
    double saldo = -1;
    for (const SaldoVivo::Linea &l : SaldoVivo::Calcular(1, nada)) {
        if (l.insumo.Codigo == QStringLiteral("20010001")) {
            saldo = l.saldo;
        }
    }
    // Going forward again, 9 at the close minus the 2 sold gives the 7 that were counted.
    EXPECT_EQ(saldo, 7);
}

TEST_F(FrmIInvTest, UnGuardadoQueFallaDejaLaVentanaConLoTecleado)
{
    verLista("COCINA");
    tocar::celda(grilla, 0, FrmIInv::Producto);
    editor->setText(QStringLiteral("7"));
    tecla(Qt::Key_Return);
    // The failure is set up after the count is typed, so it strikes during the save and not while
    // the list loads.
    fallaLaTabla("movinv", "INSERT");
    // Two messages are expected during the failed save; the check below looks at the last one.
    dialogos->expectMessage(Kind::Plain);
    dialogos->expectMessage(Kind::Error);

    pulsar(form.get(), "ButtonGrabar");

    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(celda(1, FrmIInv::RegistroInventario), "7");
    EXPECT_EQ(dialogos->texts().last(), "No se guardo el inventario: fallo el registro de HARINA");
}

TEST_F(FrmIInvTest, LaAsignacionGuardaElNumeroDeLaListaDeCadaColumna)
{
    pulsar(form.get(), "ButtonConfiguracion");
    auto *asignacion = control<QTableWidget>(form.get(), "mshTablaAsignacionLista");
    ASSERT_TRUE(asignacion->isVisible());
    QStringList titulos;
    // The last column is left out of the title check.
    for (int c = 0; c < asignacion->columnCount() - 1; ++c) {
        titulos << modTabla::TextoEncabezado(c, asignacion);
    }
    EXPECT_THAT(titulos, ElementsAre("CODIGO", "NOMBRE", "NINGUNO", "COCINA", "BAR"));
    EXPECT_EQ(modTabla::Texto(asignacion, 1, 3), "XXX") << "HARINA in COCINA";
    EXPECT_FALSE(control<QWidget>(form.get(), "ButtonImprimir")->isVisible());

    // There is no save step here: touching a list's column writes the assignment at once and moves
    // the mark.
    tocar::celda(asignacion, 0, 4);

    // The column at index 4 stores 3, the number of BAR, and not its place among the lists.
    EXPECT_EQ(contar("SELECT Inventario FROM INSUMOS WHERE Codigo = '20010001'"), 3);
    EXPECT_EQ(modTabla::Texto(asignacion, 1, 3), "");
    EXPECT_EQ(modTabla::Texto(asignacion, 1, 4), "XXX");

    // The NINGUNO column stores 0, which takes the supply out of the lists.
    tocar::celda(asignacion, 0, 2);
    EXPECT_EQ(contar("SELECT Inventario FROM INSUMOS WHERE Codigo = '20010001'"), 0);
}

} // namespace
