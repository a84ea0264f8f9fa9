/*
 * Presses the keys of the on-screen keyboard by their index and checks the text box. Keys insert
 * at the cursor, 43 deletes backwards, 44 empties the box and 27 accepts; showing the dialog again
 * starts afresh.
 */
#include "controls/DialogTeclado.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class DialogTecladoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        teclado.show();
        QApplication::processEvents();
    }
    void pulsar(int indice) { teclado.Label1(indice)->click(); }

    DialogTeclado teclado;
};

TEST_F(DialogTecladoTest, LasTeclasEscribenEnElCursorPorSuIndice)
{
    EXPECT_TRUE(teclado.TxtTeclado()->text().isEmpty());
    pulsar(42); // A
    pulsar(40); // 0
    pulsar(28); // Ñ
    // The box holds "A0Ñ"; with the cursor after the first letter, the blank goes in there and
    // gives "A 0Ñ".
    teclado.TxtTeclado()->setCursorPosition(1);
    pulsar(26); // blank

    EXPECT_EQ(teclado.TxtTeclado()->text(), QStringLiteral("A 0Ñ"));
    EXPECT_EQ(teclado.Label1(25)->text(), QStringLiteral("Z"));
    EXPECT_EQ(teclado.Label1(31)->text(), QStringLiteral("1"));
}

TEST_F(DialogTecladoTest, RetroQuitaLaUltimaDelTextoSinBlancosFinales)
{
    teclado.TxtTeclado()->setText(QStringLiteral("abc "));

    // The trailing blank goes first and then a letter: "abc " becomes "abc" and then "ab".
    pulsar(43);

    EXPECT_EQ(teclado.TxtTeclado()->text(), QStringLiteral("ab"));
}

TEST_F(DialogTecladoTest, BorrarVaciaYEscondeLasTeclasYEnterCierra)
{
    int enters = 0;
    QObject::connect(teclado.TxtTeclado(), &QLineEdit::returnPressed, [&enters] { ++enters; });
    teclado.TxtTeclado()->setText(QStringLiteral("hola"));

    pulsar(44);
    EXPECT_TRUE(teclado.TxtTeclado()->text().isEmpty());
    EXPECT_FALSE(teclado.Picture1()->isVisible());
    EXPECT_TRUE(teclado.isVisible());

    teclado.TxtTeclado()->setText(QStringLiteral("MESA 4"));
    pulsar(27);
    EXPECT_FALSE(teclado.isVisible());
    EXPECT_EQ(teclado.result(), QDialog::Accepted);
    EXPECT_EQ(teclado.TxtTeclado()->text(), QStringLiteral("MESA 4"));
    // The count covers both keys, 44 and 27.
    EXPECT_EQ(enters, 2);

    teclado.show();
    // The text outlives the closing so that the caller can read it, and is emptied on the next
    // showing.
    EXPECT_TRUE(teclado.TxtTeclado()->text().isEmpty());
    EXPECT_TRUE(teclado.Picture1()->isVisible());
}

} // namespace
