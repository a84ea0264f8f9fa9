#pragma once

#include <QString>

// A grid as the workbook export reads it: row 0 holds the column titles, columns count from 0,
// widths in twips (a width below 10 marks a hidden column).
class GrillaExportable {
public:
    virtual ~GrillaExportable() = default;
    [[nodiscard]] virtual int filas() const = 0;
    [[nodiscard]] virtual int columnas() const = 0;
    [[nodiscard]] virtual QString texto(int fila, int columna) const = 0;
    [[nodiscard]] virtual int anchoColumna(int columna) const = 0;
};
