#pragma once

#include <QList>
#include <QString>

// The raw materials a salon order line used, typed after the sale: each quantity is recorded as
// a side dish of the line (through which the daily close takes it from stock) and the line stops
// waiting for its formulation, all in one transaction.
class RegistroFormulacion {
public:
    // One raw material as the formulation screen holds it.
    struct Linea {
        QString Codigo;
        QString Nombre;
        QString Cantidad; // regional number text; empty or 0 when not used
    };

    // Empty when recorded; otherwise why nothing was: a material typed that the product's recipe
    // does not hold is named, one a line.
    [[nodiscard]] static QString Grabar(const QString &idcomanda, const QString &codigoProducto,
                                        const QList<Linea> &lineas);
};
