#pragma once

#include <QStringList>

class QComboBox;
class QDate;
class QLabel;
class QWidget;

// The screen-side helpers of the common utilities: emptying a form's text boxes, filling combo
// boxes with the month names and the printers, and stretching a picture over its box.
namespace Utilidades {

// Sets the text of every plain text box of the form (nested frames included) to the empty text.
// Text boxes that belong to another control (a combo's edit field, a spin box, the program's own
// composite controls) are left alone.
void LimpiarTextos(QWidget *form);

// 13 texts: the month names "Enero" .. "Diciembre" at 0 .. 11 and an empty text at 12.
QStringList ListaMeses();

// Adds the twelve month names (without clearing the combo first) and selects the month of the
// working date.
void LlenarComboMeses(QComboBox *combo, const QDate &fechaTrabajo);

// Adds "Ninguna" and then the device name of every installed printer in the platform's order
// (without clearing the combo first), and shows "Seleccione Una Impresora".
void LlenarComboImpresoras(QComboBox *combo);

// Stretches the box's picture over the whole box (proportions not kept) and makes the stretched
// image the box's picture. The zone and table pictures of the table map use it.
void AjustarImagen(QLabel *caja);

} // namespace Utilidades
