/*
 * Turns the recordset of pending credits into a ListadoReporte, one Fila per record, with its
 * values in the order of the columns.
 */
#include "ListadoCreditos.h"

#include "DAO_CxPg.h"

#include "data/Recordset.h"

ListadoReporte ListadoCreditos::Creditos(const QString &fechaInicial, const QString &fechaFinal)
{
    using Clase = ListadoReporte::Clase;
    // The name and the concept take the most room; the date takes what the others leave.
    ListadoReporte listado;
    // The shown widths add up to 0.32 + 0.12 + 0.12 + 0.28 = 0.84, which leaves 0.16 for the date.
    listado.columnas = {{QStringLiteral("ID"), Clase::Texto, 0, true},
                        {QStringLiteral("NOMBRE"), Clase::Texto, 0.32},
                        {QStringLiteral("DEUDA"), Clase::Miles, 0.12},
                        {QStringLiteral("FACTURA N°"), Clase::Texto, 0.12},
                        {QStringLiteral("FECHA"), Clase::Fecha, 0},
                        {QStringLiteral("CONCEPTO"), Clase::Texto, 0.28}};
    Recordset rs = DAO_CxPg().getCreditos(fechaInicial, fechaFinal);
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        QVariantList valores;
        for (const ListadoReporte::Columna &c : listado.columnas) {
            // The titles double as field names of the query, so renaming one here breaks its
            // lookup.
            valores << rs.Fields(c.titulo);
        }
        listado.filas << ListadoReporte::Fila{valores};
    }
    return listado;
}
