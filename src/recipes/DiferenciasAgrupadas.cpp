/*
 * Turns the ledger's rows into display rows in a single pass, adding a heading row at each change
 * of group; the rows must come sorted by group, since groups A, A, B, A give three headings, with
 * A twice.
 */
#include "DiferenciasAgrupadas.h"

#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/Utilidades.h"

QList<DiferenciasAgrupadas::Fila> DiferenciasAgrupadas::filas(Recordset &rs, Cantidad cantidad,
                                                              bool conUnidad)
{
    QList<Fila> filas;
    if (!rs.ok() || rs.eof()) {
        return filas;
    }
    // Heading rows get as many cells as data rows, so that every row fits the same columns.
    const int columnas = conUnidad ? 6 : 5;
    QString grupoActual;
    bool primera = true;
    for (; !rs.eof(); rs.MoveNext()) {
        const QString grupo = rs.texto(QStringLiteral("Grupo"));
        // The flag is needed for a first group with a blank name, which would otherwise equal the
        // initial grupoActual and get no heading.
        if (primera || grupo != grupoActual) {
            primera = false;
            grupoActual = grupo;
            QStringList celdas(columnas, QString());
            celdas[0] = rs.texto(QStringLiteral("CGrupo"));
            celdas[2] = grupo;
            filas << Fila{true, celdas};
        }
        const QVariant q = rs.Fields(QStringLiteral("cantidad"));
        QStringList celdas{rs.texto(QStringLiteral("codigo")), rs.texto(QStringLiteral("fecha")),
                           rs.texto(QStringLiteral("nombre")), rs.texto(QStringLiteral("concepto")),
                           cantidad == Cantidad::Formateada ? Utilidades::FormatoCantidad(q)
                                                            : TextoNumerico::textoDeValor(q)};
        if (conUnidad) {
            celdas << rs.texto(QStringLiteral("Unidad"));
        }
        filas << Fila{false, celdas};
    }
    return filas;
}
