#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the bar chart of the statistics screen draws for one column of its grid: one bar per
// data row, labelled by the row's first cell. Amounts are drawn in whole thousands (the
// fraction dropped), the diners ("OCUPACION") as they are; a cell that is no number is 0.
struct GraficaEstadistica {
    QString titulo; // "Comportamiento " and the column's header
    QString serie;  // the header and " por día"
    QStringList etiquetas;
    QList<double> valores;

    // encabezado: the column's header; etiquetas and celdas: the first cell and that column's
    // cell of each data row, in order.
    [[nodiscard]] static GraficaEstadistica
    deColumna(const QString &encabezado, const QStringList &etiquetas, const QStringList &celdas);
};
