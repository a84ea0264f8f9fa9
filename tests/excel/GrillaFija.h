#pragma once

#include "excel/GrillaExportable.h"

#include <QList>
#include <QStringList>

// A grid of fixed texts for the export tests: each inner list is one row, every column 1000
// twips wide.
class GrillaFija : public GrillaExportable {
public:
    explicit GrillaFija(QList<QStringList> filas) : m_filas(std::move(filas)) {}
    int filas() const override { return int(m_filas.size()); }
    int columnas() const override { return int(m_filas.first().size()); }
    QString texto(int fila, int columna) const override { return m_filas.at(fila).value(columna); }
    int anchoColumna(int) const override { return 1000; }

private:
    QList<QStringList> m_filas;
};
