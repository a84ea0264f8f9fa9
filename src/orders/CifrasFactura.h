#pragma once

#include <QString>

// What every listing of invoices shows of an invoice (the invoice history, the invoice listings
// of the close and of a month, the export), taken from what the invoice recorded, as its print
// does: its total is what it charged for its sales, the values of its sale lines less the
// discount row its settlement wrote (the lines' own discounts with the account's); its tax is
// the tax its lines kept after those discounts; its base is the total less the tax.
namespace CifrasFactura {

struct Cifras {
    double total = 0;
    double base = 0;
    double impuesto = 0;
};
// The figures at the currency unit (whole pesos, or cents with "Facturacion Decimales"): total
// and tax each rounded once, the base what the total leaves, so that base and tax make the total.
Cifras cifras(double total, double impuesto);

// The tax a line brought in: its stored tax on a sale line ("Ventas"), none on any other (a
// courtesy keeps the tax it was priced with, but nobody paid it). The alias is the table's, with
// its dot ("C."), or empty.
QString impuestoRecibido(const QString &alias = QString());
// SQL of a read of invoices' rows grouped by invoice: the total of the group's rows aliased by
// `alias` (with its dot) less the discount rows of the same invoice in tablaDescuentos
// (COMANCYG for the open day, CONGEN for closed days), of the same date when porFecha (the
// group then holds the date column).
QString total(const QString &alias, const QString &tablaDescuentos, bool porFecha);
// The tax of the group's rows.
QString impuesto(const QString &alias);

} // namespace CifrasFactura
