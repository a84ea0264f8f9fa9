#pragma once

#include <QString>

// One presentation (a pack) of a base supply, or the first component of a supply's own recipe.
// Cantidad is the content as text, as the presentation grid of the item editor shows it.
struct FichaPresentacion {
    QString Codigo;
    QString Nombre;
    qint16 Inventario = 0;
    QString Tipo;
    QString Categoria;
    QString Empaque;
    QString Padre;
    QString Medida;
    QString Cantidad;
};
