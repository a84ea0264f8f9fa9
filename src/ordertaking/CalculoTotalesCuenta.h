#pragma once

#include "CuentaEnPantalla.h"

#include "orders/ReglasCuenta.h"

#include <QList>
#include <QString>

#include <optional>

class GrillaPedido;

// One row of the totals grid: a caption and an amount.
struct FilaTotal {
    QString concepto;
    Dinero valor;
};

// What the totals leave: the rows of the totals grid in order and the four amounts of the
// account. With no line on the grid nothing is computed: no row, and every amount 0.
struct TotalesCuenta {
    QList<FilaTotal> filas;
    Dinero valorCuenta;        // after line and account discounts and withholding
    Dinero valorPropina;       // the tip, or the delivery charge of a delivery account
    Dinero valorDescuento;     // the account discount in money
    Dinero descuentoProductos; // the sum of the line discounts
};

// The grid's lines as the account rules read them: value, tax and base as the stored line takes
// them (ReglasCuenta::baseImpuestoDeValor: the tax kept to the ten-thousandth, the base the
// rest), tax name ("0" and blank as none) and own discount (any text that is no number as none).
QList<ReglasCuenta::LineaCifras> LineasCuenta(const GrillaPedido &grilla);

// The totals of the lines of the order grid, figured by the account rules (ReglasCuenta::cifras)
// as the pre-bill, the payment panel and the settlement figure them: the lines' own discounts,
// then the account's percentage of what they leave, the taxes per tax name in ascending order
// of name, the withholding and the suggested tip. A delivery account carries the delivery charge
// instead of a tip, a counter account without "Propina Mostrador" none at all. Without
// propinaFijada the tip is the suggested one; with it, that is the tip.
TotalesCuenta CalculoTotalesCuenta(const GrillaPedido &grilla, const CuentaEnPantalla &cuenta,
                                   std::optional<Dinero> propinaFijada);
