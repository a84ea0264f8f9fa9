#pragma once

#include <QFont>
#include <QString>

class FlexGridReport;
class QTabWidget;
class QDateEdit;
class QLabel;
class QWidget;

// The look the cash-side windows share: their name and caption, no help button, the master
// window's icon, the white background some of them have, their Arial fonts, labels and day
// pickers.
namespace EstiloCaja {

// Names and captions a window, takes off the help button and gives it the program's icon; a
// white window with blanco.
void prepararVentana(QWidget *ventana, const QString &nombre, const QString &titulo,
                     bool blanco = false);
// Paints the widget's background white.
void fondoBlanco(QWidget *w);
QFont arial(double puntos, bool negrita = false);
// A report grid of that object name without its filter box, as the cash-side lists show them.
FlexGridReport *grillaSinFiltro(const QString &nombre, QWidget *padre);
// A tab control of that object name whose tabs a finger can press.
QTabWidget *pestanas(const QString &nombre, QWidget *padre);
// A named label in Arial.
QLabel *etiqueta(const QString &nombre, const QString &texto, QWidget *padre, double puntos = 10,
                 bool negrita = false);
// A day picker with its calendar, "dd/MM/yyyy", finger high.
QDateEdit *selectorFecha(const QString &nombre, QWidget *padre);

} // namespace EstiloCaja
