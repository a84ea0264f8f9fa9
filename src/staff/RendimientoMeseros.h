#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The checks of the waiter performance screen before it reads: the year of the month
// consultation and the source of a consultation by date (the open day's journal or the history
// of closed days).
namespace RendimientoMeseros {

// The text shown when the year is refused.
inline const QString kAnoInvalido =
    QStringLiteral("El año debe ser un número entero entre 1899 y 2101");

// The year typed, when it is a whole number from 1899 to 2101; nothing otherwise.
[[nodiscard]] std::optional<int> ano(const QString &texto);

// True when both dates are the working date: the open day's journal answers; any other range is
// read from the history.
[[nodiscard]] bool esDiaAbierto(const QDate &desde, const QDate &hasta, const QDate &trabajo);

// The warning for a range that holds the working date and other days: the history does not yet
// hold the open day. Empty when there is nothing to say.
[[nodiscard]] QString avisoDiaAbierto(const QDate &desde, const QDate &hasta, const QDate &trabajo);

} // namespace RendimientoMeseros
