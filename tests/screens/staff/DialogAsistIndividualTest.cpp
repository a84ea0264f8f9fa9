/*
 * Checks one employee's attendance dialog with a fixed clock, a current user and rows in Program.
 * The clock picks the month to open, MSFlexGrid3 lists the user's shifts in it, and the MatCal
 * labels form a calendar that marks the scheduled days. Tapping Label1 or Label3 changes the
 * month, and tapping a day fills MSFlexGrid1 with everyone scheduled on it. The clock, the user
 * and the rows have to be in place before abrir builds the dialog.
 */
#include "screens/staff/DialogAsistIndividual.h"

#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "platform/Clock.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"
#include "support/ui/TocarPantalla.h"

#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>

#include <gmock/gmock.h>

#include <memory>

namespace {

// Turns each grid row into one text with bars between cells. A cell without an item reads the same
// as an empty one, and the column titles are not included.
QStringList filas(const QTableWidget *g)
{
    QStringList r;
    for (int f = 0; f < g->rowCount(); ++f) {
        QStringList celdas;
        for (int c = 0; c < g->columnCount(); ++c) {
            celdas << (g->item(f, c) ? g->item(f, c)->text() : QString());
        }
        r << celdas.join('|');
    }
    return r;
}

// MESERO O'UNO looks at their attendance on Friday 2024-03-15 (the station's calendar date).
class DialogAsistIndividualTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        platform::Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(10, 0, 0)));
        clsUsuario u;
        // The apostrophe in the name would break any SQL text that pasted it in unescaped, so
        // every query by user is tested with it.
        u.setNombre("MESERO O'UNO");
        setUsuarioActual(u);
        // Besides one plain shift, the rows hold a shift past midnight, one without an exit, the
        // same month a year earlier, another employee on a shared day and a leap day. Each one
        // catches a different mistake in the filter or in the hours.
        fila("2024-03-04", "MESERO O'UNO", "17:45:00", "02:10:00", "MESERO");
        fila("2024-03-13", "MESERO O'UNO", "05:30:00", "13:45:00", "MESERO");
        fila("2024-03-14", "MESERO O'UNO", "08:00:00", QVariant(), "MESERO");
        fila("2023-03-20", "MESERO O'UNO", "08:00:00", "09:00:00", "MESERO");
        fila("2024-03-13", "ANA", "08:00:00", "17:30:00", "CAJERA");
        fila("2024-02-29", "MESERO O'UNO", "18:00:00", "03:15:00", "MESERO");
    }
    // Entrada and salida are QVariant so that an empty one stores NULL, which is how a shift
    // without an exit is written.
    static void fila(const char *fecha, const QString &nombre, const QVariant &entrada,
                     const QVariant &salida, const char *funcion)
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO Program (Fecha, Nombre, Entrada, Salida, "
                                       "Funcion, Accesos) VALUES (?, ?, ?, ?, ?, 1)",
                                       {QString::fromLatin1(fecha), nombre, entrada, salida,
                                        QString::fromLatin1(funcion)}),
                  1);
    }
    // Kept apart from SetUp so that a test can move the clock first, as the calendar test does.
    void abrir()
    {
        dialogo = std::make_unique<DialogAsistIndividual>();
        dialogo->show();
    }
    // The number is the day of the month. MatCal_0 exists too and stays hidden, so a loop over the
    // labels must not take it for a day.
    QLabel *dia(int i) const
    {
        return dialogo->findChild<QLabel *>(QStringLiteral("MatCal_%1").arg(i));
    }
    QTableWidget *grilla(const char *nombre) const
    {
        return dialogo->findChild<QTableWidget *>(QString::fromLatin1(nombre));
    }
    void tocarEtiqueta(const char *nombre)
    {
        auto *l = dialogo->findChild<QLabel *>(QString::fromLatin1(nombre));
        tocar::en(l, l->rect().center());
    }

    std::unique_ptr<DialogAsistIndividual> dialogo;
};

TEST_F(DialogAsistIndividualTest, ElMesDelAnoMostradoConElTiempoTrabajado)
{
    abrir();

    EXPECT_EQ(dialogo->findChild<QGroupBox *>("Frame1")->title(), "Marzo   2024");
    // The first shift ends the next day: 6:15 up to midnight plus 2:10 gives 8:25. Without an exit
    // there is nothing to subtract, so the hours show as dashes.
    EXPECT_EQ(filas(grilla("MSFlexGrid3")),
              (QStringList{"04/03/2024|17:45:00|02:10:00|8:25", "13/03/2024|05:30:00|13:45:00|8:15",
                           "14/03/2024|08:00:00||---"}))
        << "March of 2023 is not this month";
    EXPECT_EQ(dialogo->findChild<QLabel *>("lblNombre")->text(), "Asistencia MESERO O'UNO\nMarzo");
    const QColor verdeOscuro(0, 192, 0);
    // The 4th has a row for this user and the 20th has none, so only the first takes the green
    // text.
    EXPECT_EQ(dia(4)->palette().color(QPalette::WindowText), verdeOscuro);
    EXPECT_NE(dia(20)->palette().color(QPalette::WindowText), verdeOscuro);
}

TEST_F(DialogAsistIndividualTest, ElCalendarioEmpiezaEnLunesConElDomingoGrisSobreElVerdeDeHoy)
{
    // Replaces the fixture's Friday with Sunday the 17th, so that today and Sunday compete for the
    // same background.
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 17), QTime(10, 0, 0)));
    abrir();

    // March 2024 begins on a Friday: the 1st in the fifth column, the 3rd a Sunday.
    EXPECT_EQ(dia(3)->palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_EQ(dia(17)->palette().color(QPalette::Window), QColor(128, 128, 128))
        << "Sunday wins over today's green";
    EXPECT_GT(dia(4)->x(), 0);
    EXPECT_LT(dia(4)->x(), dia(1)->x()) << "Monday the 4th opens the second week";
    // The 4th and the 11th are both Mondays, so an equal x shows that the weeks line up in
    // columns.
    EXPECT_EQ(dia(4)->x(), dia(11)->x());
    EXPECT_TRUE(dia(31)->isVisible());
    EXPECT_FALSE(dia(0)->isVisible());
}

TEST_F(DialogAsistIndividualTest, LasFlechasCambianDeMesYUnDiaMuestraQuienEstaProgramado)
{
    abrir();

    // Label1 goes back a month and Label3 forward. The taps run March, February, March, April and
    // end in March again, where the rows for the day taps are.
    tocarEtiqueta("Label1");
    EXPECT_EQ(dialogo->findChild<QGroupBox *>("Frame1")->title(), "Febrero   2024");
    EXPECT_TRUE(dia(29)->isVisible()) << "a leap February";
    EXPECT_FALSE(dia(30)->isVisible());
    // 18:00 to midnight is 6:00, plus 3:15 after it, which makes 9:15. The shift counts for the
    // day it began, so it stays in February.
    EXPECT_EQ(filas(grilla("MSFlexGrid3")), (QStringList{"29/02/2024|18:00:00|03:15:00|9:15"}));
    tocarEtiqueta("Label3");
    tocarEtiqueta("Label3");
    EXPECT_EQ(dialogo->findChild<QGroupBox *>("Frame1")->title(), "Abril   2024");
    tocarEtiqueta("Label1");

    tocar::en(dia(13), dia(13)->rect().center());
    // The day's list is not limited to the current user, and the order of the names is left open.
    EXPECT_THAT(filas(grilla("MSFlexGrid1")),
                ::testing::UnorderedElementsAre("ANA|CAJERA", "MESERO O'UNO|MESERO"));
    // Tapped after a day with two people, so the empty grid also proves that the former rows were
    // removed.
    tocar::en(dia(20), dia(20)->rect().center());
    EXPECT_TRUE(filas(grilla("MSFlexGrid1")).isEmpty()) << "nobody scheduled on the 20th";
    EXPECT_EQ(dialogo->findChild<QLabel *>("Label4")->text(),
              "Los dias en verde son los  programados para :  MESERO O'UNO");
}

} // namespace
