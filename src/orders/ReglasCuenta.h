#pragma once

#include "data/Dinero.h"
#include "domain/ImpuestoCuenta.h"
#include "data/PagoCuenta.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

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
// The tax base and tax of one line.
struct BaseImpuesto {
    double base = 0;
    double iva = 0;
};
// The one rule a line's base and tax follow whenever what it is worth changes (its own discount,
// the account's, the part of it moved to another account, an invoice reversed): the tax is the
// rate of the line's tax (tasa, percent) on the net value, net x tasa / (100 + tasa), rounded to
// the currency unit of the invoices, and the base is the rest. So base + tax is the net to the
// ten-thousandth and tax = base x rate within a unit, however many steps came before.
BaseImpuesto baseImpuestoDeNeto(double neto, double tasa);
// A new line's base and tax from its value and the tax its product gives it: the tax kept to
// the ten-thousandth as every amount is, and the base the rest, so base + tax is the value
// exactly and the base is what an invoice reads back as the value less the tax. A figure the
// money type does not hold (Dinero::cabe) is left as it came, for the line's check to refuse.
BaseImpuesto baseImpuestoDeValor(double valor, double iva);
// The same for a line that stored its value and tax: one that holds no tax (a tax not above 0)
// keeps none and its base is the net; one whose tax's rate is no longer configured (tasa empty)
// keeps the share of its value its tax held, rounded the same way.
BaseImpuesto baseImpuestoDeLinea(double neto, const std::optional<double> &tasa, double valor,
                                 double iva);

// The tax base and tax of one line after its own discount and the account's factor: the line's
// value less its discount, scaled by the factor, to the ten-thousandth, is its net
// (baseImpuestoDeLinea). A line neither discount touches keeps the figures it stored.
BaseImpuesto lineaDescontada(double base, double iva, double valor, double descuento, double factor,
                             const std::optional<double> &tasa);

// A line's own discount fits what the line is worth (compared to the ten-thousandth): never
// more. Every road that stores a line's discount or value keeps to it, and refuses with
// kDescuentoMayor (the order screen's own message) otherwise.
bool descuentoCabe(double valorLinea, double descuento);
inline const QString kDescuentoMayor =
    QStringLiteral("Esta haciendo un descuento por un valor mayor al del producto ");
// A line's own discount when part of its units moves to another account: the moved part takes
// the share of the units it takes, to the peso, the rest stays, and the two add up to the
// discount; neither is left with more than its value (valorSale, valorQueda).
struct RepartoDescuento {
    double sale = 0;
    double queda = 0;
};
RepartoDescuento repartirDescuento(double descuento, double fraccionSale, double valorSale,
                                   double valorQueda);

// One line as the account rules read it, wherever it comes from (the order grid, the day
// journal): its value with its tax, the tax it holds, its tax base, its own discount and the rate
// of its tax (percent; empty when its name is no configured tax).
struct LineaCifras {
    QString impuesto; // tax name; empty for none
    double valor = 0;
    double iva = 0;
    double base = 0;
    double descuento = 0;
    std::optional<double> tasa;
};
// What the lines come to before the account's discount: their values less their own discounts.
double neto(const QList<LineaCifras> &lineas);
// An account discount given as a percentage, in money: that share of the neto, to the
// ten-thousandth, so that a value typed and turned into a percentage comes back as typed.
Dinero descuentoPorcentaje(double neto, double porcentaje);

// The total to pay: the line values less both discounts and the withholding; cut toward zero to
// the currency unit (whole pesos, or cents with "Facturacion Decimales") when the customer falls
// under the withholding rules (aplicaRetencion), as the settlement checks it.
Dinero totalPagar(Dinero subtotal, Dinero descuentos, Dinero retencion, bool conRetencion);
// What that cut leaves unpaid (under a unit; 0 without the cut): the settlement grants it as
// discount, so that the lines less the discounts and the withholding are the money received.
Dinero recorteTotal(Dinero subtotal, Dinero descuentos, Dinero retencion, bool conRetencion);

// A delivery account: numbered from 2000 on, or the new delivery not numbered yet
// (ClaseCuenta::esDomicilio).
bool esDomicilio(const QString &mesa);
// The tip an account is offered on its tax base after discounts: a delivery carries the
// delivery charge ("Valor Domicilio") instead; an account carries no tip while "Propina" is off
// or when it takes none (llevaPropina); any other gets "Servicio" percent of the base, rounded as
// money. The one rule of the order screen, the payment panel, the pre-bill, the invoice, the
// settlement's audit of a changed tip and the history of closed days.
Dinero propinaSugerida(const QString &mesa, Dinero base);
// The tip, or a delivery's charge, that an account's documents add to what it charges: for an
// invoice what it received as such (a tip typed over the suggestion, or dropped, as it was
// paid); for an account still open, what it is offered. The one rule of the printed invoice and
// of the invoice history's panel.
Dinero propinaCobrada(const CuentaFactura &cuenta);

// "Opcion Propina 5% y 10%": the guest is offered the tip at two rates and chooses. The rate of
// service is the higher one (the settings set it so), the suggested tip is figured at it, and the
// tip at the lower rate is that tip scaled down.
inline constexpr int kPropinaOpcionAlta = 10;
inline constexpr int kPropinaOpcionBaja = 5;
double propinaOpcionBaja(double propinaAlta);

// A counter account: numbered from 1000 to 1999, or the new counter sale not numbered yet
// (ClaseCuenta::esMostrador).
bool cuentaMostrador(const QString &mesa);
// Whether the account takes a tip at all: every account does but a counter account while
// "Propina Mostrador" is off, which carries none, neither suggested nor typed, so that what the
// totals show, what the payment panel charges and what the settlement stores agree.
bool llevaPropina(const QString &mesa);

// The kinds of withholding a customer makes on a sale. A withholding is known by its kind, and
// its row by the account it was stored on, never by the concept it is named with.
enum class TipoRetencion { Ninguna, Fuente, Ica };
// The withholding a customer bears on a tax base: only when the establishment's regime is
// exactly "Comun", the customer's is "COMUN" (any case) and the base reaches 803331; then at
// source ("Retencion Fuente") when the customer has that rate, else of ICA ("Retencion ICA").
// One kind at most; kind Ninguna, an empty concept and 0 when none applies.
struct Retencion {
    TipoRetencion tipo = TipoRetencion::Ninguna;
    QString concepto;
    Dinero valor;
};
Retencion retencion(const FichaTercero &cliente, double base);
// The account a sale's withholding row is stored on (CodigoC), by its kind: at source by the
// customer's rate (3.5 %, 1.5 %, any other), of ICA its own. Empty for none.
QString cuentaRetencion(const Retencion &retencion, double tasaFuente);
// The kind of withholding a sale's row stands for, by the account it was stored on
// (CuentasContables::retencionSufrida): Ninguna for any other account, whatever the row is named.
TipoRetencion tipoRetencion(const QString &cuentaFila);
// The same as an SQL condition over a text column of stored accounts: the row stands for a
// withholding of that kind (never Ninguna), false for any other account or none.
QString esRetencionSql(const QString &columna, TipoRetencion tipo);
// The row stands for a withholding of either kind an account record carries (at source or of
// ICA); a withholding's payable of another group (the IVA withheld, 2367) is none of them.
QString esRetencionConTipoSql(const QString &columna);
// The account a supplier invoice's withholding is stored on, by its kind: at source the
// purchases' sub-account (whatever the rate), of ICA its own, as a sale's. Empty for none.
QString cuentaRetencionCompra(TipoRetencion tipo);
// Whether the withholding rules apply to the customer at all (both regimes "Comun").
bool aplicaRetencion(const FichaTercero &cliente);

// Every figure of an account still to settle, from its lines, its discount in money and its
// customer: the one computation the order screen's totals, the payment panel, the pre-bill and
// the settlement share. Taxes come one entry per tax name (the empty name among them), in
// ascending order of name, after both discounts; the suggested tip is 0 without lines.
struct Cifras {
    Dinero subtotal;        // the line values
    Dinero descuentoLineas; // the lines' own discounts
    Dinero descuentoCuenta; // the account's discount
    Dinero base;            // tax base after both discounts
    Dinero impuesto;        // tax after both discounts
    QList<ImpuestoCuenta> impuestos;
    Retencion retencion;
    Dinero totalPagar;
    Dinero propinaSugerida; // or the delivery charge
};
Cifras cifras(const QList<LineaCifras> &lineas, Dinero descuentoCuenta, const QString &mesa,
              const FichaTercero &cliente);

// The waiter credited with an account: the one whose lines add up to the largest value, ties
// by name; names compare without regard to case and blank names do not count. "NN" when none.
QString meseroPrincipal(const QList<QPair<QString, double>> &lineas);

// ---- A settled invoice read back from its rows, of the open day or of the history ----------

// The tax a sale row carries, by the name it stores: a line without tax stores " " or "0", so a
// name of fewer than two characters is none. Empty when none.
QString impuestoDeLinea(const QString &impx);
// Adds a sale row's base and tax to the entry of its tax (impuestoDeLinea): one entry per name
// compared without regard to case, spelt as first met, in ascending order of the name. A row
// without a tax adds nothing.
void sumarImpuesto(QList<ImpuestoCuenta> &impuestos, const QString &impx, double base,
                   double valor);
// The payment a "Caja Recibido" row stands for: its concept (NombreProducto), the concept from
// its 15th character, a blank and the means name (" ventas Efectivo"), the means by its code
// ("ok", else by the name the row keeps) and the amount without its sign.
PagoCuenta pagoDeFila(const QString &nombreProducto, const QString &detalle, const QString &ok,
                      double valor, const QString &hora);
// Whether a "Caja Recibido" row holds the change given: a cash payment (by the code of its means)
// of the sale or of the tip that carries the amount tendered (Detalle2 a number); the change is
// then its Detalle1.
bool llevaCambio(const QString &nombreProducto, const QString &detalle, const QString &ok,
                 const QString &detalle2);
// The money received of a settled invoice from its payments (CuentaFactura::pagos): the label of
// the means that charged an account (by the kind of its means), the cash tendered with its
// change, the tip or delivery charge apart from what paid the sale.
void sumarPagos(CuentaFactura &cuenta, Dinero cambio);

} // namespace ReglasCuenta
