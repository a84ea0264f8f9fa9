#pragma once

#include <QString>
#include <QVariant>

// The texts of the formats that report and list queries give their amounts, in the Colombian
// notation (es_CO: "." groups thousands, "," separates decimals), whatever the station's own
// regional settings. Only for what a grid shows: amounts handed on for arithmetic stay numbers.
namespace FormatoReporte {

// "Currency": the peso sign, grouped thousands and two decimals ("$1.234,50"), or the decimals
// given ("$1.235" with none); a negative's sign before the peso sign ("-$1.500,00"), none on an
// amount that rounds to zero.
QString moneda(double valor, int decimales = 2);
// "Currency" at the currency unit of the invoices: the peso sign, grouped thousands, and two
// decimals with "Facturacion Decimales", else none ("$1.234,50" or "$1.235").
QString monedaFacturas(double valor);
// "Percent": a fraction shown as a percentage with two decimals (0.19 -> "19,00%").
QString porcentaje(double fraccion);
// "Standard": grouped thousands and two decimals, no sign of currency ("1.234,50").
QString estandar(double valor);
// "###,###,###": whole, grouped, rounded half away from zero; 0 gives the empty text.
QString miles(double valor);
// A whole number, grouped, rounded half away from zero; 0 gives "0" ("1.235", "-50").
QString entero(double valor);
// "$###,###,###": the same after the peso sign, a negative's sign before it ("-$150.000"); 0
// gives "$" alone.
QString pesos(double valor);
// A date as the operator reads it, "dd/mm/yyyy" ("29/02/2024"), from a date or any date text the
// program holds (ISO as stored, "yyyy/mm/dd", with or without a time); the text as given when
// it holds no date.
QString fecha(const QVariant &valor);

} // namespace FormatoReporte
