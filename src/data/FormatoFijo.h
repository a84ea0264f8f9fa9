#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// The one fixed text form in which values leave the program as text (outbox rows, e-mail
// requests) and in which settings hold numbers: dates "yyyy-MM-dd", times "HH:mm:ss", numbers with
// "." as decimal mark, no grouping and no exponent (whole numbers without ".0"), booleans "1" and
// "0", Null and binary values as the empty text. It never depends on the station's regional
// settings, so every station writes the same text for the same value.
namespace FormatoFijo {

QString texto(const QVariant &valor);
QString numero(double valor);
// The number a stored text holds (blanks around it allowed, "." as decimal mark); empty when the
// text is not a finite number.
std::optional<double> leerNumero(const QString &texto);
// The same reading of a text given as UTF-8 bytes, as a database hands one to a function of its
// own. A search for the day's largest account number reads one for every row of the journal:
// the whole numbers that accounts and codes are, and the names that start with a letter, are
// answered without building a text; any other goes through leerNumero.
std::optional<double> leerNumeroUtf8(const char *bytes, qsizetype largo);

} // namespace FormatoFijo
