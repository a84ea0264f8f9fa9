/*
 * Presses the keys of the on-screen keyboard by object name and collects the text that each press
 * sends. Shift and caps lock are followed through three views that need not agree: the property,
 * the checked look of the keys and the stored state. Some tests therefore check the property and
 * the look separately.
 */
#include "screens/spare/xcKeyboard.h"

#include "support/TextoLegible.h"

#include <QPushButton>

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class xcKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The signal hands over a reference to its string, so the text is copied into the list at
        // once.
        QObject::connect(&teclado, &xcKeyboard::Keyboard,
                         [this](QString &tecla) { enviadas << tecla; });
        teclado.show();
    }
    QPushButton *tecla(const QString &nombre)
    {
        auto *b = teclado.findChild<QPushButton *>(nombre);
        EXPECT_NE(b, nullptr) << nombre.toStdString();
        return b;
    }
    void tocar(const QString &nombre) { tecla(nombre)->click(); }

    xcKeyboard teclado;
    QStringList enviadas;
};

TEST_F(xcKeyboardTest, EveryKeySendsItsText)
{
    // The letter keys are numbered by the alphabet, 1 for a, 17 for q and 26 for z, and not by
    // their place on the keyboard. Backspace and Enter send the codes "BS" and "CR".
    for (const char *n :
         {"cmdNumeric_1", "cmdNumeric_0", "cmdAlpha_1", "cmdAlpha_26", "cmdAlpha_17", "cmdSpace",
          "cmdBackSpace", "cmdEnter", "cmdComma", "cmdDot", "cmdHyphen", "cmdApost"}) {
        tocar(QString::fromLatin1(n));
    }

    EXPECT_THAT(enviadas,
                ElementsAre("1", "0", "a", "z", "q", " ", "BS", "CR", ",", ".", "-", "'"));
    // The caption of a key is separate from what it sends: this one shows a symbol and sends "BS".
    EXPECT_EQ(tecla("cmdBackSpace")->text(), QStringLiteral("⌫"));
}

TEST_F(xcKeyboardTest, ShiftGivesOneCapitalAndCapsWithShiftGivesLowerCase)
{
    // Shift lasts for one letter, so the two presses give "B" and "b". Caps lock stays on and
    // gives "C"; Shift on top of it reverses the case once, giving "c".
    tocar("cmdShift_0");
    tocar("cmdAlpha_2");
    tocar("cmdAlpha_2");
    tocar("cmdCapsLock");
    tocar("cmdAlpha_3");
    tocar("cmdShift_1");
    tocar("cmdAlpha_3");

    EXPECT_THAT(enviadas, ElementsAre("B", "b", "C", "c"));
    EXPECT_FALSE(teclado.Shift());
    EXPECT_FALSE(tecla("cmdShift_0")->isChecked());
    EXPECT_FALSE(tecla("cmdShift_1")->isChecked());
    EXPECT_TRUE(teclado.CapsLock());
    EXPECT_TRUE(tecla("cmdCapsLock")->isChecked());
}

TEST_F(xcKeyboardTest, ShiftTwiceLeavesItOffWithBothLightsOff)
{
    tocar("cmdShift_0");
    // Pressing one Shift key lights both, so either of them can switch it off again.
    EXPECT_TRUE(tecla("cmdShift_1")->isChecked());

    tocar("cmdShift_1");

    EXPECT_FALSE(teclado.Shift());
    EXPECT_FALSE(tecla("cmdShift_0")->isChecked());
    EXPECT_FALSE(tecla("cmdShift_1")->isChecked());
    EXPECT_TRUE(enviadas.isEmpty());
}

TEST_F(xcKeyboardTest, AStoredStateComesBackWithoutTouchingTheLights)
{
    QVariantMap almacen;
    teclado.setCapsLock(true);
    teclado.setNumLock(true);
    teclado.WriteProperties(almacen);
    xcKeyboard otro;

    // Reading restores the values only: caps lock is on afterwards although its key is not shown
    // as pressed.
    otro.ReadProperties(almacen);

    EXPECT_EQ(almacen.value("CapsLock"), QVariant(true));
    EXPECT_EQ(almacen.value("Shift"), QVariant(false));
    EXPECT_TRUE(otro.CapsLock());
    EXPECT_TRUE(otro.NumLock());
    EXPECT_FALSE(otro.findChild<QPushButton *>("cmdCapsLock")->isChecked());
    EXPECT_EQ(otro.property("CapsLock"), QVariant(true));
}

TEST_F(xcKeyboardTest, WritesMarkTheChangedPropertyForTheHost)
{
    QStringList cambiadas;
    QObject::connect(&teclado, &xcKeyboard::PropertyChanged,
                     [&cambiadas](const QString &n) { cambiadas << n; });

    teclado.setCapsLock(true);
    // Writing the value that is already there announces nothing, hence a single "CapsLock" in the
    // list.
    teclado.setCapsLock(true);
    tocar("cmdShift_0");

    EXPECT_THAT(cambiadas, ElementsAre("CapsLock", "Shift"));
}

TEST_F(xcKeyboardTest, KeysAreFingerSizedAtTheDesignedSize)
{
    teclado.resize(teclado.sizeHint());

    EXPECT_GE(tecla("cmdAlpha_1")->height(), 48);
    EXPECT_GE(tecla("cmdAlpha_1")->width(), 48);
    // Enter begins in the row of Q and ends in the row of A, so it spans two rows; one pixel is
    // allowed for the rounding of the layout.
    EXPECT_NEAR(tecla("cmdEnter")->geometry().bottom(), tecla("cmdAlpha_1")->geometry().bottom(), 1)
        << "Enter reaches down into the row of A";
    EXPECT_EQ(tecla("cmdEnter")->y(), tecla("cmdAlpha_17")->y());
    EXPECT_LE(teclado.width(), 1024);
}

} // namespace
