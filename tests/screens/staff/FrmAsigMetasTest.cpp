/*
 * Drives the goals screen as a user does, touching a day, typing an amount and saving, and
 * compares the grid's text with the rows left in Program. The base fixture supplies the database;
 * a test may change the settings before abrir, which builds the window and finds its grid and
 * editor. Then escribir and grabar act on those, and metas reads the result back from the table,
 * not from the screen.
 */
#include "screens/staff/FrmAsigMetas.h"

#include "controls/BtnGeneral.h"
#include "controls/TextValidador.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"
#include "support/ui/EstiloEstacion.h"
#include "support/ui/CapturaPantalla.h"
#include "support/ui/MedidaTactil.h"
#include "support/ui/TocarPantalla.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gmock/gmock.h>

#include <memory>

namespace {

// The goals screen around Friday 2024-03-15, with a goal of 100 on the 12th.
class FrmAsigMetasTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = "2024-03-15";
        ASSERT_EQ(ConexionBD().comando("INSERT INTO Program (Fecha, Nombre, Comision) VALUES "
                                       "('2024-03-12', 'Meta Asignada', 100)"),
                  1);
    }
    // Call it before celda, escribir and grabar: pantalla, grilla and editor are null until then.
    // The grid and the editor belong to the window, so they last only as long as pantalla.
    void abrir()
    {
        pantalla = std::make_unique<FrmAsigMetas>();
        pantalla->show();
        grilla = pantalla->findChild<QTableWidget *>("msgMetas");
        editor = pantalla->findChild<TextValidador *>("txtMeta");
    }
    QString celda(int fila, int columna) const { return grilla->item(fila, columna)->text(); }
    // Touches a day and types a goal, then Enter.
    void escribir(int fila, const QString &texto)
    {
        // The touch on the date column brings up the editor; its old text is cleared so that the
        // new digits are not appended to it.
        tocar::celda(grilla, fila, 0);
        ASSERT_TRUE(editor->isVisible());
        editor->cajaTexto()->clear();
        tocar::teclear(editor->cajaTexto(), texto);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(editor->cajaTexto(), &enter);
    }
    void grabar()
    {
        pantalla->findChild<BtnGeneral *>("ButtonGrabar")->findChild<QPushButton *>()->click();
    }
    static QStringList metas()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query("SELECT Fecha, Comision FROM Program WHERE Nombre = "
                                          "'Meta Asignada' ORDER BY Fecha");
        for (; !rs.eof(); rs.MoveNext()) {
            // left(10) keeps the yyyy-mm-dd part, should the column come with a time.
            r << rs.texto("Fecha").left(10) + "=" + QString::number(rs.numero("Comision"), 'f', 2);
        }
        return r;
    }

    std::unique_ptr<FrmAsigMetas> pantalla;
    QTableWidget *grilla = nullptr;
    TextValidador *editor = nullptr;
};

TEST_F(FrmAsigMetasTest, LosDiasConSusMetasYLaMetaEscritaSeGuardaAlGrabar)
{
    abrir();

    EXPECT_EQ(pantalla->windowTitle(), "Asigancion Metas");
    // Nineteen days, from five before the working date to thirteen after it, so row n is March 10
    // + n: row 2 is the 12th, the day with the stored goal of 100.
    ASSERT_EQ(grilla->rowCount(), 19);
    EXPECT_EQ(celda(0, 0), "10/03/2024");
    EXPECT_EQ(celda(0, 2), "Domingo");
    EXPECT_EQ(celda(18, 0), "28/03/2024");
    EXPECT_EQ(celda(1, 1), "Sin Asignar");
    EXPECT_EQ(celda(2, 1), "100");
    EXPECT_FALSE(editor->isVisible());

    escribir(1, "1500000");
    EXPECT_EQ(celda(1, 1), "1.500.000");
    EXPECT_FALSE(editor->isVisible());
    // Releasing Delete over a touched goal blanks its cell; the save then skips it, so the stored
    // 100 survives.
    tocar::celda(grilla, 2, 1);
    QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(grilla, &suelta);
    EXPECT_EQ(celda(2, 1), "");
    grabar();

    EXPECT_FALSE(pantalla->isVisible());
    EXPECT_EQ(metas(), (QStringList{"2024-03-11=1500000.00", "2024-03-12=100.00"}))
        << "an emptied goal and the days left \"Sin Asignar\" write nothing";
}

TEST_F(FrmAsigMetasTest, ConDecimalesLaMetaLosConservaYCerrarLaVentanaTambienGraba)
{
    // Set before the window is built, as the stored 100 must already read 100,00 on opening.
    cfg().cfgFacturacionDecimales = true;
    abrir();
    EXPECT_EQ(celda(2, 1), "100,00");

    escribir(3, "1500,50");
    EXPECT_EQ(celda(3, 1), "1.500,50");
    pantalla->close();

    EXPECT_EQ(metas(), (QStringList{"2024-03-12=100.00", "2024-03-13=1500.50"}));
}

TEST_F(FrmAsigMetasTest, UnaMetaQueNoSePuedeGuardarDejaLaVentanaAbiertaConLoEscrito)
{
    abrir();
    escribir(4, "2000");
    // The first save must fail and keep the typed 2.000; once the table is repaired, a second
    // press stores it without retyping.
    fallaLaTabla("Program", "INSERT");
    dialogos->expectMessage(MessagePresenter::Kind::Plain);

    grabar();

    EXPECT_TRUE(pantalla->isVisible());
    EXPECT_EQ(celda(4, 1), "2.000");
    reparaLasTablas();
    grabar();
    EXPECT_FALSE(pantalla->isVisible());
    EXPECT_EQ(metas(), (QStringList{"2024-03-12=100.00", "2024-03-14=2000.00"}));
}

// The days as the manager sees them, one being typed: the window fits a screen of 1024 x 768
// and a finger hits the save button.
TEST_F(FrmAsigMetasTest, LaVentanaCabeEnLaPantallaYSeTocaConElDedo)
{
    const EstiloEstacion aspecto;
    abrir();

    escribir(5, "2500000");
    // A second day is touched so that the picture and the measures are taken with the editor open
    // again.
    tocar::celda(grilla, 6, 0);

    captura::pantalla(QStringLiteral("metas"));
    EXPECT_THAT(medida::faltas(pantalla.get()), ::testing::IsEmpty());
    QStringList bajas;
    for (int i = 0; i < grilla->rowCount(); ++i) {
        if (grilla->rowHeight(i) < EstiloTactil::kMinimo) {
            bajas << celda(i, 0) + QStringLiteral(" mide ") + QString::number(grilla->rowHeight(i));
        }
    }
    EXPECT_THAT(bajas, ::testing::IsEmpty()) << "a day is touched to type its goal";
}

} // namespace
