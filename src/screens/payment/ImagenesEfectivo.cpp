/*
 * Paints a banknote or a coin into a transparent pixmap on request. The denomination is looked up
 * in a fixed table that gives its colour and whether it is a coin; that flag then picks both the
 * pixmap's size and the function that draws on it. Nothing is kept between calls, so asking twice
 * for one value draws it twice.
 */
#include "ImagenesEfectivo.h"

#include "data/FormatoReporte.h"

#include <QColor>
#include <QFont>
#include <QPainter>

namespace {

struct Aspecto {
    qint32 denominacion;
    QColor color;
    bool moneda;
};

// Colours close to those of the Colombian notes and coins, so the cashier finds them at a glance.
constexpr int kAspectos = 10;
// The order of the rows does not matter, as aspectoDe() searches by value; kAspectos has to grow
// with them.
const Aspecto kAspecto[kAspectos] = {
    {50000, QColor(146, 84, 160), false}, {20000, QColor(232, 142, 52), false},
    {10000, QColor(196, 72, 60), false},  {5000, QColor(118, 100, 84), false},
    {2000, QColor(64, 140, 200), false},  {1000, QColor(214, 96, 56), false},
    {500, QColor(212, 180, 90), true},    {200, QColor(196, 196, 196), true},
    {100, QColor(214, 176, 96), true},    {50, QColor(186, 186, 186), true},
};

// A value missing from the table, such as 300, gets light grey and no coin flag, so it is drawn as
// a note that reads its own value.
Aspecto aspectoDe(qint32 denominacion)
{
    for (const Aspecto &a : kAspecto) {
        if (a.denominacion == denominacion) {
            return a;
        }
    }
    return {denominacion, QColor(200, 200, 200), false};
}

void dibujarBillete(QPainter &p, const QRectF &r, const Aspecto &a)
{
    p.setPen(QPen(a.color.darker(160), 2));
    p.setBrush(a.color);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 8, 8);
    // A lighter window where the watermark goes, as on the notes.
    p.setPen(Qt::NoPen);
    p.setBrush(a.color.lighter(150));
    // On a note 76 high the window is 38 across, from x 10 to 48, and the value's box starts at
    // 54, clear of it.
    const qreal marca = r.height() * 0.5;
    p.drawEllipse(QRectF(r.left() + 10, r.center().y() - marca / 2, marca, marca));
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(int(r.height() * 0.27));
    p.setFont(f);
    p.drawText(r.adjusted(marca + 16, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter,
               FormatoReporte::pesos(a.denominacion));
}

void dibujarMoneda(QPainter &p, const QRectF &r, const Aspecto &a)
{
    const QRectF disco = r.adjusted(2, 2, -2, -2);
    QRadialGradient brillo(disco.center() - QPointF(disco.width() / 5, disco.height() / 5),
                           disco.width() / 1.5);
    brillo.setColorAt(0, a.color.lighter(140));
    brillo.setColorAt(1, a.color.darker(120));
    p.setPen(QPen(a.color.darker(170), 2));
    p.setBrush(brillo);
    p.drawEllipse(disco);
    p.setPen(QPen(a.color.darker(150), 1));
    // Without this the inner ring would be filled with the gradient a second time.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disco.adjusted(6, 6, -6, -6));
    p.setPen(QColor(60, 50, 30));
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(int(disco.height() * 0.3));
    p.setFont(f);
    p.drawText(disco, Qt::AlignCenter, QString::number(a.denominacion));
}

} // namespace

namespace ImagenesEfectivo {

QPixmap imagen(qint32 denominacion)
{
    const Aspecto a = aspectoDe(denominacion);
    const QSize tamano = a.moneda ? QSize(86, 86) : QSize(164, 76);
    QPixmap pixmap(tamano);
    // A new pixmap starts with undefined contents; the corners outside the shape must stay clear.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(tamano));
    if (a.moneda) {
        dibujarMoneda(p, r, a);
    } else {
        dibujarBillete(p, r, a);
    }
    return pixmap;
}

} // namespace ImagenesEfectivo
