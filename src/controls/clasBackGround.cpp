/*
 * Computes where the picture falls, paints it on a surface the size of the target's contents and
 * hands that surface to the target. The target and picture must be set before a refresh, and a
 * later change of picture or size shows only after another one.
 */
#include "clasBackGround.h"

#include <QLabel>
#include <QPainter>

#include <cmath>

namespace {

// Halves go to the even neighbour.
int redondearPar(double v)
{
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(v));
}

QSize tamanoLogico(const QPixmap &p)
{
    // A 200 x 100 pixel picture with a device ratio of 2 counts as 100 x 50.
    return (QSizeF(p.size()) / p.devicePixelRatio()).toSize();
}

} // namespace

QRect clasBackGround::AreaAjustada(QSize imagen, QSize destino)
{
    if (imagen.isEmpty()) {
        return {};
    }
    const double rx = double(destino.width()) / imagen.width();
    const double ry = double(destino.height()) / imagen.height();
    // The smaller ratio keeps both sides inside: 400 x 200 in 100 x 100 gives 0.25, so 100 x 50
    // placed at (0, 25).
    const double s = ry >= rx ? rx : ry;
    const int nw = redondearPar(imagen.width() * s);
    const int nh = redondearPar(imagen.height() * s);
    const int x = redondearPar((destino.width() - nw) / 2.0);
    const int y = redondearPar((destino.height() - nh) / 2.0);
    return QRect(x, y, nw, nh);
}

QRect clasBackGround::AreaCentrada(QSize imagen, QSize destino)
{
    if (imagen.isEmpty()) {
        return {};
    }
    // A picture larger than the target gets a negative offset, so its middle stays in view.
    const int x = redondearPar((destino.width() - imagen.width()) / 2.0);
    const int y = redondearPar((destino.height() - imagen.height()) / 2.0);
    return QRect(QPoint(x, y), imagen);
}

QPixmap clasBackGround::Dibujar(const QPixmap &imagen, QSize destino, const QColor &fondo,
                                bool ajustar)
{
    if (destino.isEmpty()) {
        return {};
    }
    QPixmap lienzo(destino);
    lienzo.fill(fondo.isValid() ? fondo : QColor(Qt::transparent));
    if (imagen.isNull()) {
        return lienzo;
    }
    const QSize propio = tamanoLogico(imagen);
    const QRect area = ajustar ? AreaAjustada(propio, destino) : AreaCentrada(propio, destino);
    // A very thin picture can round to nothing: 1000 x 1 fitted into 100 x 100 has height 0.
    if (area.isEmpty()) {
        return lienzo;
    }
    QPainter p(&lienzo);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(area, imagen);
    return lienzo;
}

void clasBackGround::setForm(QWidget *form)
{
    m_form = form;
    // Taken here because drawing later replaces this palette entry with the picture.
    m_fondo = form ? form->palette().color(form->backgroundRole()) : QColor();
}

void clasBackGround::Refresh()
{
    dibujarEnForm(true);
}

void clasBackGround::Refresh2()
{
    dibujarEnForm(false);
}

void clasBackGround::dibujarEnForm(bool ajustar)
{
    // The QPointer turns null by itself when the widget is destroyed.
    if (!m_form) {
        return;
    }
    const QSize destino = m_form->contentsRect().size();
    const QPixmap dibujo = Dibujar(m_imagen, destino, m_fondo, ajustar);
    if (auto *label = qobject_cast<QLabel *>(m_form.data())) {
        label->setAlignment(Qt::AlignCenter);
        label->setPixmap(dibujo);
        return;
    }
    QPalette paleta = m_form->palette();
    paleta.setBrush(m_form->backgroundRole(), dibujo.isNull() ? QBrush() : QBrush(dibujo));
    m_form->setPalette(paleta);
    // Without this a child widget would not paint its palette background.
    m_form->setAutoFillBackground(true);
}
