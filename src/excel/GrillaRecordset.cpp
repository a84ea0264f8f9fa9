/*
 * Copies a recordset into text rows once, in the constructor, so that later reads are served from
 * the copy and not from the recordset.
 */
#include "GrillaRecordset.h"

#include "data/Recordset.h"
#include "data/TextoNumerico.h"

GrillaRecordset::GrillaRecordset(Recordset &rs)
{
    for (int c = 0; c < rs.FieldCount(); ++c) {
        m_titulos << rs.FieldName(c);
    }
    if (rs.RecordCount() == 0) {
        return;
    }
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        QStringList fila;
        for (int c = 0; c < m_titulos.size(); ++c) {
            fila << TextoNumerico::textoDeValor(rs.Fields(c));
        }
        m_filas << fila;
    }
}

QString GrillaRecordset::texto(int fila, int columna) const
{
    // Record n sits at index n - 1, below the titles; value() gives an empty text for an index out
    // of range.
    if (fila == 0) {
        return m_titulos.value(columna);
    }
    return m_filas.value(fila - 1).value(columna);
}

int GrillaRecordset::columna(const QString &nombre) const
{
    for (int c = 0; c < m_titulos.size(); ++c) {
        if (m_titulos.at(c).compare(nombre, Qt::CaseInsensitive) == 0) {
            return c;
        }
    }
    return -1;
}
