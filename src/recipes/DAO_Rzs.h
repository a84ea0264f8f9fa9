#pragma once

#include "catalogue/ProductoVariable.h"

#include <QList>

class Recordset;

// The recipe lines RZS.
class DAO_Rzs {
public:
    // Every recipe line with all its columns, by product.
    Recordset getAllRs();
    // Every product that has lines whose type begins with "VARIABLE" (its side-dish groups), by
    // code, with its distinct types in ascending order; lines without a product code are left out.
    QList<ProductoVariable> getProductosVariables();
};
