#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The day sales goals around the working date, as the goals screen lists and saves them: goal
// rows of Program (Nombre "Meta Asignada", the goal in Comision), one per date.
namespace MetasVentas {

inline const QString kSinAsignar = QStringLiteral("Sin Asignar");

// A line of the list: the date as dd/MM/yyyy, the goal text and the weekday name.
struct DiaMeta {
    QString fecha;
    QString meta;
    QString diaSemana;
};

// The 19 days from the working date − 5 to + 13: a stored goal formatted by formatear, "" when
// its row holds no amount, "Sin Asignar" when the day has no goal row.
[[nodiscard]] QList<DiaMeta> cargar();

// A goal as shown: regional grouping, two decimals when "Facturacion Decimales" is on, none when
// it is off.
[[nodiscard]] QString formatear(double valor);

// Writes the goals of the lines in one transaction: a line without a date (or with no date in
// it), an empty goal, "Sin Asignar" or a goal that reads as no number is skipped. A goal is read
// in the regional notation ("1.500.000" is 1500000, "1500,50" is 1500.5); it keeps its decimals
// when "Facturacion Decimales" is on and is rounded to a whole number (halves to even) when it
// is off. False, with nothing written and the operator told, when the write failed.
[[nodiscard]] bool grabar(const QList<DiaMeta> &dias);

} // namespace MetasVentas
