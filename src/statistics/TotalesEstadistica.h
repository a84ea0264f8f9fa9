#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// The "Total" and "Promedio" rows of a statistics grid, one column at a time, from the numbers
// the statistics hand out. Only the cells that hold a number count: a Null cell (a zero amount,
// shown empty) is neither added nor counted, so an amount's average is taken over the days or
// items that have one, while a column of plain numbers (the diners, 0 included) counts every row.
class TotalesEstadistica {
public:
    struct Columna {
        QString total;
        QString promedio;
    };

    // The sum and the average of the numeric cells, added as money to the ten-thousandth and
    // written in the money notation (two decimals only with "Facturacion Decimales"); both empty
    // when no cell holds a number.
    [[nodiscard]] static Columna calcular(const QList<QVariant> &celdas);
};
