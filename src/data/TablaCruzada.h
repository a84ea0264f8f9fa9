#pragma once

#include "Dinero.h"
#include "Recordset.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// A crosstab built in memory from the rows of a grouped query: one result row per distinct row
// heading (in the order first met), the heading columns, an optional total of the row, then one
// column per distinct value of the pivot, titled by that value and in ascending order of titles.
// A cell with no value is Null; a pivot value that is empty is titled "<>". Cells and totals
// are sums of the values given for them, kept as Dinero (to the ten-thousandth) so that a month
// of amounts with cents adds up to its exact total: added as doubles, such a total drifts under a
// half peso and shows one peso short. Shown through the given format (plain numbers without one).
class TablaCruzada {
public:
    using Formato = std::function<QVariant(double)>;

    // encabezados: the titles of the row-heading columns; tituloTotal: the title of the total
    // column, none when empty.
    explicit TablaCruzada(QStringList encabezados, QString tituloTotal = {}, Formato formato = {});

    // The pivot columns are exactly these titles, in this order, each present even when no value
    // falls in it (a year's twelve months); a value under any other title is left out.
    void columnasFijas(const QStringList &titulos);

    // Adds valor to the cell of that row heading (one value per heading column) and pivot value.
    void agregar(const QVariantList &fila, const QString &columna, double valor);
    [[nodiscard]] Recordset recordset() const;

private:
    QStringList m_encabezados;
    QString m_tituloTotal;
    Formato m_formato;
    QList<QVariantList> m_filas;
    QHash<QString, int> m_indiceFila;
    QMap<QString, QString> m_columnas; // folded title -> title as first met
    QStringList m_fijas;
    QList<QHash<QString, Dinero>> m_celdas;
};
