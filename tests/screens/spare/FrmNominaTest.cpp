/*
 * Tests the payroll grid: it lists the staff from table PW by name and takes figures typed
 * straight into its cells. SetUp adds three people before it creates the form, so that they are in
 * the list it loads. Keys are sent to the grid as single press and release events, and the form
 * decides for each one whether to add it, erase, or move on.
 */
#include "screens/spare/FrmNomina.h"

#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QTableWidget>

#include <gmock/gmock.h>

namespace {

class FrmNominaTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // Neither in alphabetical order nor in the same case, so the sorting test can't pass by
        // insertion order.
        for (const char *nombre : {"zoila", "Beto", "ana"}) {
            // One number serves as both ids and grows from 501, which keeps the rows distinct.
            ++codigo;
            ASSERT_GE(ConexionBD().comando(
                          "INSERT INTO PW (IdTercero, Nombre, IdEmpleado) VALUES (?, ?, ?)",
                          {codigo, QString::fromLatin1(nombre), codigo}),
                      0);
        }
        forma = std::make_unique<FrmNomina>();
        forma->show();
        grilla = forma->findChild<QTableWidget *>(QStringLiteral("MSFlexGrid1"));
        ASSERT_NE(grilla, nullptr);
    }

    QStringList nombres() const
    {
        QStringList n;
        for (int f = 0; f < grilla->rowCount(); ++f) {
            n << grilla->item(f, 0)->text();
        }
        return n;
    }
    void tecla(int key, const QString &texto = {})
    {
        QKeyEvent p(QEvent::KeyPress, key, Qt::NoModifier, texto);
        QApplication::sendEvent(grilla, &p);
        QKeyEvent s(QEvent::KeyRelease, key, Qt::NoModifier, texto);
        QApplication::sendEvent(grilla, &s);
    }
    void teclear(const QString &texto)
    {
        for (const QChar c : texto) {
            // Qt names letter keys by their capital, so "x" is sent as the X key with the text
            // "x"; digits and signs use their own code.
            tecla(c.isLetter() ? c.toUpper().unicode() : c.unicode(), QString(c));
        }
    }

    int codigo = 500;
    std::unique_ptr<FrmNomina> forma;
    QTableWidget *grilla = nullptr;
};

TEST_F(FrmNominaTest, ListsTheStaffSortedUnderTheEightHeadings)
{
    QStringList encabezados;
    for (int c = 0; c < grilla->columnCount(); ++c) {
        encabezados << grilla->horizontalHeaderItem(c)->text();
    }

    EXPECT_EQ(forma->windowTitle(), QStringLiteral("Liquidacion de Nomina"));
    EXPECT_THAT(encabezados,
                ::testing::ElementsAre(" Nombre", " Dias", " Honorarios", " Propinas",
                                       " Comisiones", " Extras", " Multas", " Seguro"));
    const QStringList n = nombres();
    // Case must not count: a plain comparison of character codes would put "Beto" before "ana".
    EXPECT_LT(n.indexOf("ana"), n.indexOf("Beto"));
    EXPECT_LT(n.indexOf("Beto"), n.indexOf("zoila"));
    EXPECT_TRUE(n.contains("ADMINISTRADOR"));
}

TEST_F(FrmNominaTest, CellsTakeOnlyWhatKeepsThemANumber)
{
    // In Colombian Spanish the comma is the decimal sign, so "12,5" is a number; the x and the
    // final minus sign are refused.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Colombia));
    grilla->setCurrentCell(0, 1);

    teclear(QStringLiteral("12x,5-"));

    // The default locale is shared by the whole process, so it is put back before the check.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(grilla->item(0, 1)->text(), QStringLiteral("12,5"));
}

TEST_F(FrmNominaTest, EnterMovesOnBackspaceAndDeleteErase)
{
    grilla->setCurrentCell(0, 1);
    teclear(QStringLiteral("30"));

    tecla(Qt::Key_Backspace);
    EXPECT_EQ(grilla->item(0, 1)->text(), QStringLiteral("3"));
    tecla(Qt::Key_Return);
    // Return moves one column to the right, from 1 to 2, in the same row.
    EXPECT_EQ(grilla->currentColumn(), 2);
    tecla(Qt::Key_Backspace);
    EXPECT_EQ(grilla->item(0, 2)->text(), QString()) << "an empty cell stays empty";
    teclear(QStringLiteral("7"));
    tecla(Qt::Key_Delete);
    // Delete empties the current cell and leaves the 3 in the one before it.
    EXPECT_EQ(grilla->item(0, 2)->text(), QString());
    EXPECT_EQ(grilla->item(0, 1)->text(), QStringLiteral("3"));
}

TEST_F(FrmNominaTest, FiguresTypedStayWhenTheFormIsShownAgain)
{
    grilla->setCurrentCell(0, 3);
    teclear(QStringLiteral("5"));

    // Showing the form again triggers its show handling a second time, which must not reload the
    // grid over the figures.
    forma->hide();
    forma->show();

    EXPECT_EQ(grilla->item(0, 3)->text(), QStringLiteral("5"));
}

} // namespace
