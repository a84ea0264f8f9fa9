#pragma once

#include <QString>

// One line of the consumption of an item kept by name in the older item table: the product whose
// recipe consumed it and the quantity consumed, negative.
struct LineaConsumoItem {
    QString Nombre;
    double Cantidad = 0;
};
