#pragma once

#include <QString>

struct FichaProducto;

// The stock item behind every product: a row of INSUMOS with the product's code, created or
// adopted when the product is registered, renamed with it, and deleted or turned back into a
// plain supply with it, through the supply catalogue (DAO_Inventar). Called by the product store
// inside its own transaction.
class InsumosDeProductos {
public:
    // The item stored under ficha.CodigoAB is renamed to the product (upper case) and marked as a
    // product; in the industrial mode it also takes the price as its cost and the inventory list
    // named like the category. Without one, a new item of category "Producto Terminado" and unit
    // "Unidad" is registered in the product's class. Answers the item's code, -1 when it failed.
    static qint32 registrarInsumoProducto(const FichaProducto &ficha);
    // False when the product has no stock item.
    static bool renombrarInsumoProducto(const QString &codigo, const QString &nombre);
    // total: deletes the item and its presentations; otherwise clears its product mark.
    static bool liberarInsumoProducto(const QString &codigo, bool total);
};
