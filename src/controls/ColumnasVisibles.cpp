/*
 * Notes the wide enough columns once, at construction, then maps each shown position back to the
 * grid's own column number; later width changes are not followed.
 */
#include "ColumnasVisibles.h"

ColumnasVisibles::ColumnasVisibles(const GrillaExportable &grilla) : m_grilla(grilla)
{
    for (int c = 0; c < grilla.columnas(); ++c) {
        if (grilla.anchoColumna(c) >= 10) {
            m_columnas << c;
        }
    }
}

QString ColumnasVisibles::texto(int fila, int columna) const
{
    return m_grilla.texto(fila, m_columnas.value(columna, -1));
}

int ColumnasVisibles::anchoColumna(int columna) const
{
    return m_grilla.anchoColumna(m_columnas.value(columna, -1));
}
