/*
 * Draws the program's icon, its two marks and its numbered pictures, and counts the pixels that
 * have some opacity, because a pixmap can be non-null and still be blank.
 */
#include "controls/ImagenesPrograma.h"
#include "controls/clsSystray.h"

#include <QImage>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

namespace {

// Pixels that are not transparent: a picture that really draws something.
int pintados(const QPixmap &p)
{
    const QImage i = p.toImage();
    int n = 0;
    for (int y = 0; y < i.height(); ++y) {
        for (int x = 0; x < i.width(); ++x) {
            n += qAlpha(i.pixel(x, y)) > 0 ? 1 : 0;
        }
    }
    return n;
}

TEST(ImagenesPrograma, ElIconoLasMarcasYCadaImagenDeLaListaDibujanAlgo)
{
    const QIcon icono = ImagenesPrograma::icono();
    ASSERT_FALSE(icono.isNull());
    // More than 200 of the 1024 pixels in 32 x 32, about a fifth, so a stray dot or line is not
    // enough.
    EXPECT_GT(pintados(icono.pixmap(32, 32)), 200);
    EXPECT_GT(pintados(ImagenesPrograma::editar(24)), 40);
    EXPECT_GT(pintados(ImagenesPrograma::eliminar(24)), 40);
    EXPECT_EQ(ImagenesPrograma::editar(40).size(), QSize(40, 40));
    for (int i = 1; i <= ImagenesPrograma::kCantidadLista; ++i) {
        EXPECT_GT(pintados(ImagenesPrograma::imgList(i)), 200) << "picture " << i;
    }
    EXPECT_EQ(ImagenesPrograma::lista().size(), ImagenesPrograma::kCantidadLista);
}

TEST(ImagenesPrograma, FueraDeLaListaNoHayImagen)
{
    // The list is numbered from 1, so 0 and kCantidadLista + 1 are the nearest numbers outside it;
    // each must give a null pixmap.
    EXPECT_TRUE(ImagenesPrograma::imgList(0).isNull());
    EXPECT_TRUE(ImagenesPrograma::imgList(ImagenesPrograma::kCantidadLista + 1).isNull());
    EXPECT_TRUE(ImagenesPrograma::imgList(-3).isNull());
}

TEST(ImagenesPrograma, LaBandejaLlevaElIconoDelPrograma)
{
    clsSystray bandeja;

    EXPECT_FALSE(bandeja.icono()->icon().isNull());
}

} // namespace
