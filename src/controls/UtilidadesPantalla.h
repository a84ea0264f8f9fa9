#pragma once

#include <QStringList>

class QAbstractItemModel;
class QChart;
class QComboBox;
class QDate;
class QLabel;
class QWidget;

// The screen-side helpers of the common utilities: emptying a form's text boxes, filling combo
// boxes with the month names, the printers, the tax types, the business areas, the product
// categories and the inventory lists, copying a grid to the clipboard, and stretching a picture
// over its box.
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

// Clears the combo and adds the description of every tax type but "Ninguno", in the settings'
// order, each entry carrying its tax number (the N of "ImpuestoN") as its data; selects the
// first entry when there is one.
void LlenarComboImpuestos(QComboBox *combo);
// Clears the combo and adds the business areas of the catalogue (nothing when there is none).
void LlenarComboNegocios(QComboBox *combo);
// Clears the combo and adds every product category, when there is any.
void LlenarComboCategorias(QComboBox *combo);
// As LlenarComboCategorias, then shows "Seleccione Uno".
void LlenarComboCategoriasSel(QComboBox *combo);
// Clears the combo; with no inventory list it shows "no hay tipo" and stays empty, otherwise it
// shows "Seleccione Uno" and gets "NINGUNO" (item data 0) followed by every list in the order of
// their numbers, each carrying its list's number as its item data (the numbers may have gaps).
void LlenarComboTiposInventario(QComboBox *combo);

// Copies any grid to the clipboard as text: the header row and then every row, each cell
// followed by a tab and each row ended by CR LF; a cell that reads as a number is written
// plainly (no grouping, no trailing zeros, the regional decimal separator) and a line break
// inside a cell becomes a blank. Says " No hay datos en el FlexGrid para copiar" for a grid
// without rows, and "Las filas del Flexgrid se copiaron al portapapeles " after copying.
void CopiarGrillaPortapapeles(const QAbstractItemModel *grilla);
// The text of that copy, from the given column on.
QString TextoPortapapeles(const QAbstractItemModel *grilla, int primeraColumna = 0);
// One cell as the copies write it, with its tab.
QString CeldaPortapapeles(QString celda);
// Puts the copied text on the emptied clipboard and says so.
void EntregarAlPortapapeles(const QString &texto);

// Gives the sales statistics chart its look: two-dimensional bars without legend, the lines
// and grid lines of both axes in light grey (192, 192, 192), solid bars, the first series'
// values above its bars and the value axis in whole numbers grouped by thousands with "."
// ("###.###.###"), all in the system's sans font at 8 points. Neither the data nor the labels
// of the points change.
void FormatoGrafica(QChart *grafica);

// Stretches the box's picture over the whole box (proportions not kept) and makes the stretched
// image the box's picture. The zone and table pictures of the table map use it.
void AjustarImagen(QLabel *caja);

} // namespace Utilidades
