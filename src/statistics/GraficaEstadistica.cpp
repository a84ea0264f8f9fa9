/*
 * Turns one grid column's texts into a chart's titles, labels and bar heights, in one pass without
 * kept state.
 */
#include "GraficaEstadistica.h"

#include "data/TextoNumerico.h"

#include <cmath>

GraficaEstadistica GraficaEstadistica::deColumna(const QString &encabezado,
                                                 const QStringList &etiquetas,
                                                 const QStringList &celdas)
{
    // Case and outer blanks are ignored for this test only; the titles keep the header as given.
    const bool comensales =
        encabezado.trimmed().compare(QLatin1String("OCUPACION"), Qt::CaseInsensitive) == 0;
    GraficaEstadistica g{QStringLiteral("Comportamiento ") + encabezado,
                         encabezado + QStringLiteral(" por día"),
                         etiquetas,
                         {}};
    g.valores.reserve(celdas.size());
    for (const QString &celda : celdas) {
        // An unreadable cell still adds a value, so later bars stay level with their labels.
        const double valor = TextoNumerico::aNumero(celda).value_or(0.0);
        // Truncates toward zero: 12999 gives 12, -1500 gives -1, 999 gives 0.
        g.valores << (comensales ? valor : std::trunc(valor / 1000.0));
    }
    return g;
}
