#pragma once

#include <QString>

// The till figures of a range of closed days that the slips need and the history data class does
// not give: read from the history CONGEN, into which every close copies the outflows journal.
// It holds no state.
class CifrasHistoricas {
public:
    // The cash transfers (rows "Traslado Efectivo", handed over negative, received positive) of
    // the days from desde to hasta (empty: the day desde), summed exactly to ten-thousandths; 0
    // when there are none or a date is no date.
    static double totalTraslados(const QString &desde, const QString &hasta);
};
