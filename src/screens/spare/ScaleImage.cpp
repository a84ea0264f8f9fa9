/*
 * Fits a picture to a label by one of its sides and paints it on a fresh canvas of the label's
 * size, so what spills over the edges is cut off.
 */
#include "ScaleImage.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace {
// The drawing comes out this much larger than an exact fit.
constexpr double kHolgura = 0.99;
} // namespace

double ScaleImage::escalaPara(const QSizeF &imagen, const QSizeF &destino)
{
    // A square picture counts as portrait and is scaled by height.
    const bool apaisada = imagen.width() > imagen.height();
    return apaisada ? 100 * destino.width() / imagen.width()
                    : 100 * destino.height() / imagen.height();
}

QRectF ScaleImage::rectangulo(const QSizeF &imagen, const QSizeF &destino)
{
    if (imagen.width() <= 0 || imagen.height() <= 0) {
        return {};
    }
    const double escala = escalaPara(imagen, destino);
    // A 200 by 100 picture on a 100 by 100 target has scale 50 and is drawn about 101 by 50.5, its
    // left at about -0.5 and its top at about 24.7.
    const double ancho = imagen.width() * escala / 100 / kHolgura;
    const double alto = imagen.height() * escala / 100 / kHolgura;
    return {(destino.width() - ancho) / 2, (destino.height() - alto) / 2, ancho, alto};
}

void ScaleImage::Establecer_Imagen(QLabel *Obj, const QPixmap &imagenx)
{
    if (!Obj || imagenx.width() == 0 || imagenx.height() == 0) {
        return;
    }
    const QSizeF destino = Obj->size();
    const QRectF r = rectangulo(imagenx.size(), destino);
    // The stored scale leaves out the extra hundredth that the stored width and height include.
    m_escala = escalaPara(imagenx.size(), destino);
    m_ancho = r.width();
    m_alto = r.height();
    QPixmap lienzo(Obj->size());
    lienzo.fill(Obj->palette().color(Obj->backgroundRole()));
    QPainter p(&lienzo);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(r, imagenx, QRectF(imagenx.rect()));
    p.end();
    Obj->setPixmap(lienzo);
}
