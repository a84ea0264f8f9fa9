/*
 * Checks how a picture is placed in a box, first through the pure rectangle calculations and then
 * by drawing into a QLabel and reading back its pixels. The drawing tests share a white 100 by 100
 * label and a red 200 by 100 picture, so a pixel's colour tells whether the picture covers it.
 */
#include "PruebaControles.h"

#include "controls/clasBackGround.h"

#include <QLabel>

TEST(clasBackGroundArea, FitsKeepingProportionsAndCentres)
{
    // The width limits the scale to 0.5, giving 100 by 50; the 50 rows left over are split into 25
    // above and 25 below.
    EXPECT_EQ(clasBackGround::AreaAjustada(QSize(200, 100), QSize(100, 100)),
              QRect(0, 25, 100, 50));
    // Here the height limits: factor 1.2 gives 60 by 60, and (100 - 60) / 2 = 20 on the left.
    EXPECT_EQ(clasBackGround::AreaAjustada(QSize(50, 50), QSize(100, 60)), QRect(20, 0, 60, 60));
    // Centring offsets of half a pixel go to the even neighbour: 0.5 to 0, 1.5 to 2.
    EXPECT_EQ(clasBackGround::AreaCentrada(QSize(99, 10), QSize(100, 10)).x(), 0);
    EXPECT_EQ(clasBackGround::AreaCentrada(QSize(97, 10), QSize(100, 10)).x(), 2);
    // AreaCentrada does not scale, so a picture wider than the box starts at a negative x: (100 -
    // 300) / 2 = -100.
    EXPECT_EQ(clasBackGround::AreaCentrada(QSize(300, 20), QSize(100, 60)),
              QRect(-100, 20, 300, 20));
}

class clasBackGroundPrueba : public PruebaControles {
protected:
    void SetUp() override
    {
        PruebaControles::SetUp();
        caja.resize(100, 100);
        // A known background colour makes the uncovered area distinguishable from the picture.
        QPalette p = caja.palette();
        p.setColor(caja.backgroundRole(), Qt::white);
        caja.setPalette(p);
        foto = QPixmap(200, 100);
        foto.fill(Qt::red);
    }
    QColor pixel(int x, int y) const { return caja.pixmap().toImage().pixelColor(x, y); }

    QLabel caja;
    QPixmap foto;
};

TEST_F(clasBackGroundPrueba, RefreshFitsThePictureIntoTheBox)
{
    clasBackGround fondo;
    fondo.setForm(&caja);
    fondo.setImagen(foto);
    fondo.setScaleMargin(32); // draws exactly as with 0

    fondo.Refresh();

    EXPECT_EQ(caja.pixmap().size(), QSize(100, 100));
    // The scaled picture fills rows 25 to 74, so both sides of each edge are probed.
    EXPECT_EQ(pixel(50, 24), QColor(Qt::white));
    EXPECT_EQ(pixel(50, 25), QColor(Qt::red));
    EXPECT_EQ(pixel(50, 74), QColor(Qt::red));
    EXPECT_EQ(pixel(50, 75), QColor(Qt::white));
}

TEST_F(clasBackGroundPrueba, Refresh2DrawsAtTheOwnSize)
{
    QPixmap pequena(20, 10);
    pequena.fill(Qt::blue);
    clasBackGround fondo;
    fondo.setForm(&caja);
    fondo.setImagen(pequena);

    fondo.Refresh2();

    // A 20 by 10 picture centred without scaling covers x 40 to 59 and y 45 to 54.
    EXPECT_EQ(pixel(40, 45), QColor(Qt::blue));
    EXPECT_EQ(pixel(59, 54), QColor(Qt::blue));
    EXPECT_EQ(pixel(39, 45), QColor(Qt::white));
    EXPECT_EQ(pixel(60, 55), QColor(Qt::white));
}

TEST_F(clasBackGroundPrueba, NoPictureClearsAndNoTargetDoesNothing)
{
    clasBackGround fondo;
    fondo.Refresh(); // no target: nothing happens

    fondo.setForm(&caja);
    fondo.setImagen(foto);
    fondo.Refresh();
    // The red picture was drawn first, so white at the centre proves that refreshing with a null
    // picture wipes the old drawing.
    fondo.setImagen(QPixmap());
    fondo.Refresh();

    EXPECT_EQ(pixel(50, 50), QColor(Qt::white));
}
