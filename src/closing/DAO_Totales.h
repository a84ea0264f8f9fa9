#pragma once

#include "domain/ListadoReporte.h"

#include <QString>

// A diagnostic listing of the open day's journal: per kind of row (Concepto), one line per
// product with its quantity and value, then the kind's total ("Totales " and the kind).
class DAO_Totales {
public:
    // The listing (Producto, Cantidad, Valor, Concepto; the kinds' totals marked as totals); the
    // date comes back as "yyyy/mm/dd" and chooses nothing, as the journal holds the open day only.
    [[nodiscard]] ListadoReporte Totales(QString &fecha);
};
