#pragma once

#include "excel/GrillaExportable.h"

#include <QList>

// A grid as the operator sees it, for a workbook: the columns shown (10 twips wide or more), in
// their order; the hidden ones, the link column among them, are left out.
class ColumnasVisibles final : public GrillaExportable {
public:
    explicit ColumnasVisibles(const GrillaExportable &grilla);

    [[nodiscard]] int filas() const override { return m_grilla.filas(); }
    [[nodiscard]] int columnas() const override { return int(m_columnas.size()); }
    [[nodiscard]] QString texto(int fila, int columna) const override;
    [[nodiscard]] int anchoColumna(int columna) const override;

private:
    const GrillaExportable &m_grilla;
    QList<int> m_columnas; // the grid's columns shown
};
