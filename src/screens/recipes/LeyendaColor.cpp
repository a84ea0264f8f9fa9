/*
 * Builds legend entries as small widgets that the caller places in its own layout.
 */
#include "LeyendaColor.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>

namespace LeyendaColor {

QWidget *muestra(const QColor &color, const QString &texto, QWidget *padre)
{
    // Parented to padre, which deletes it; the square and the text belong to caja in turn.
    auto *caja = new QWidget(padre);
    auto *l = new QHBoxLayout(caja);
    l->setContentsMargins(0, 0, 0, 0);
    auto *cuadro = new QLabel(caja);
    cuadro->setFixedSize(20, 20);
    cuadro->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid #808080;").arg(color.name()));
    l->addWidget(cuadro);
    l->addWidget(new QLabel(texto, caja));
    return caja;
}

} // namespace LeyendaColor
