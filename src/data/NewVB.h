#pragma once

#include <QString>
#include <QVariant>

// Helpers for the working day and for texts.
namespace NewVB {

// The business-day minute of a value's time of day: hour x 60 + minute, seconds dropped, where
// the hours before 05:00 count as 24 to 28 of the day that began before midnight (05:00 -> 300,
// 23:59 -> 1439, 00:00 -> 1440, 04:59 -> 1739). The value is a date, time or date-time, or a text
// that reads as one (Utilidades::LeerFechaHora); the empty text, or no value, means the current
// time. -1 when the value reads as no time.
double MinutosJornada(const QVariant &valor = QString());

// The characters from the 1-based position inicio (included) up to fin (excluded). A fin of 0
// means up to the end of the text, last character included. The empty text when inicio is 0 or
// less or not below fin.
QString SubcadenaEntre(const QString &texto, int inicio, int fin);

} // namespace NewVB
