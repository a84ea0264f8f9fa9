#pragma once

class QColor;
class QString;
class QWidget;

// The legends under the inventory grids, which paint their rows by kind.
namespace LeyendaColor {

// One entry of a legend: a square of the rows' colour and what such rows are.
QWidget *muestra(const QColor &color, const QString &texto, QWidget *padre);

} // namespace LeyendaColor
