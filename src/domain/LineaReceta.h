#pragma once

#include <QString>

// One recipe line in memory (a row of RZS): the product or prepared item it belongs to, the
// supply it uses, the quantity and unit of one unit of the product, the line type ("FIJO",
// "VARIABLE ..." side-dish groups, "RELACION"...), its cost and its side-dish group name. Each
// filler sets the fields it has and leaves the rest empty or 0.
struct LineaReceta {
    qint32 IdProducto = 0;
    qint32 IdInsumo = 0;
    QString Producto;
    QString Insumo;
    double Cantidad = 0;
    QString Medida;
    QString Tipo;
    double Costo = 0;
    QString NombreGrupo;
    double CostoEstimado = 0; // estimated cost of the line, or the supply's unit estimated cost
    QString Actualiza;
    QString Empaque; // the supply's packaging reference
};
