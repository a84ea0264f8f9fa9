/*
 * Adds up the cash transfers of closed days from CONGEN. Both dates are first turned into ISO
 * text, which the query compares, and the amounts are summed here with Dinero.
 */
#include "CifrasHistoricas.h"

#include "data/Dinero.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include <cmath>

namespace {

QString iso(const QString &fecha)
{
    // Text that cannot be read as a date gives an empty string, which the caller takes as no date.
    const auto leida = Utilidades::LeerFechaHora(fecha);
    return leida ? leida->date().toString(Qt::ISODate) : QString();
}

} // namespace

double CifrasHistoricas::totalTraslados(const QString &desde, const QString &hasta)
{
    const QString inicio = iso(desde);
    // An empty end repeats the start already converted, so the range is that one day; an end that
    // is filled but unreadable stays empty and gives 0.
    const QString fin = hasta.trimmed().isEmpty() ? inicio : iso(hasta);
    if (inicio.isEmpty() || fin.isEmpty()) {
        return 0;
    }
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Valor FROM CONGEN WHERE Concepto = 'Traslado Efectivo' AND "
                       "Fecha >= ? AND Fecha <= ?"),
        {inicio, fin});
    if (!rs.ok()) {
        ModuleMsg::MensajeError(rs.errorText(), QStringLiteral("Error Total Traslados"));
        return 0;
    }
    return Dinero::suma(rs, QStringLiteral("Valor")).aDouble();
}
