/*
 * Runs one set of typed tests over both xcKeypad and xcKeypadMax, then checks the size of each in
 * a plain test. The fixture finds keys by object name, the tests click them, and a lambda
 * connected to KeyPress collects the values raised.
 */
#include "controls/xcKeypad.h"
#include "controls/xcKeypadMax.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so no key press carries over. The tests need
// this-> because the base class depends on the template parameter.
template <typename Keypad> class KeypadTest : public ::testing::Test {
protected:
    QPushButton *tecla(const char *nombre)
    {
        // Gives null when no child has that name, so the tests assert on the result before using
        // it.
        return keypad.template findChild<QPushButton *>(QString::fromLatin1(nombre));
    }
    Keypad keypad;
};

using Keypads = ::testing::Types<xcKeypad, xcKeypadMax>;
TYPED_TEST_SUITE(KeypadTest, Keypads);

} // namespace

TYPED_TEST(KeypadTest, KeysRaiseTheirValue)
{
    QVariantList spy;
    QObject::connect(&this->keypad, &xcKeypad::KeyPress, [&spy](const QVariant &v) { spy << v; });

    for (const char *nombre : {"cmdNum_7", "cmdDot", "cmdNum_5", "cmdBack", "cmdSign"}) {
        ASSERT_NE(this->tecla(nombre), nullptr) << nombre;
        this->tecla(nombre)->click();
    }

    ASSERT_EQ(spy.size(), 5);
    const QVariant v0 = spy.at(0);
    // QVariant equality converts between numeric types, so the type is checked apart from the
    // value.
    EXPECT_EQ(v0.typeId(), QMetaType::Int);
    EXPECT_EQ(v0.toInt(), 7);
    EXPECT_EQ(spy.at(1), QVariant(QStringLiteral(",")));
    EXPECT_EQ(spy.at(2), QVariant(5));
    EXPECT_EQ(spy.at(3), QVariant(QStringLiteral("Clear")));
    EXPECT_EQ(spy.at(4), QVariant(QStringLiteral("Sign")));
}

TYPED_TEST(KeypadTest, DigitKeysCarryTheirIndexAndCaption)
{
    QVariantList spy;
    QObject::connect(&this->keypad, &xcKeypad::KeyPress, [&spy](const QVariant &v) { spy << v; });

    for (int n = 0; n <= 9; ++n) {
        QPushButton *t = this->tecla(qPrintable(QStringLiteral("cmdNum_%1").arg(n)));
        ASSERT_NE(t, nullptr) << n;
        EXPECT_EQ(t->text(), QString::number(n));
        t->click();
    }

    ASSERT_EQ(spy.size(), 10);
    for (int n = 0; n <= 9; ++n) {
        EXPECT_EQ(spy.at(n), QVariant(n));
    }
    EXPECT_EQ(this->tecla("cmdDot")->text(), QStringLiteral(","));
    EXPECT_EQ(this->tecla("cmdBack")->text(), QStringLiteral("C"));
    EXPECT_EQ(this->tecla("cmdSign")->text(), QStringLiteral("Enter"));
}

TYPED_TEST(KeypadTest, EveryKeyFitsInTheKeypadAndTakesAFinger)
{
    // Shown first because a Qt layout settles the geometry of its children when the widget is
    // shown.
    this->keypad.show();

    const QList<QPushButton *> teclas = this->keypad.template findChildren<QPushButton *>();

    // Ten digits plus cmdDot, cmdBack and cmdSign.
    EXPECT_EQ(teclas.size(), 13);
    for (QPushButton *t : teclas) {
        EXPECT_TRUE(this->keypad.rect().contains(t->geometry())) << t->objectName().toStdString();
        EXPECT_GE(t->height(), 48) << t->objectName().toStdString();
        // A key that took the focus would pull it away from the field being typed in.
        EXPECT_EQ(t->focusPolicy(), Qt::NoFocus) << t->objectName().toStdString();
    }
}

TEST(xcKeypadMax, IsCreatedAt5800By6600Twips)
{
    xcKeypadMax keypad;

    // At 15 twips to the pixel (1440 per inch at 96 dpi), 5800 / 15 = 386.67 rounds to 387 and
    // 6600 / 15 is 440.
    EXPECT_EQ(keypad.size(), QSize(387, 440));
}

TEST(xcKeypad, IsCreated2500TwipsWide)
{
    xcKeypad keypad;

    // 2500 / 15 = 166.67, rounded up to 167.
    EXPECT_EQ(keypad.width(), 167);
}
