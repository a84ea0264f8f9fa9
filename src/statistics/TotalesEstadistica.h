#pragma once

#include <QString>
#include <QStringList>

// The "Total" and "Promedio" rows of a statistics grid, one column at a time. Only the cells
// that hold a number in the regional notation count ("12.500" is 12500): an empty cell (a zero
// amount) is neither added nor counted, so an amount's average is taken over the days or items
// that have one, while a column of plain numbers (the diners, 0 included) counts every row.
class TotalesEstadistica {
public:
    struct Columna {
        QString total;
        QString promedio;
    };

    // The sum and the average of the numeric cells, in the money notation (two decimals only
    // with "Facturacion Decimales"); both empty when no cell holds a number.
    [[nodiscard]] static Columna calcular(const QStringList &celdas);
};
