#pragma once

#include "domain/FichaInsumo.h"

#include <QList>
#include <QString>

class Recordset;

// The recipe queries of the product store that the older item table and the unit conversions
// answer: a product's fixed recipe with each quantity in its item's base measure, and the
// products that have a recipe. The product store's members of the same names call these.
class RecetasDeProductos {
public:
    // The fixed-recipe lines of the product whose supply is an item of the older table (INVENTAR,
    // found by name; the first row of a name that repeats), in the order the recipe returns them:
    // Codigo and Nombre of the item, Medida its base measure, Cantidad the recipe quantity
    // converted from the line's unit to that measure, and Costo that quantity at the item's cost of
    // one base unit (its cost per portion over the base units of a portion). Lines whose supply the
    // table does not hold are left out.
    static QList<FichaInsumo> insumosConvertidos(const QString &codigo);
    // IdProducto and Producto of the first 5 products by name that have a fixed recipe and whose
    // name contains the text (typed "%" and "_" are letters).
    static Recordset compuestosFiltro(const QString &texto);
};
