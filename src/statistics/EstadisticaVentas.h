#pragma once

#include "data/Recordset.h"

#include <QString>
#include <QStringList>

// The tables of the sales statistics screen, read from the daily sales summary RVENT of the
// closed days of one month. Every amount is taken as its absolute value before it is summed, and
// shown as a "###,###,###" text, so a zero amount is an empty cell; a date closed more than once
// adds up the rows of all its closes.
class EstadisticaVentas {
public:
    // One row per closed day of the month, in date order: "Dia" (two digits), "Total Venta
    // Bruta", "Total Venta Neta", "OCUPACION" (the diners, a plain number, 0 without any),
    // "Propinas", "Descuentos", then "Ventas " and the name of each means of payment that
    // received sales money in the month, in ascending order, then "XX", the sum of the day's
    // other rows, which the screen never shows. A month without rows has only the six fixed
    // columns; a month or year that names no month gives a failed recordset.
    Recordset VentasMedioPago(int mes, int ano);

    // The month's products (concepto "Ventas") or purchased items ("Compras y Gastos") of the
    // classification groups given (three-character codes that begin the item's code), in
    // ascending order of name: "NombreProducto", "Total Ventas" (the month's amount), then "01"
    // to "31" for the days that have such rows. Without groups there are no rows.
    Recordset CruceProductos(int mes, int ano, const QString &concepto, const QStringList &grupos);
};
