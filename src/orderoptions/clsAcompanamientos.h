#pragma once

#include <QString>

// One side dish chosen for an order line on its way to the journal (the order screen keeps one
// per choice, tied to the grid row by fila), or one side-dish item of the blocking list.
struct clsAcompanamientos {
    qint32 id = 0;
    qint32 idcomanda = 0;
    qint32 CodigoProducto = 0;       // code of the ordered product
    qint32 CodigoAcompanamiento = 0; // stock-item code of the side dish
    double cantidad = 0;             // recipe quantity (order screen) or line quantity (tablet)
    double Costo = 0;
    // The order-grid row of the line it belongs to; -1 once a stored line has taken it.
    qint16 fila = 0;
    QString insumo; // name of the side-dish item (blocking list)
    QString producto;
    bool bloqueado = false; // the side-dish item is blocked (blocking list)
};
