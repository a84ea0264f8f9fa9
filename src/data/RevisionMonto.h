#pragma once

#include <QString>

// The one check of an amount that an operator types, a file brings or a price list gives, made
// where it enters and before it is used: a number the money type holds (Dinero::cabe: never NaN
// or infinite, no further from 0 than Dinero::kMaximo) and, unless the field takes a sign, not
// below 0. A refusal is a sentence in Spanish that names the field; an empty text accepts.
namespace RevisionMonto {

enum class Signo {
    SinNegativos, // prices, payments, counts: 0 or more
    ConSigno,     // a figure that may be negative, such as a transfer
};

[[nodiscard]] QString motivo(const QString &campo, double valor, Signo signo = Signo::SinNegativos);
// The same for a text in the regional notation ("15.000", "12,5"): a text that is no number is
// refused too. *valor takes the number when the text is accepted and is left alone otherwise.
[[nodiscard]] QString motivoTexto(const QString &campo, const QString &texto, Signo signo,
                                  double *valor = nullptr);

} // namespace RevisionMonto
