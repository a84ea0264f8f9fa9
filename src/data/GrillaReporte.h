#pragma once

#include <QColor>
#include <QString>
#include <QVariant>

class Recordset;

// What a data class needs of a report grid to fill it: the lists that compose a grid from several
// statements (rows of a query, then rows of their own) write through this interface, so they stay
// free of the screens; the report grid of the screens implements it, and tests pass a fake.
class GrillaReporte {
public:
    virtual ~GrillaReporte() = default;

    virtual void Limpiar() = 0;
    // Loads the rows of the recordset under its column titles; false when nothing was loaded.
    virtual bool CargarTabla(Recordset &rs) = 0;
    // Appends a row: the data columns' texts separated by TAB.
    virtual void AddItem(const QString &fila) = 0;
    // Width of a data column (0 the first), in twips.
    virtual void ColWidth(const QVariant &Columna, int ancho) = 0;
    // Background of a whole row (1 the first data row); a grid without colours ignores it.
    virtual void PintarFila(int fila, const QColor &Color)
    {
        Q_UNUSED(fila)
        Q_UNUSED(Color)
    }
};
