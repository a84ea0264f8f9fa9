#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <QtGlobal>

#include "domain/ImpuestoCuenta.h"

// What every listing of invoices shows of an invoice (the invoice history, the invoice listings
// of the close and of a month, the export), taken from what the invoice recorded, as its print
// does: its total is what it charged for its sales, the values of its sale lines less the
// discount row its settlement wrote (the lines' own discounts with the account's); its tax is
// the tax its lines kept after those discounts, each of its taxes rounded once as it printed it
// and shared among the groups it fills (impuestosFacturados); its base is the total less the
// tax.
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
// SQL of a read of invoices' rows grouped by invoice and maybe more (table, means of payment,
// date, customer), so that one invoice may fill several groups: the value of the group's rows
// aliased by `alias` (with its dot), before the invoice's discount.
QString valor(const QString &alias);
// SQL of the same read: the discount rows of the group's invoice in tablaDescuentos (COMANCYG
// for the open day, CONGEN for closed days), of the same date when porFecha (the group then
// holds the date column). It is the whole invoice's discount in every group of the invoice:
// take it off with totales, never from each group.
QString descuento(const QString &alias, const QString &tablaDescuentos, bool porFecha);

// A group of such a read: its invoice (with its date where one number may be two invoices),
// its value and its invoice's discount.
struct Grupo {
    QString factura;
    double valor = 0;
    double descuento = 0;
};
// What each group charged: its value less its share of its invoice's discount, the discount
// taken once per invoice and shared among the invoice's groups in proportion to their values,
// at the currency unit, so that the groups of an invoice add up to what the invoice charged.
QList<double> totales(const QList<Grupo> &grupos);

// A sale line as its invoice's tax is shared out: its invoice (with its date where one number may
// be two invoices), its tax's name, the part of a listing it falls in (a category, an area, a
// product, a line; the same text for all when the listing does not split), what it charged (its
// base and tax after the discounts) and its tax.
struct LineaImpuesto {
    QString factura;
    QString impuesto;
    QString parte;
    double valor = 0;
    double iva = 0;
};
// One tax in one part: the lines it holds, what they charged, the tax their invoices charged for
// them, and the base that leaves (what they charged less that tax).
struct ImpuestoFacturado {
    QString impuesto;
    QString parte;
    qint64 lineas = 0;
    double total = 0;
    double base = 0;
    double iva = 0;
};
// The tax of a set of sale lines as their invoices charged it, the one rule of every figure of
// tax received (the closing slip, its summary, the journal's tax posting, the listings): an
// invoice's tax of each name is its lines' taxes added up and rounded once at the currency unit,
// as the invoice prints it, and where its lines fall in several parts that tax is shared among
// them by the largest remainder, so that the parts of an invoice make its tax. Summing the
// lines of many invoices and rounding once would leave the day a peso or more away from what
// its invoices charged. Taxes are told apart without regard to case, as the invoice groups
// them; one entry per tax and part, in the order they first appear.
QList<ImpuestoFacturado> impuestosFacturados(const QList<LineaImpuesto> &lineas);
// The same taxes as an account lists them, one entry a tax with its lines' count, in the order
// they first appear; one empty entry when the lines carry none, as every tax listing shows it.
QList<ImpuestoCuenta> impuestosDeCuenta(const QList<LineaImpuesto> &lineas);
// The same added up by part, all taxes together: the tax each part's invoices charged for it.
QHash<QString, double> impuestoPorParte(const QList<LineaImpuesto> &lineas);

} // namespace CifrasFactura
