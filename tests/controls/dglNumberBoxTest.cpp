/*
 * Tests the number box with its on-screen keypad and with a physical keyboard: the initial value,
 * decimal entry, the limit, and the ways of leaving without a number. The fixture shows the real
 * box through open(), which does not block, so keys are pressed from the test body and resultado()
 * is read afterwards. The error message for a refused number goes to a ScriptedPresenter, which
 * must be told to expect it before the key that triggers it is pressed. TearDown then fails the
 * test if an expected message never came.
 */
#include "controls/dglNumberBox.h"

#include "data/ModuleMsg.h"

#include "support/ScriptedPresenter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The number box under test is shown for real; the boxes it asks the dialog module for (the
// limit message) go to a script.
class dglNumberBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialogos = std::make_shared<ScriptedPresenter>();
        ModuleMsg::setPresenter(dialogos);
    }
    void TearDown() override
    {
        EXPECT_EQ(dialogos->pending(), 0) << "dialogs scripted but never shown";
    }

    // `inicial` is the number shown on opening, and a `limite` of 0 means that the caller sets no
    // limit. The box is a member, so a test may open it several times.
    void abrir(double inicial, double limite)
    {
        box.cargar(QStringLiteral("Numero de personas"), QStringLiteral("Mesa 5"), inicial, 0,
                   limite);
        box.open();
    }
    // Keypad keys by name: "2", "5", ",", "C", "Enter".
    void pulsar(std::initializer_list<const char *> teclas)
    {
        for (const char *t : teclas) {
            const QString k = QString::fromLatin1(t);
            // Digits fall through to the last case, so "2" becomes cmdNum_2; the other keys have
            // names of their own.
            const QString nombre = k == QLatin1String(",")       ? QStringLiteral("cmdDot")
                                   : k == QLatin1String("C")     ? QStringLiteral("cmdBack")
                                   : k == QLatin1String("Enter") ? QStringLiteral("cmdSign")
                                                                 : QStringLiteral("cmdNum_") + k;
            auto *tecla = box.findChild<QPushButton *>(nombre);
            // Leaves only this helper; the remaining keys are not pressed, but the calling test
            // goes on.
            ASSERT_NE(tecla, nullptr) << t;
            tecla->click();
        }
    }
    // Keys typed on the physical keyboard into txtCantidad.
    void teclear(const QString &texto)
    {
        for (QChar c : texto) {
            // Qt's key codes for digits and letters equal their uppercase character codes, so 'a'
            // is sent as 65, Qt::Key_A. A carriage return needs its own mapping to Key_Return.
            const int key = c == QLatin1Char('\r') ? int(Qt::Key_Return) : c.toUpper().unicode();
            QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            // Delivered straight to the field and handled before the call returns, so it does not
            // depend on the window having the keyboard focus.
            QApplication::sendEvent(txt(), &e);
        }
    }
    QLineEdit *txt() { return box.findChild<QLineEdit *>(QStringLiteral("txtCantidad")); }

    std::shared_ptr<ScriptedPresenter> dialogos;
    dglNumberBox box;
};

} // namespace

TEST_F(dglNumberBoxTest, OpensWithTheInitialValueSelected)
{
    abrir(1, 0);

    EXPECT_EQ(txt()->text(), QStringLiteral("1"));
    // The whole value is selected, which is why the first key replaces it instead of adding to it.
    EXPECT_EQ(txt()->selectedText(), QStringLiteral("1"));
    EXPECT_EQ(box.findChild<QLabel *>(QStringLiteral("lblCaption"))->text(),
              QStringLiteral("Numero de personas"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Mesa 5"));
    EXPECT_EQ(box.findChild<QWidget *>(QStringLiteral("xcKCantidad"))->metaObject()->className(),
              std::string("xcKeypadMax"));
}

TEST_F(dglNumberBoxTest, KeypadEntriesGiveTheirNumber)
{
    struct Caso {
        double inicial;
        std::vector<const char *> teclas;
        double resultado;
    };
    // The last case starts at 7: C clears it and the keys build "0,75". The second shows the
    // replacement of the selection: 1 followed by 2 and 5 gives 25, not 125.
    const Caso casos[] = {
        {1, {"Enter"}, 1},            // right after opening: the initial value
        {1, {"2", "5", "Enter"}, 25}, // the first key replaces the selection
        {1, {"2", ",", "5", "Enter"}, 2.5},
        {3.5, {"Enter"}, 3.5},
        {7, {"C", "0", ",", "7", "5", "Enter"}, 0.75},
    };
    for (const Caso &c : casos) {
        // The same box is reopened for each case, so a text or result left from the previous one
        // would show up here.
        abrir(c.inicial, 0);

        for (const char *t : c.teclas) {
            pulsar({t});
        }

        EXPECT_FALSE(box.isVisible());
        // Stops the test before the dereference below when there is no number.
        ASSERT_TRUE(box.resultado().has_value());
        EXPECT_DOUBLE_EQ(*box.resultado(), c.resultado);
    }
}

TEST_F(dglNumberBoxTest, ANumberAboveTheLimitIsRefusedAndTheBoxStaysOpen)
{
    dialogos->expectMessage(MessagePresenter::Kind::Error);
    abrir(1, 20);

    pulsar({"2", "5", "Enter"});

    EXPECT_TRUE(box.isVisible());
    // The refused text stays in the field, so the user can correct it.
    EXPECT_EQ(txt()->text(), QStringLiteral("25"));
    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().at(0).text, QStringLiteral("El numero ingresado no es valido"));
    EXPECT_EQ(dialogos->shown().at(0).title, QStringLiteral("Error"));

    // C clears the 25, and 20 is accepted: the limit itself is allowed, only numbers above it are
    // refused.
    pulsar({"C", "2", "0", "Enter"});

    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.resultado(), std::optional<double>(20));
}

TEST_F(dglNumberBoxTest, KeyboardEnterOverTheLimitIsRefusedToo)
{
    dialogos->expectMessage(MessagePresenter::Kind::Error);
    abrir(1, 20);

    // The 2 replaces the selected 1, so the field holds 21, one above the limit, when Enter
    // arrives.
    teclear(QStringLiteral("21\r"));

    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(dialogos->texts(), QStringList{QStringLiteral("El numero ingresado no es valido")});
    box.reject();
}

// With no limit of its own, the box still takes no number beyond what an amount can hold: a
// quantity of 10^15 would make a line no invoice can carry.
TEST_F(dglNumberBoxTest, WithoutALimitANumberBeyondAnyAmountIsRefused)
{
    dialogos->expectMessage(MessagePresenter::Kind::Error);
    abrir(1, 0);

    teclear(QStringLiteral("1000000000000000\r"));

    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(dialogos->texts(), QStringList{QStringLiteral("El numero ingresado no es valido")});
    // 10^14 is still accepted, while the 10^15 typed before was refused. The text is set directly,
    // replacing the refused one, and the Enter key then submits it.
    txt()->setText(QStringLiteral("100000000000000"));
    teclear(QStringLiteral("\r"));
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.resultado(), std::optional<double>(100000000000000));
}

TEST_F(dglNumberBoxTest, ClosingOrCancellingGivesNoNumber)
{
    struct Caso {
        const char *como;
        std::vector<const char *> teclas;
    };
    // Closing gives no number whatever the field holds: empty, a valid 25, or the untouched
    // initial 1.
    const Caso casos[] = {{"close box after C", {"C"}},
                          {"close box with a valid number", {"2", "5"}},
                          {"close box untouched", {}}};
    for (const Caso &c : casos) {
        abrir(1, 0);
        for (const char *t : c.teclas) {
            pulsar({t});
        }

        box.close();

        EXPECT_FALSE(box.isVisible()) << c.como;
        EXPECT_EQ(box.result(), QDialog::Rejected) << c.como;
        EXPECT_FALSE(box.resultado().has_value()) << c.como;
    }

    // Escape goes to the text field, not to the box, and must still close the box without a
    // number.
    abrir(1, 0);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(txt(), &escape);
    EXPECT_FALSE(box.isVisible());
    EXPECT_FALSE(box.resultado().has_value());
}

TEST_F(dglNumberBoxTest, EnterOnATextThatIsNoNumberKeepsTheBoxOpen)
{
    abrir(1, 0);

    pulsar({"C", "Enter"});
    // Saved before the second attempt, so a box that closed on the empty text is noticed
    // separately from one that closed on the lone comma.
    const bool abiertoVacio = box.isVisible();
    pulsar({",", "Enter"});

    EXPECT_TRUE(abiertoVacio);
    EXPECT_TRUE(box.isVisible());
    EXPECT_FALSE(box.resultado().has_value());
    box.reject();
}

TEST_F(dglNumberBoxTest, TypedPointBecomesCommaAndLettersAreDropped)
{
    abrir(1, 0);

    // The 1 replaces the selection, the point is written as a comma, the 5 follows, and the
    // letters a and n leave no trace, which gives "1,5".
    teclear(QStringLiteral("1.5an"));
    const QString escrito = txt()->text();
    teclear(QStringLiteral("\r"));

    EXPECT_EQ(escrito, QStringLiteral("1,5"));
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.resultado(), std::optional<double>(1.5));
}

TEST(dglNumberBox, ReadsAndWritesTheCommaAsDecimalMark)
{
    EXPECT_EQ(dglNumberBox::valorDeTexto(QStringLiteral("2,5")), std::optional<double>(2.5));
    EXPECT_EQ(dglNumberBox::valorDeTexto(QStringLiteral("25")), std::optional<double>(25));
    // Text that is not one complete number gives no value instead of 0, so the caller can tell it
    // from a typed zero.
    EXPECT_EQ(dglNumberBox::valorDeTexto(QString()), std::nullopt);
    EXPECT_EQ(dglNumberBox::valorDeTexto(QStringLiteral(",")), std::nullopt);
    EXPECT_EQ(dglNumberBox::valorDeTexto(QStringLiteral("1,2,3")), std::nullopt);
    EXPECT_EQ(dglNumberBox::valorDeTexto(QStringLiteral("abc")), std::nullopt);
    EXPECT_EQ(dglNumberBox::textoDeValor(2.5), QStringLiteral("2,5"));
    EXPECT_EQ(dglNumberBox::textoDeValor(1), QStringLiteral("1"));
    // NaN has no digits to show, so it is written as 0.
    EXPECT_EQ(dglNumberBox::textoDeValor(std::nan("")), QStringLiteral("0"));
}
