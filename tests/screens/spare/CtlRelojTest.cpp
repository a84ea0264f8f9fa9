/*
 * Tests two small controls: a clock that writes the time into a text box on each tick, and an
 * option box that lays out its own parts. The clock tests don't wait for real seconds: the
 * program's time is fixed and the timer event is sent by hand, so the caption changes only when
 * segundo is called on a running clock.
 */
#include "screens/spare/CtlReloj.h"
#include "screens/spare/TextOptionTouch.h"

#include "RatonPrueba.h"

#include "platform/Clock.h"

#include "support/TextoLegible.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTimerEvent>

#include <gmock/gmock.h>

namespace {

class CtlRelojTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(21, 7, 9)));
        reloj.show();
        timer = reloj.findChild<QTimer *>(QStringLiteral("Timer1"));
        ASSERT_NE(timer, nullptr);
    }
    // The fixed time belongs to the program, not to this fixture, and would otherwise carry over
    // to later tests.
    void TearDown() override { platform::Clock::clearFixed(); }

    // One tick of the clock's timer, if it is running.
    void segundo()
    {
        // A stopped timer gives no ticks, so sending one anyway would hide whether CambiarEstado
        // really stops it.
        if (!timer->isActive()) {
            return;
        }
        // QTimer emits its timeout when it receives an event with its own id, so the slot runs at
        // once.
        QTimerEvent tic(timer->timerId());
        QCoreApplication::sendEvent(timer, &tic);
    }

    CtlReloj reloj;
    QTimer *timer = nullptr;
};

TEST_F(CtlRelojTest, ShowsTheProgramsTimeEverySecond)
{
    // Until the first tick the box holds a fixed text and not the time.
    EXPECT_EQ(reloj.Caption(), QStringLiteral("Hora actual"));
    EXPECT_EQ(timer->interval(), 1000);

    segundo();

    EXPECT_EQ(reloj.Caption(), QStringLiteral("21:07:09"));
    EXPECT_TRUE(reloj.estado());
}

TEST_F(CtlRelojTest, CambiarEstadoStopsAndRestartsTheClock)
{
    segundo();
    reloj.CambiarEstado();
    // The time moves on while the clock is stopped, so a caption that still updated would show
    // 21:07:10.
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(21, 7, 10)));
    segundo();
    EXPECT_FALSE(reloj.estado());
    EXPECT_EQ(reloj.Caption(), QStringLiteral("21:07:09")) << "a stopped clock keeps its text";

    reloj.CambiarEstado();
    segundo();

    EXPECT_TRUE(reloj.estado());
    EXPECT_EQ(reloj.Caption(), QStringLiteral("21:07:10"));
}

TEST_F(CtlRelojTest, TheStateIsStoredAndLoadedUnderOneNameAndGovernsTheTimer)
{
    reloj.CambiarEstado();
    QVariantMap almacen;
    reloj.WriteProperties(almacen);
    CtlReloj otro;

    // The new clock gets its stopped state from the map alone, and its timer must stop along with
    // the flag.
    otro.ReadProperties(almacen);

    EXPECT_EQ(almacen.value("Estado"), QVariant(false));
    EXPECT_TRUE(almacen.contains("fColor"));
    EXPECT_TRUE(almacen.contains("bColor"));
    EXPECT_TRUE(almacen.contains("Font"));
    EXPECT_FALSE(otro.estado());
    EXPECT_FALSE(otro.findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
    otro.CambiarEstado();
    EXPECT_TRUE(otro.estado());
    otro.ReadProperties({});
    EXPECT_TRUE(otro.estado()) << "running when nothing was stored";
}

TEST_F(CtlRelojTest, ColoursAndClicks)
{
    int clics = 0;
    QObject::connect(&reloj, &CtlReloj::ClickPersonal, [&clics] { ++clics; });
    reloj.setColor(Qt::blue);
    reloj.setBColor(Qt::yellow);

    // The press goes to the inner text box, and the control has to pass it on as its own signal.
    raton::presionar(reloj.findChild<QLineEdit *>(QStringLiteral("TxtHora")), {5, 5});

    EXPECT_EQ(reloj.Color(), QColor(Qt::blue));
    EXPECT_EQ(reloj.BColor(), QColor(Qt::yellow));
    EXPECT_EQ(clics, 1);
}

TEST(TextOptionTouchTest, LaysOutThePictureAtTheRightAndShrinksToTheBox)
{
    TextOptionTouch control;
    control.resize(283, 300);

    control.PosicionarComponentes();

    // The picture starts at 251 and leaves 32 of the 283 pixels to its right; the text fills the
    // 251 before it.
    EXPECT_EQ(control.findChild<QLabel *>(QStringLiteral("Image1"))->x(), 251);
    EXPECT_EQ(control.findChild<QLineEdit *>(QStringLiteral("Text1"))->geometry(),
              QRect(0, 0, 251, 25));
    EXPECT_EQ(control.height(), 25);
}

TEST(TextOptionTouchTest, AShownPanelKeepsTheHeight)
{
    TextOptionTouch control;
    control.resize(283, 300);
    // The control itself is never shown, so this only marks the panel as not hidden; that is
    // enough for the layout to keep the full height.
    control.findChild<QWidget *>(QStringLiteral("xcKeypad"))->show();

    control.PosicionarComponentes();

    EXPECT_EQ(control.height(), 300);
}

} // namespace
