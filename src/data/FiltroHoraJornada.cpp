/*
 * Turns a time of day into an SQL condition that keeps the rows written later in the same working
 * day. The constructor settles whether the text is unreadable, sets no filter or sets one;
 * condicion then writes the text and its single parameter together, and filas joins both to a
 * statement and runs it.
 */
#include "FiltroHoraJornada.h"

#include "ModuleMsg.h"
#include "Utilidades.h"

namespace {

const QString kInicioJornada = QStringLiteral("05:00:00");
// What an unreadable time of a filter reports, as a mismatched value always did.
const QString kTiposNoCoinciden = QStringLiteral("No coinciden los tipos");

} // namespace

FiltroHoraJornada::FiltroHoraJornada(const QString &hora)
{
    const QString texto = hora.trimmed();
    if (texto.isEmpty()) {
        return;
    }
    const std::optional<QDateTime> leida = Utilidades::LeerFechaHora(texto);
    if (!leida || !leida->time().isValid()) {
        m_valido = false;
        return;
    }
    m_desde = leida->time();
    // Drops the milliseconds, so that 00:00:00.500 still equals midnight below and leaves the
    // filter off.
    m_desde = QTime(m_desde.hour(), m_desde.minute(), m_desde.second());
    m_activo = m_desde != QTime(0, 0, 0);
}

QString FiltroHoraJornada::condicion(const QString &columna, Parametros &parametros) const
{
    if (!m_valido || !m_activo) {
        return {};
    }
    // Plain text comparisons of "HH:mm:ss" keep the statement portable and the index usable.
    parametros << m_desde.toString(QStringLiteral("HH:mm:ss"));
    // From 02:00:00 the working day only runs on to 05:00:00: a row of 02:30:00 stays, one of
    // 23:00:00 is out.
    if (m_desde.hour() < 5) {
        return QStringLiteral(" AND (%1 > ? AND %1 < '%2')").arg(columna, kInicioJornada);
    }
    // From 22:00:00, a row of 23:10:00 passes the first half and one of 00:30:00 the second.
    return QStringLiteral(" AND ((%1 > ? AND %1 >= '%2') OR (%1 >= '00:00:00' AND %1 < '%2'))")
        .arg(columna, kInicioJornada);
}

Recordset FiltroHoraJornada::filas(const QString &sql, const QString &hora, const QString &titulo,
                                   const QString &sufijo)
{
    const FiltroHoraJornada filtro(hora);
    if (!filtro.valido()) {
        if (!titulo.isEmpty()) {
            ModuleMsg::MensajeError(kTiposNoCoinciden, titulo);
        }
        return Recordset::failed(QStringLiteral("13"), kTiposNoCoinciden);
    }
    // Only the filter's time is bound, so sql and sufijo must carry no placeholder of their own.
    Parametros parametros;
    Recordset rs = ConexionBD().Query(
        sql + filtro.condicion(QStringLiteral("Hora"), parametros) + sufijo, parametros);
    if (!rs.ok() && !titulo.isEmpty()) {
        ModuleMsg::MensajeError(rs.errorText(), titulo);
    }
    return rs;
}
