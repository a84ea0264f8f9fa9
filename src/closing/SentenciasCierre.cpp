#include "SentenciasCierre.h"

#include "orders/CifrasFactura.h"

#include "data/Configuracion.h"
#include "data/Transaccion.h"

namespace SentenciasCierre {

bool ejecutar(const QList<Sentencia> &sentencias)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    for (const auto &[sql, parametros] : sentencias) {
        if (db.comando(sql, parametros) < 0) {
            return false;
        }
    }
    return t.commit();
}

Sentencia delDia(const QString &sql)
{
    return {sql, {cfg().FechaTrabajoTexto}};
}

QString enteroPar(const QString &expresion)
{
    return QStringLiteral("CASE WHEN %1 * 2 = ROUND(%1 * 2) AND %1 <> ROUND(%1) "
                          "THEN 2 * ROUND(%1 / 2) ELSE ROUND(%1) END")
        .arg(expresion);
}

QString diezmilesimos(const QString &expresion)
{
    return QStringLiteral("ROUND(CAST(%1 AS NUMERIC), 4)").arg(expresion);
}

QString impuestoRecibido(const QString &alias)
{
    return CifrasFactura::impuestoRecibido(alias);
}

QString lineaVendida(const QString &alias)
{
    return QStringLiteral("%1Concepto = 'Ventas' AND COALESCE(%1Estado, '') <> 'Pendiente'")
        .arg(alias);
}

QDate diaTrabajo()
{
    return QDate::fromString(cfg().FechaTrabajoTexto.left(10), Qt::ISODate);
}

QString oNulo(const QString &columna)
{
    return QStringLiteral("CASE WHEN COALESCE(%1, '') = '' THEN 'NULL' ELSE %1 END").arg(columna);
}

} // namespace SentenciasCierre
