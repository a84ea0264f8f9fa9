/*
 * Checks a button that is drawn onto a plain label: Init paints the label's pixmap with a copy of
 * the form behind it, an outline and a caption, and from then on presses on the label redraw and
 * shift it. The tests read single pixels of that pixmap and the label's position, before and after
 * mouse events.
 */
#include "screens/spare/ClassBotones.h"

#include "RatonPrueba.h"

#include "support/TextoLegible.h"

#include <QLabel>
#include <QPainter>

#include <gmock/gmock.h>

namespace {

// A form whose background is green: the button must show it inside its outline.
class Forma : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::green); }
};

class ClassBotonesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        forma.resize(300, 200);
        caja = new QLabel(&forma);
        caja->setGeometry(40, 30, 120, 60);
        forma.show();
        boton.Init(caja, QStringLiteral("Aceptar"), Qt::black, 12, Qt::white, Qt::blue, Qt::red);
    }
    // Coordinates are local to the box, so its 120 × 60 pixels end at (119, 59).
    QColor pixel(int x, int y) const { return caja->pixmap().toImage().pixelColor(x, y); }

    Forma forma;
    QLabel *caja = nullptr;
    ClassBotones boton;
};

TEST_F(ClassBotonesTest, TheBoxShowsTheFormsBackgroundInsideAnOutline)
{
    EXPECT_EQ(pixel(0, 0), QColor(Qt::blue));
    EXPECT_EQ(pixel(119, 59), QColor(Qt::blue));
    EXPECT_EQ(pixel(5, 5), QColor(Qt::green)) << "an outline: the copied background shows";
}

TEST_F(ClassBotonesTest, APressNudgesTheBoxAndTheReleasePutsItBackExactly)
{
    raton::presionar(caja, {10, 10});
    // The box moves 2 right and 1 down from (40, 30), and its outline turns from blue to red.
    EXPECT_EQ(caja->pos(), QPoint(42, 31));
    EXPECT_EQ(pixel(0, 0), QColor(Qt::red));

    raton::soltar(caja, {10, 10});

    EXPECT_EQ(caja->pos(), QPoint(40, 30));
    EXPECT_EQ(pixel(0, 0), QColor(Qt::blue));
}

TEST_F(ClassBotonesTest, ASecondInitChangesNothing)
{
    QLabel otra(&forma);
    otra.setGeometry(200, 30, 60, 60);

    boton.Init(&otra, QStringLiteral("Otro"), Qt::black, 12, Qt::white, Qt::yellow, Qt::red);
    raton::presionar(&otra, {5, 5});

    // No pixmap means that the second label was never painted, and the press above didn't shift
    // it.
    EXPECT_TRUE(otra.pixmap().isNull());
    EXPECT_EQ(otra.pos(), QPoint(200, 30));
    EXPECT_EQ(pixel(0, 0), QColor(Qt::blue));
}

} // namespace
