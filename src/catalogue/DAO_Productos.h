#pragma once

#include <QString>
#include <QStringList>

class Recordset;

// The product catalogue PRODUCTOS. The placeholder row named "*" is left out of every list.
class DAO_Productos {
public:
    // Every product with all its columns; on a failure a warning box and a recordset whose ok()
    // is false.
    Recordset getAllRs();
    // Element 0 empty, then the distinct preparation areas in ascending order.
    QStringList lista_negocio();
    // The distinct categories offered for sale, from element 0: all of them for "", those
    // without ">" for "OTROS", those of one group ("GROUP > ...") otherwise. One empty element
    // when there is none or on a failure (after a warning box).
    QStringList getCategorias(const QString &grupo);
};
