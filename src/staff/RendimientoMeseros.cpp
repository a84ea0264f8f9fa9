/*
 * Checks the year and the dates chosen on the screen and turns recordsets into lists for display.
 * The report functions differ just in how many leading columns stay plain and in the kind and
 * width given to the rest; listado does the work for them.
 */
#include "RendimientoMeseros.h"

#include "domain/FilasDeRecordset.h"
#include "data/Recordset.h"

#include <QRegularExpression>

namespace RendimientoMeseros {

namespace {

using Clase = ListadoReporte::Clase;

// Every column of the table, those from desde on of that kind and asking that part of the width.
ListadoReporte listado(Recordset &rs, int desde, Clase clase, double parte = 0)
{
    ListadoReporte l;
    // The columns follow the recordset, whatever their number; with desde 2, columns 0 and 1 stay
    // plain.
    for (int c = 0; c < rs.FieldCount(); ++c) {
        l.columnas << (c < desde ? ListadoReporte::Columna{rs.FieldName(c)}
                                 : ListadoReporte::Columna{rs.FieldName(c), clase, parte});
    }
    l.filas = filasDeRecordset(rs);
    return l;
}

} // namespace

std::optional<int> ano(const QString &texto)
{
    static const QRegularExpression entero(QStringLiteral("^\\d{1,4}$"));
    const QString t = texto.trimmed();
    if (!entero.match(t).hasMatch()) {
        return std::nullopt;
    }
    // At most four digits get here, so toInt cannot overflow.
    const int a = t.toInt();
    if (a < 1899 || a > 2101) {
        return std::nullopt;
    }
    return a;
}

bool esDiaAbierto(const QDate &desde, const QDate &hasta, const QDate &trabajo)
{
    // Without the validity test, two null dates would equal a null working date and count as the
    // open day.
    return trabajo.isValid() && desde == trabajo && hasta == trabajo;
}

QString avisoDiaAbierto(const QDate &desde, const QDate &hasta, const QDate &trabajo)
{
    // With the 10th open, a range from the 8th to the 10th warns; 10th to 10th and 8th to 9th do
    // not.
    if (!trabajo.isValid() || esDiaAbierto(desde, hasta, trabajo) || trabajo < desde ||
        trabajo > hasta) {
        return {};
    }
    return QStringLiteral("El día de trabajo abierto (%1) aún no está en el histórico: la "
                          "consulta no lo incluye")
        .arg(trabajo.toString(QStringLiteral("dd/MM/yyyy")));
}

ListadoReporte ventasMes(Recordset &rs)
{
    return listado(rs, 1, Clase::Pesos);
}

ListadoReporte productosMeseros(Recordset &rs, bool historico)
{
    return listado(rs, 2, Clase::Texto, historico ? 1.0 / 15 : 0);
}

ListadoReporte propinas(Recordset &rs)
{
    return listado(rs, 1, Clase::Dinero);
}

ListadoReporte ventaCajero(Recordset &rs)
{
    return listado(rs, 2, Clase::Texto);
}

ListadoReporte ventaArea(Recordset &rs)
{
    return listado(rs, 3, Clase::Dinero);
}

} // namespace RendimientoMeseros
