#pragma once

#include "ProductoVariable.h"

#include <QList>
#include <QString>

#include <functional>

struct FichaProducto;

// What the product store needs of subsystems that sit above it: the supply catalogue (every
// product is also a stock item with the same code, and codes come from the classification chart)
// and the recipe store (the side-dish groups of the products on sale). The program installs them
// at start-up (the stock and recipe folders provide them). A product write without the stock
// links is refused with a message; without the recipe link no product has side-dish groups.
struct EnlacesCatalogo {
    // The class of a code: "code | name", or "" when the chart has none.
    std::function<QString(const QString &codigo)> getCodigoPadre;
    // The next free code of a class prefix; -1 after a message when there is none.
    std::function<qint32(const QString &prefijo)> NuevoCodigo;
    // Creates the stock item of a new product, or adopts the one stored under its code (renamed
    // to the product and marked as a product); answers the item's code, -1 when it failed.
    std::function<qint32(const FichaProducto &ficha)> registrarInsumoProducto;
    // Gives the product's stock item the product's name; false when the product has none.
    std::function<bool(const QString &codigo, const QString &nombre)> renombrarInsumoProducto;
    // Deletes the product's stock item with its presentations (total), or turns it back into a
    // plain supply; false when a write failed.
    std::function<bool(const QString &codigo, bool total)> liberarInsumoProducto;
    // Every product that has side-dish groups, with its group types.
    std::function<QList<ProductoVariable>()> getProductosVariables;

    // The links of the running program.
    static EnlacesCatalogo &actuales();
};
