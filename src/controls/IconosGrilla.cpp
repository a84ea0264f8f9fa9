/*
 * Paints a button's picture by code on a transparent 32 by 32 pixmap and returns it as an icon.
 * The name picks the shapes, and a name it does not know gets the magnifier.
 */
#include "IconosGrilla.h"

#include <QPainter>
#include <QPixmap>

QIcon IconosGrilla::iconoBoton(const QString &cual)
{
    QPixmap px(32, 32);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    if (cual == QLatin1String("excel")) {
        p.setBrush(QColor(30, 120, 60));
        p.drawRoundedRect(QRect(4, 4, 24, 24), 3, 3);
        p.setPen(QPen(Qt::white, 3));
        p.drawLine(10, 10, 22, 22);
        p.drawLine(22, 10, 10, 22);
    } else if (cual == QLatin1String("print")) {
        p.setBrush(Qt::white);
        p.drawRect(9, 4, 14, 8);
        // Order matters: the body is painted after the upper sheet and the lower sheet after the
        // body, so the paper seems to come out of it.
        p.setBrush(QColor(120, 120, 120));
        p.drawRoundedRect(QRect(3, 12, 26, 11), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(9, 19, 14, 9);
    } else if (cual == QLatin1String("copy")) {
        p.setBrush(QColor(220, 220, 220));
        p.drawRect(4, 4, 15, 18);
        // The second sheet is filled and painted last, so it hides the corner of the first.
        p.setBrush(Qt::white);
        p.drawRect(12, 10, 15, 18);
    } else if (cual == QLatin1String("web")) {
        p.setBrush(QColor(180, 210, 255));
        p.drawEllipse(QRect(4, 4, 24, 24));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRect(11, 4, 10, 24));
        p.drawLine(4, 16, 28, 16);
    } else { // magnifier
        p.setPen(QPen(QColor(40, 40, 40), 3));
        p.drawEllipse(QRect(5, 5, 15, 15));
        p.drawLine(18, 18, 27, 27);
    }
    return QIcon(px);
}
