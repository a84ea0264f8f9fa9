#pragma once

#include "GrillaExportable.h"

#include <QList>
#include <QString>
#include <QStringList>

class Recordset;

// The rows of a recordset as the workbook export reads a grid: row 0 the field names, then one
// row per record, every value as the grids show it, every column visible. The recordset is read
// whole when the grid is made, from its first record.
class GrillaRecordset : public GrillaExportable {
public:
    explicit GrillaRecordset(Recordset &rs);

    [[nodiscard]] int filas() const override { return int(m_filas.size()) + 1; }
    [[nodiscard]] int columnas() const override { return int(m_titulos.size()); }
    [[nodiscard]] QString texto(int fila, int columna) const override;
    [[nodiscard]] int anchoColumna(int) const override { return 1000; }
    // The index of the first field of that name (without regard to case), or -1.
    [[nodiscard]] int columna(const QString &nombre) const;

private:
    QStringList m_titulos;
    QList<QStringList> m_filas;
};
