#pragma once

#include <QLocale>
#include <QString>
#include <QVariant>

#include <optional>

// Numbers as the operator types and reads them, in the regional notation of the program (Colombian:
// "." groups thousands, "," separates decimals, "$" is the currency sign):
// a text is numeric when, without surrounding blanks, it is an optional currency sign and sign,
// digits with group separators anywhere and at most one decimal separator, and an optional
// exponent. The grids, the validated box and the workbook export all use this one reading, so a
// cell that sorts as a number also exports as one.
namespace TextoNumerico {

// The regional notation.
[[nodiscard]] const QLocale &regional();

[[nodiscard]] std::optional<double> aNumero(const QString &texto);
[[nodiscard]] bool esNumerico(const QString &texto);
// The plain text of a number: regional decimal separator, no grouping, up to 15 digits.
[[nodiscard]] QString textoPorDefecto(double valor);
// The text of a value read from the database, by the default conversions: numbers plainly,
// booleans as "Verdadero"/"Falso", dates in the regional short form, texts as they are.
[[nodiscard]] QString textoDeValor(const QVariant &valor);
// A whole number rounded half to even, as the old conversions did.
[[nodiscard]] qint64 redondearPar(double valor);

} // namespace TextoNumerico
