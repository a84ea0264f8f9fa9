#pragma once

#include <QList>
#include <QPair>
#include <QString>

struct FichaTercero;

// The rules an account is figured by, one each, shared by the account reader, the order screen
// and the settlement, so that the figures shown, printed and posted are the same.
namespace ReglasCuenta {

// The factor an account's discount scales every tax base of its lines by: the discount is taken
// on what the lines' own discounts leave, so (subtotal - discount - line discounts) / (subtotal -
// line discounts), never below 0; 1 without an account discount or with nothing left to take it
// on.
double factorDescuento(double subtotal, double valorDescuento, double descuentoLineas);
// The tax base of one line after the line's own discount: base x (1 - discount / value),
// rounded to whole units (halves away from zero) as the settlement stores it; the base itself
// when the line has no discount or no value to take it on.
double baseConDescuento(double base, double valor, double descuento);

// The suggested tip (service charge) on a tax base: "Servicio" percent of it, rounded as money.
// Each caller keeps its own rules by kind of account (none on the counter, the delivery charge
// on a delivery).
double propinaSugerida(double base);

// A counter account: its label names the counter, so the accounts 1000 to 1999 and the counter
// sale not numbered yet ("MOSTRADOR").
bool cuentaMostrador(const QString &mesa);
// Whether the account takes a tip at all: every account does but a counter account while
// "Propina Mostrador" is off, which carries none, neither suggested nor typed, so that what the
// totals show, what the payment panel charges and what the settlement stores agree.
bool llevaPropina(const QString &mesa);

// The withholding a customer bears on a tax base: only when the establishment's regime is
// exactly "Comun", the customer's is "COMUN" (any case) and the base reaches 803331; then at
// source ("Retencion Fuente") when the customer has that rate, else of ICA ("Retencion ICA").
// One kind at most; an empty concept and 0 when none applies.
struct Retencion {
    QString concepto;
    double valor = 0;
};
Retencion retencion(const FichaTercero &cliente, double base);
// Whether the withholding rules apply to the customer at all (both regimes "Comun").
bool aplicaRetencion(const FichaTercero &cliente);

// The waiter credited with an account: the one whose lines add up to the largest value, ties
// by name; names compare without regard to case and blank names do not count. "NN" when none.
QString meseroPrincipal(const QList<QPair<QString, double>> &lineas);

} // namespace ReglasCuenta
