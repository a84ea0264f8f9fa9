#pragma once

#include "data/ImpuestoCuenta.h"

#include <QList>
#include <QPair>
#include <QString>

struct CuentaFactura;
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

// The tax base and tax of one line after its own discount and the account's, as the settlement
// stores them: the line's discount takes them down by the share of the value it takes, each
// rounded to whole units (baseConDescuento); the account's factor then scales both, unrounded. A
// tax that is not above 0 stays 0 once a discount touches it.
struct BaseImpuesto {
    double base = 0;
    double iva = 0;
};
BaseImpuesto lineaDescontada(double base, double iva, double valor, double descuento,
                             double factor);

// One line as the account rules read it, wherever it comes from (the order grid, the day
// journal): its value with its tax, the tax it holds, its tax base and its own discount.
struct LineaCifras {
    QString impuesto; // tax name; empty for none
    double valor = 0;
    double iva = 0;
    double base = 0;
    double descuento = 0;
};
// What the lines come to before the account's discount: their values less their own discounts.
double neto(const QList<LineaCifras> &lineas);
// An account discount given as a percentage, in money: that share of the neto, to the
// ten-thousandth, so that a value typed and turned into a percentage comes back as typed.
double descuentoPorcentaje(double neto, double porcentaje);

// The total to pay: the line values less both discounts and the withholding; cut toward zero to
// the currency unit (whole pesos, or cents with "Facturacion Decimales") when the customer falls
// under the withholding rules (aplicaRetencion), as the settlement checks it.
double totalPagar(double subtotal, double descuentos, double retencion, bool conRetencion);
// What that cut leaves unpaid (under a unit; 0 without the cut): the settlement grants it as
// discount, so that the lines less the discounts and the withholding are the money received.
double recorteTotal(double subtotal, double descuentos, double retencion, bool conRetencion);

// A delivery account: numbered from 2000 on, or the new delivery not numbered yet ("DOMICILIO").
bool esDomicilio(const QString &mesa);
// The tip an account is offered on its tax base after discounts: a delivery carries the
// delivery charge ("Valor Domicilio") instead; an account carries no tip while "Propina" is off
// or when it takes none (llevaPropina); any other gets "Servicio" percent of the base, rounded as
// money. The one rule of the order screen, the payment panel, the pre-bill, the invoice, the
// settlement's audit of a changed tip and the history of closed days.
double propinaSugerida(const QString &mesa, double base);
// The tip, or a delivery's charge, that an account's documents add to what it charges: for an
// invoice what it received as such (a tip typed over the suggestion, or dropped, as it was
// paid); for an account still open, what it is offered. The one rule of the printed invoice and
// of the invoice history's panel.
double propinaCobrada(const CuentaFactura &cuenta);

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

// Every figure of an account still to settle, from its lines, its discount in money and its
// customer: the one computation the order screen's totals, the payment panel, the pre-bill and
// the settlement share. Taxes come one entry per tax name (the empty name among them), in
// ascending order of name, after both discounts; the suggested tip is 0 without lines.
struct Cifras {
    double subtotal = 0;        // the line values
    double descuentoLineas = 0; // the lines' own discounts
    double descuentoCuenta = 0; // the account's discount
    double base = 0;            // tax base after both discounts
    double impuesto = 0;        // tax after both discounts
    QList<ImpuestoCuenta> impuestos;
    Retencion retencion;
    double totalPagar = 0;
    double propinaSugerida = 0; // or the delivery charge
};
Cifras cifras(const QList<LineaCifras> &lineas, double descuentoCuenta, const QString &mesa,
              const FichaTercero &cliente);

// The waiter credited with an account: the one whose lines add up to the largest value, ties
// by name; names compare without regard to case and blank names do not count. "NN" when none.
QString meseroPrincipal(const QList<QPair<QString, double>> &lineas);

} // namespace ReglasCuenta
