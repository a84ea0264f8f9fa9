#pragma once

#include "domain/FichaInsumo.h"
#include "domain/LineaReceta.h"

#include <QList>
#include <QString>

// The fixed recipe of one product as the recipe editor keeps it in its grid, turned into the
// lines the recipe store replaces, and stored together with the product's two costs.
class RecetaProducto {
public:
    // One row of the editor's grid, as its cells read.
    struct Fila {
        QString Codigo;
        QString Insumo;
        QString Cantidad;
        QString Medida;
    };

    // The lines to store, from the first row down to the first row without a supply name; with
    // none, one element that names only the product, so that its fixed recipe is erased.
    static QList<LineaReceta> lineas(const FichaInsumo &producto, const QString &nombreProducto,
                                     const QList<Fila> &filas);

    // Replaces the product's fixed recipe by the lines and stores the two totals as its unit
    // cost and estimated cost, all or nothing. False, with nothing kept, when the recipe store
    // refused the lines or a write failed (the operator has been told why).
    static bool grabar(const FichaInsumo &producto, const QList<LineaReceta> &lineas, double costo,
                       double costoEstimado);
};
