#pragma once

#include "domain/FichaInsumo.h"

#include <QList>
#include <QString>

#include <functional>

// The stock items that one unit of a product consumes through its fixed recipe, each with its
// Codigo and Cantidad per unit (the catalogue's recipe explosion, which sits above stock: the
// caller that computes a live balance hands it in). sinExistencias: the product's own stock
// row is not looked at first. A product without a recipe gives itself; nothing, one empty entry.
using ExplosionReceta =
    std::function<QList<FichaInsumo>(const QString &codigo, bool sinExistencias)>;
