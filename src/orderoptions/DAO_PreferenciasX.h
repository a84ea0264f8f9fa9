#pragma once

#include <QString>

class Recordset;

// The read side of the preference list (Preferenciasx): the preferences that apply to a product,
// those stored under its name and those stored under its category's name, and whether it has
// any. The two names are interchangeable in every operation. The list is written through the
// product store (DAO_Productos::setPreferencia and EliminarPreferencia). It holds no state.
class DAO_PreferenciasX {
public:
    // Categoria and Preferencia of the rows stored under either name, by preference text,
    // duplicates included; read only.
    Recordset PreferenciasProducto(const QString &NombreProducto, const QString &NombreCategoria);
    // Every row of the list.
    Recordset RecordSet();
    // True when some row is stored under either name.
    bool TienePreferencias(const QString &NombreCategoria, const QString &NombreProducto);
};
