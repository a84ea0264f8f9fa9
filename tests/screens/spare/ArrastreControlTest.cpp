/*
 * Checks the classes that let a control, a window or a painted rectangle be dragged with the
 * mouse. Each test binds an object with Class_Init and then sends press, move and release events
 * through the raton helpers, which give positions local to the widget as it stands at that moment.
 * The object follows the pointer during the move; the limit to the container, when switched on, is
 * applied only at the release. For that reason several tests look at the position before and after
 * the drop.
 */
#include "screens/spare/clsFormDrag.h"
#include "screens/spare/clsFrameDrag.h"
#include "screens/spare/clsImageDrag.h"
#include "screens/spare/clsLabelDrag.h"
#include "screens/spare/clsPicDrag.h"
#include "screens/spare/clsShape.h"

#include "RatonPrueba.h"

#include "support/TextoLegible.h"

#include <QFrame>
#include <QImage>
#include <QLabel>

#include <gmock/gmock.h>

namespace {

// A container of 400 × 300 with a frame of 100 × 50 at (50, 40).
class ArrastreControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        contenedor.resize(400, 300);
        marco = new QFrame(&contenedor);
        marco->setGeometry(50, 40, 100, 50);
        otro = new QFrame(&contenedor);
        otro->setGeometry(300, 200, 20, 20);
        contenedor.show();
        arrastre.Class_Init(marco);
    }
    // A left-button drag from (10, 10) in the frame by (dx, dy).
    void arrastrar(int dx, int dy)
    {
        // The move is given relative to the frame before it shifts. Afterwards the frame has
        // followed the pointer, which is therefore back at (10, 10) in it when the button is
        // released.
        raton::presionar(marco, {10, 10});
        raton::mover(marco, {10 + dx, 10 + dy});
        raton::soltar(marco, {10, 10});
    }

    QWidget contenedor;
    QFrame *marco = nullptr;
    QFrame *otro = nullptr;
    clsFrameDrag arrastre;
};

TEST_F(ArrastreControlTest, TheLeftButtonMovesTheFrameWithThePointer)
{
    raton::presionar(marco, {10, 10});
    EXPECT_TRUE(arrastre.arrastrando());
    raton::mover(marco, {40, 25});

    // The pointer went 30 right and 15 down: (50 + 30, 40 + 15).
    EXPECT_EQ(marco->pos(), QPoint(80, 55));
    raton::soltar(marco, {10, 10});
    EXPECT_FALSE(arrastre.arrastrando());
}

TEST_F(ArrastreControlTest, TheRightButtonAndAMoveWithoutPressDoNothing)
{
    raton::presionar(marco, {10, 10}, Qt::RightButton);
    raton::mover(marco, {40, 25});
    raton::soltar(marco, {40, 25}, Qt::RightButton);
    // raton::mover reports the left button as held, so a frame that stays put shows that a drag
    // needs its own left press first.
    raton::mover(marco, {60, 60});

    EXPECT_EQ(marco->pos(), QPoint(50, 40));
}

TEST_F(ArrastreControlTest, APressBringsTheFrameToTheFront)
{
    raton::presionar(marco, {10, 10});

    // Qt keeps child widgets in stacking order, the last one on top. The other frame was created
    // later and held that place until the press.
    EXPECT_EQ(contenedor.children().last(), marco);
}

// A starting geometry, the distance dragged and the position expected after the drop.
struct CasoLimite {
    const char *nombre;
    QRect marco;
    QPoint paso;
    QPoint final;
};

class LimiteTest : public ArrastreControlTest, public ::testing::WithParamInterface<CasoLimite> {};

TEST_P(LimiteTest, LimitarAreaPullsTheFrameBackIntoItsContainerAtTheDrop)
{
    // The geometry changes after Class_Init has run, so the limit has to work from the frame's
    // current size and place.
    marco->setGeometry(GetParam().marco);
    arrastre.setLimitarArea(true);

    arrastrar(GetParam().paso.x(), GetParam().paso.y());

    EXPECT_EQ(marco->pos(), GetParam().final);
}

// The furthest position is container minus frame: x = 400 − 100 = 300 and y = 300 − 50 = 250.
// PasadoDerecha reaches 50 + 300 = 350 and returns to 300, while JustoAlBorde lands on 300 and
// stays. For a frame wider than the container the right edge decides: 400 − 500 = −100, with its
// left part outside.
INSTANTIATE_TEST_SUITE_P(
    Casos, LimiteTest,
    ::testing::Values(CasoLimite{"PasadoIzquierda", {50, 40, 100, 50}, {-70, 0}, {0, 40}},
                      CasoLimite{"PasadoArriba", {50, 40, 100, 50}, {0, -60}, {50, 0}},
                      CasoLimite{"PasadoDerecha", {50, 40, 100, 50}, {300, 10}, {300, 50}},
                      CasoLimite{"JustoAlBorde", {50, 40, 100, 50}, {250, 0}, {300, 40}},
                      CasoLimite{"PasadoAbajo", {50, 40, 100, 50}, {0, 300}, {50, 250}},
                      CasoLimite{"MasAnchoQueElContenedor", {0, 0, 500, 50}, {10, 0}, {-100, 0}},
                      CasoLimite{"Dentro", {50, 40, 100, 50}, {20, 20}, {70, 60}}),
    [](const ::testing::TestParamInfo<CasoLimite> &info) { return info.param.nombre; });

TEST_F(ArrastreControlTest, WithoutLimitarAreaTheFrameStaysWhereItWasDropped)
{
    arrastrar(-70, 0);

    EXPECT_EQ(marco->pos(), QPoint(-20, 40));
}

TEST_F(ArrastreControlTest, ASecondClassInitLeavesTheFirstFrameBound)
{
    // A binding is made once; the second call must neither replace the first frame nor make the
    // other one draggable as well.
    arrastre.Class_Init(otro);
    raton::presionar(otro, {5, 5});
    raton::mover(otro, {25, 5});

    EXPECT_EQ(arrastre.mFrame(), marco);
    EXPECT_EQ(otro->pos(), QPoint(300, 200));
}

TEST(clsLabelDragTest, ALabelMovesAsAFrameDoes)
{
    QWidget contenedor;
    contenedor.resize(200, 200);
    auto *etiqueta = new QLabel(QStringLiteral("Mesa 4"), &contenedor);
    etiqueta->setGeometry(20, 20, 60, 30);
    clsLabelDrag arrastre;
    arrastre.Class_Init(etiqueta);
    arrastre.setLimitarArea(true);

    raton::presionar(etiqueta, {5, 5});
    raton::mover(etiqueta, {-35, 5});
    raton::soltar(etiqueta, {5, 5});

    // The drag of −40 takes x from 20 to −20, and the drop brings it back to 0.
    EXPECT_EQ(etiqueta->pos(), QPoint(0, 20));
}

// The image and the picture box are labels here: each class moves the one it was bound to first.
QLabel *ligada(const clsImageDrag &arrastre)
{
    // The two overloads give the typed test one name for getters that are called differently in
    // each class.
    return arrastre.mImage();
}

QLabel *ligada(const clsPicDrag &arrastre)
{
    return arrastre.mPicture();
}

template <typename Arrastre> class ArrastreImagenTest : public ::testing::Test {};

using ArrastresDeImagen = ::testing::Types<clsImageDrag, clsPicDrag>;
TYPED_TEST_SUITE(ArrastreImagenTest, ArrastresDeImagen);

TYPED_TEST(ArrastreImagenTest, TheFirstBoundImageMovesAndIsPulledBackAtTheDrop)
{
    QWidget contenedor;
    contenedor.resize(200, 200);
    auto *imagen = new QLabel(&contenedor);
    imagen->setGeometry(20, 20, 60, 30);
    auto *otra = new QLabel(&contenedor);
    otra->setGeometry(100, 100, 20, 20);
    TypeParam arrastre;
    arrastre.Class_Init(imagen);
    // This second binding must be ignored, which the drag of the other label below puts to the
    // test.
    arrastre.Class_Init(otra);
    arrastre.setLimitarArea(true);

    raton::presionar(otra, {5, 5});
    raton::mover(otra, {25, 5});
    raton::soltar(otra, {25, 5});
    raton::presionar(imagen, {5, 5});
    raton::mover(imagen, {-35, 15});
    // Taken before the release, because the drop corrects it: x is 20 − 40 = −20 here and 0
    // afterwards, while y keeps its 20 + 10 = 30.
    const QPoint arrastrada = imagen->pos();
    raton::soltar(imagen, {5, 5});

    EXPECT_EQ(ligada(arrastre), imagen);
    EXPECT_TRUE(arrastre.LimitarArea());
    EXPECT_EQ(otra->pos(), QPoint(100, 100));
    EXPECT_EQ(arrastrada, QPoint(-20, 30));
    EXPECT_EQ(imagen->pos(), QPoint(0, 30));
}

TEST(clsFormDragTest, AWindowMovesWithThePointer)
{
    QWidget ventana;
    ventana.setGeometry(100, 100, 200, 150);
    clsFormDrag arrastre;
    arrastre.Class_Init(&ventana);
    // Read back instead of assumed, so the check depends on the distance moved and not on where
    // the window was really placed.
    const QPoint antes = ventana.pos();

    raton::presionar(&ventana, {10, 10});
    raton::mover(&ventana, {30, 15});

    EXPECT_EQ(ventana.pos(), antes + QPoint(20, 5));
}

class clsShapeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        forma.resize(300, 200);
        forma.show();
        // The shape is no widget of its own: it is painted on the form and gets its mouse events
        // from it.
        figura.Class_Init(&forma, QRect(50, 40, 60, 30), Qt::red);
    }

    QWidget forma;
    clsShape figura;
};

TEST_F(clsShapeTest, APressOnItsRightEdgeStartsADragAndJustOutsideDoesNot)
{
    // The edge counts as inside: 50 + 60 = 110 starts a drag and 111 doesn't, although the last
    // painted column is 109.
    raton::presionar(&forma, {111, 50});
    EXPECT_FALSE(figura.arrastrando());
    raton::soltar(&forma, {111, 50});

    raton::presionar(&forma, {110, 50});
    EXPECT_TRUE(figura.arrastrando());
    raton::mover(&forma, {130, 60});

    EXPECT_EQ(figura.shape(), QRect(70, 50, 60, 30));
}

TEST_F(clsShapeTest, TheFormPaintsTheRectangle)
{
    const QImage imagen = forma.grab().toImage();

    EXPECT_EQ(imagen.pixelColor(50, 40), QColor(Qt::red));
    EXPECT_EQ(imagen.pixelColor(109, 69), QColor(Qt::red));
    // The middle isn't red, so only the outline is drawn.
    EXPECT_NE(imagen.pixelColor(80, 55), QColor(Qt::red));
}

TEST_F(clsShapeTest, LimitarAreaPullsTheShapeBackAtTheDrop)
{
    figura.setLimitarArea(true);

    raton::presionar(&forma, {60, 50});
    raton::mover(&forma, {-10, 50});
    // The pointer moved −70, so x = 50 − 70 = −20: the limit doesn't hold the shape back during
    // the drag.
    EXPECT_EQ(figura.shape().x(), -20);
    raton::soltar(&forma, {-10, 50});

    EXPECT_EQ(figura.shape(), QRect(0, 40, 60, 30));
}

} // namespace
