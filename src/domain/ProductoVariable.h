#pragma once

#include <QString>
#include <QStringList>

// A product that has side-dish groups: its code and the distinct types of its recipe lines whose
// type begins with "VARIABLE", as the recipe store answers them.
struct ProductoVariable {
    QString Codigo;
    QStringList Tipos;
};
