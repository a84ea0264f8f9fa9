#pragma once

#include <QString>

class QComboBox;
class QDate;
class QDateEdit;
class QLabel;
class QWidget;
class TextValidador;

// The widget recipes the statistics screens share, sized for fingers: captions, month lists,
// year boxes and date pickers.
namespace EstiloEstadistica {

constexpr int kToque = 48; // the smallest height a finger hits reliably

QLabel *etiqueta(const QString &nombre, const QString &texto, QWidget *padre, double puntos = 9.75,
                 bool negrita = true);
// The twelve month names with the working date's month chosen, "Todos" after them with conTodos;
// an editable list takes typed text.
QComboBox *meses(const QString &nombre, QWidget *padre, bool conTodos = false,
                 bool editable = false);
// A year box that takes digits, holding the year given.
TextValidador *ano(const QString &nombre, QWidget *padre, int valor);
QDateEdit *fecha(const QString &nombre, QWidget *padre, const QDate &valor);
// The index of the list entry the box shows, -1 when its text (typed over) is none of them.
[[nodiscard]] int indiceElegido(const QComboBox *combo);

} // namespace EstiloEstadistica
