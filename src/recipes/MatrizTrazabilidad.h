#pragma once

#include "domain/clsInsumos.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// The traceability audit of one category of supplies ("Materia Prima", "Producto en Proceso",
// "Producto Terminado"): one row per supply, one cell per kind of movement or recipe link,
// coloured red, yellow or white by a fixed table of that category, red and yellow marking what
// to review.
class MatrizTrazabilidad {
public:
    // The seven cells after code, name and category, in this order.
    static const QStringList &columnas();

    struct Fila {
        QString Codigo;
        QString Nombre;
        QString Categoria;
        QList<QColor> colores; // one per column, in the order of columnas()
    };

    // The colour of a column's cell for a supply of the category with that flag set or not;
    // white for a column or category the table does not know.
    static QColor color(const QString &categoria, const QString &columna, bool marcada);

    // The rows of the supplies, in their order. A supply of the same name as the one before it
    // (the first always opens a row) shares that row, which takes the later one's colours.
    static QList<Fila> filas(const QString &categoria, const QList<clsInsumos> &insumos);
};
