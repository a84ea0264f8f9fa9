#pragma once

#include <QString>

// The day journal COMANDAS: order lines, payment rows and the one control row that holds the
// working date and the day's counters.
class DAO_Comandas {
public:
    // The working date, the date of the control row, as its stored ISO text "yyyy-MM-dd" (the one
    // date text form of the program); "" when there is no control row or it holds no date.
    QString fechaTrabajo();
    // The sales of the working day so far: the sum of the absolute values of the "Ventas" rows;
    // with a time ("HH:mm" or "HH:mm:ss") only the rows written after that minute. 0 when none.
    double totalVentas(const QString &hora);
};
