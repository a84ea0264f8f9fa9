#pragma once

#include <QVariant>

// Where a recordset reads cells it has not turned into values yet: a result kept as the server
// sent it, each cell converted when it is read. A large listing then costs one block of the
// server's text instead of a value for every cell, most of which a screen reads once or never.
class FuenteCeldas {
public:
    virtual ~FuenteCeldas() = default;
    // The cell in its program type (row and column inside the result).
    [[nodiscard]] virtual QVariant celda(int fila, int columna) const = 0;
};
