/*
 * Lets the standard delegate paint the cell first, then lays a centred picture over it when the
 * model gives a marker under RolMarcador. Cells without a valid marker end after the standard
 * painting.
 */
#include "DelegadoMarcadores.h"

#include "ModeloGrillaReporte.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace {

// The three cell markers, drawn once.
QPixmap pixmapMarcador(const QString &marcador)
{
    QPixmap px(20, 20);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen;
    pen.setWidth(3);
    pen.setCapStyle(Qt::RoundCap);
    if (marcador == QLatin1String("(v)")) {
        pen.setColor(QColor(0, 140, 0));
        p.setPen(pen);
        p.drawPolyline(QPolygon({QPoint(4, 10), QPoint(8, 15), QPoint(16, 4)}));
    } else if (marcador == QLatin1String("(x)")) {
        pen.setColor(QColor(200, 0, 0));
        p.setPen(pen);
        p.drawLine(5, 5, 15, 15);
        p.drawLine(15, 5, 5, 15);
    } else {
        pen.setColor(QColor(0, 90, 200));
        pen.setWidth(2);
        p.setPen(pen);
        // Arc angles count in sixteenths of a degree: from 30 degrees, 270 degrees
        // counter-clockwise, leaving a gap for the arrow head drawn next.
        p.drawArc(QRect(4, 4, 12, 12), 30 * 16, 270 * 16);
        p.setBrush(QColor(0, 90, 200));
        p.drawPolygon(QPolygon({QPoint(13, 1), QPoint(18, 6), QPoint(12, 8)}));
    }
    return px;
}

} // namespace

void DelegadoMarcadores::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QVariant marcador = index.data(ModeloGrillaReporte::RolMarcador);
    if (!marcador.isValid()) {
        return;
    }
    // Built at the first marker painted and kept afterwards. It cannot be a global, since a
    // QPixmap needs the application object to exist.
    static const QHash<QString, QPixmap> pixmaps = {
        {QStringLiteral("(v)"), pixmapMarcador(QStringLiteral("(v)"))},
        {QStringLiteral("(x)"), pixmapMarcador(QStringLiteral("(x)"))},
        {QStringLiteral("(a)"), pixmapMarcador(QStringLiteral("(a)"))}};
    // A marker not in the table gives a null pixmap, and nothing is drawn for it.
    const QPixmap px = pixmaps.value(marcador.toString());
    const QRect r = QStyle::alignedRect(option.direction, Qt::AlignCenter, px.size(), option.rect);
    painter->drawPixmap(r, px);
}
