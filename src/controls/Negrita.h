#pragma once

#include <Qt>

class QLabel;
class QString;
class QWidget;

// The bold labels the screens put beside their boxes and above their figures.
namespace Negrita {

// A bold label in the font it inherits from its parent, at that size in points when one is given.
QLabel *etiqueta(const QString &texto, QWidget *padre, int puntos = 0);
// A bold Arial label of that size in points, aligned as asked.
QLabel *arial(const QString &texto, QWidget *padre, double puntos, Qt::Alignment alineacion);

} // namespace Negrita
