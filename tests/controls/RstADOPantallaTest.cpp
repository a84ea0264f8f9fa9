/*
 * Builds PNG bytes in memory and hands them to RstADO::CargarImagenCampo as a field value, then
 * reads the label's pixmap to see whether the picture arrived or the label stayed empty.
 */
#include "controls/RstADOPantalla.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

QByteArray png(const QImage &imagen)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagen.save(&buffer, "PNG");
    return bytes;
}

TEST(RstADOPantallaTest, UnCampoConImagenSeMuestraEnElCuadro)
{
    QImage dibujo(120, 90, QImage::Format_ARGB32);
    dibujo.fill(qRgba(30, 60, 90, 255));
    QLabel cuadro;

    EXPECT_TRUE(RstADO::CargarImagenCampo(png(dibujo), &cuadro));

    EXPECT_EQ(cuadro.pixmap().size(), QSize(120, 90));
    EXPECT_EQ(cuadro.pixmap().toImage().pixel(5, 5), qRgba(30, 60, 90, 255));
}

TEST(RstADOPantallaTest, UnCampoNuloOSinImagenDejaElCuadroComoEstaba)
{
    QLabel cuadro;

    EXPECT_FALSE(RstADO::CargarImagenCampo(QVariant(), &cuadro));
    EXPECT_FALSE(RstADO::CargarImagenCampo(QByteArray("no es imagen"), &cuadro));
    // The bytes are a readable PNG, so only the null label can account for the false.
    EXPECT_FALSE(RstADO::CargarImagenCampo(png(QImage(1, 1, QImage::Format_ARGB32)), nullptr));

    EXPECT_TRUE(cuadro.pixmap().isNull());
}

} // namespace
