#pragma once

#include <QString>

class GrillaReporte;

// A diagnostic listing of the open day's journal: per kind of row (Concepto), one line per
// product with its quantity and value, then the kind's total ("Totales " and the kind).
class DAO_Totales {
public:
    // Fills the grid with the listing; the date comes back as "yyyy/mm/dd" and chooses nothing,
    // as the journal holds the open day only.
    void Totales(QString &fecha, GrillaReporte &tabla);
};
