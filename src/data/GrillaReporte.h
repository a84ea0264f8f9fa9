#pragma once

#include <QColor>
#include <QHash>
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
    // What a grid that shows more can do; a plain one ignores it (and has no width). Background
    // of a whole row (1 the first data row), of the whole grid; the widths by column title that
    // replace those given before (0 hides a column, the others share the rest); repainting
    // switched off while a whole load is written, then on.
    virtual void PintarFila(int fila, const QColor &Color)
    {
        Q_UNUSED(fila)
        Q_UNUSED(Color)
    }
    virtual void BackColor(const QColor &color) { Q_UNUSED(color) }
    virtual void colsWidth(const QHash<QString, int> &anchos) { Q_UNUSED(anchos) }
    virtual void Redraw(bool dibujar) { Q_UNUSED(dibujar) }
    [[nodiscard]] virtual int Width() const { return 0; }
};
