#pragma once

#include "staff/RendimientoEstilista.h"

#include <QDate>
#include <QString>

class FlexGridReport;
class QDateEdit;
class QLabel;
class QWidget;

// The widget recipes the two performance screens share, sized for fingers.
namespace EstiloRendimiento {

constexpr int kToque = 48;

// A field caption: Arial 9.75 bold, right-aligned.
QLabel *etiqueta(const QString &texto, QWidget *padre);
// A date picker with its calendar, "dd/MM/yyyy", finger high.
QDateEdit *fecha(const QString &nombre, QWidget *padre, const QDate &valor);
// Writes rows of the performance layouts into a report grid under its titles: title rows bold
// at 12 points in the column of the name, subtotal rows grey (224, 224, 224).
void escribir(FlexGridReport &grilla, const QStringList &titulos,
              const QList<RendimientoEstilista::Fila> &filas, int columnaNombre);

} // namespace EstiloRendimiento
