#pragma once

#include <QString>

// The day journal COMANDAS: order lines, payment rows and the one control row that holds the
// working date and the day's counters.
class DAO_Comandas {
public:
    // The working date, the date of the control row, as its stored ISO text "yyyy-MM-dd" (the one
    // date text form of the program); "" when there is no control row or it holds no date.
    QString fechaTrabajo();
};
