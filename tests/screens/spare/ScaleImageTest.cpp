/*
 * Checks how a picture is fitted to a target: first the pure calculation of the rectangle, with a
 * table of sizes, then the drawing on a real label. The rectangle is centred and one side is the
 * target's side divided by 0.99, so it slightly overlaps the edges and its origin is negative
 * there.
 */
#include "screens/spare/ScaleImage.h"

#include "support/TextoLegible.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <gmock/gmock.h>

namespace {

struct CasoEscala {
    const char *nombre;
    QSizeF imagen;
    QSizeF destino;
    QRectF esperado;
};

class RectanguloTest : public ::testing::TestWithParam<CasoEscala> {};

TEST_P(RectanguloTest, ScalesByTheLongerSideOfThePictureAHundredthLargerAndCentred)
{
    const QRectF r = ScaleImage::rectangulo(GetParam().imagen, GetParam().destino);
    const QRectF &e = GetParam().esperado;

    EXPECT_NEAR(r.x(), e.x(), 1e-9);
    EXPECT_NEAR(r.y(), e.y(), 1e-9);
    EXPECT_NEAR(r.width(), e.width(), 1e-9);
    EXPECT_NEAR(r.height(), e.height(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RectanguloTest,
    ::testing::Values(
        // 200 × 100 on 99 × 99: 99 / 0.99 = 100 wide, 50 high.
        CasoEscala{"ApaisadaGrande", {200, 100}, {99, 99}, {-0.5, 24.5, 100, 50}},
        CasoEscala{"ApaisadaPequena", {20, 10}, {99, 99}, {-0.5, 24.5, 100, 50}},
        // A portrait picture that fits scales by the height.
        CasoEscala{"VerticalPequena", {10, 20}, {198, 99}, {74, -0.5, 50, 100}},
        CasoEscala{"VerticalGrande", {100, 400}, {99, 198}, {24.5, -1, 50, 200}},
        CasoEscala{"Cuadrada", {50, 50}, {99, 198}, {-50.5, -1, 200, 200}},
        CasoEscala{"Vacia", {0, 50}, {99, 99}, {}}),
    [](const ::testing::TestParamInfo<CasoEscala> &info) { return info.param.nombre; });

TEST(ScaleImageTest, DrawsTheScaledPictureOnAClearedTarget)
{
    QLabel destino;
    destino.resize(99, 99);
    QImage roja(200, 100, QImage::Format_RGB32);
    roja.fill(Qt::red);
    ScaleImage escalador;

    escalador.Establecer_Imagen(&destino, QPixmap::fromImage(roja));

    const QImage pintada = destino.pixmap().toImage();
    // The picture covers y from 24.5 to 74.5, so the centre is red and row 10 lies above it.
    EXPECT_EQ(pintada.pixelColor(50, 50), QColor(Qt::red));
    EXPECT_NE(pintada.pixelColor(50, 10), QColor(Qt::red)) << "above the picture: cleared";
    EXPECT_NEAR(escalador.ancho(), 100, 1e-9);
    EXPECT_NEAR(escalador.alto(), 50, 1e-9);
    EXPECT_NEAR(escalador.escala(), 49.5, 1e-9);
}

TEST(ScaleImageTest, AnEmptyPictureLeavesTheTargetAsItWas)
{
    QLabel destino;
    destino.resize(50, 50);
    destino.setText(QStringLiteral("antes"));

    ScaleImage().Establecer_Imagen(&destino, QPixmap());

    // A QLabel drops its text when it is given a pixmap, so the text still being there shows that
    // none was set.
    EXPECT_EQ(destino.text(), QStringLiteral("antes"));
}

} // namespace
