/*
 * Keeps the day's lines in memory and passes each to the sink, if set.
 */
#include "Bitacora.h"

void Bitacora::empezarDia(int dia, const QString &fecha)
{
    m_lineas.clear();
    anotar(QStringLiteral("== dia %1 (%2)").arg(dia).arg(fecha));
}

void Bitacora::anotar(const QString &linea)
{
    m_lineas << linea;
    if (m_salida) {
        m_salida(linea);
    }
}
