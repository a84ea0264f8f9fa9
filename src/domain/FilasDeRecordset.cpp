/*
 * Copies the recordset's fields, in order, into list rows; it moves the caller's cursor, and a
 * failed recordset gives an empty list.
 */
#include "FilasDeRecordset.h"

#include "data/Recordset.h"

QList<ListadoReporte::Fila> filasDeRecordset(Recordset &rs)
{
    QList<ListadoReporte::Fila> filas;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        QVariantList valores;
        valores.reserve(rs.FieldCount());
        for (int c = 0; c < rs.FieldCount(); ++c) {
            valores << rs.Fields(c);
        }
        filas << ListadoReporte::Fila{valores};
    }
    return filas;
}
