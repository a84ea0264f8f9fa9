/*
 * Runs the statements of the daily close in one transaction, builds SQL expressions as text for
 * its writers, and groups the journal's sold lines into taxes per invoice. The builders touch no
 * data; ejecutar and impuestosDelDia work on the shared connection, while delDia and diaTrabajo
 * take the working date from the configuration at each call.
 */
#include "SentenciasCierre.h"

#include "orders/CifrasFactura.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"

#include <QHash>
#include <QPair>

#include <algorithm>

namespace SentenciasCierre {

bool ejecutar(const QList<Sentencia> &sentencias)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    for (const auto &[sql, parametros] : sentencias) {
        // A negative result is a failed statement: the rest are not run and the commit is not
        // reached.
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
    // With 2.5, twice the value is whole and the value is not, so 2 * ROUND(1.25) gives 2; 3.5
    // gives 2 * ROUND(1.75) = 4, and 2.4 takes the plain ROUND. The expression is pasted without
    // parentheses, so a compound one must bring its own.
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

ImpuestosDelDia impuestosDelDia(const QString &seleccion, const Parametros &parametros)
{
    ImpuestosDelDia r;
    Recordset rs = ConexionBD().Query(seleccion, parametros);
    if (!rs.ok()) {
        return r;
    }
    QList<CifrasFactura::LineaImpuesto> lineas;
    QHash<QPair<QString, QString>, QString> horas;
    for (; !rs.eof(); rs.MoveNext()) {
        const CifrasFactura::LineaImpuesto l{rs.Fields(0).toString(), rs.Fields(1).toString(),
                                             rs.Fields(2).toString(), rs.Fields(3).toDouble(),
                                             rs.Fields(4).toDouble()};
        // Keyed without case, like the lookup below, so spellings of one tax share a time.
        QString &hora = horas[{l.impuesto.toCaseFolded(), l.parte}];
        hora = std::max(hora, rs.Fields(5).toString());
        lineas << l;
    }
    r.ok = true;
    r.impuestos = CifrasFactura::impuestosFacturados(lineas);
    for (const CifrasFactura::ImpuestoFacturado &i : std::as_const(r.impuestos)) {
        r.horas << horas.value({i.impuesto.toCaseFolded(), i.parte});
    }
    return r;
}

QDate diaTrabajo()
{
    // The first ten characters are the yyyy-MM-dd part; a time after them would make the parse
    // fail.
    return QDate::fromString(cfg().FechaTrabajoTexto.left(10), Qt::ISODate);
}

QString oNulo(const QString &columna)
{
    return QStringLiteral("CASE WHEN COALESCE(%1, '') = '' THEN 'NULL' ELSE %1 END").arg(columna);
}

} // namespace SentenciasCierre
