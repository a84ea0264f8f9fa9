/*
 * Translates the names of withholdings and of the means of payment into account numbers, once as a
 * C++ lookup and again as SQL text for the close's statements. The lookup and both withholding
 * expressions walk the same kRetenciones table, so a row added there reaches all three.
 */
#include "CuentasContables.h"

#include "data/MediosPago.h"

#include <QStringList>

namespace {

struct Retencion {
    const char *nombre;
    const char *cuenta;
};

constexpr Retencion kRetenciones[] = {
    {"Retencion Fuente", CuentasContables::kRetencionFuente},
    {"Retencion IVA", CuentasContables::kIvaRetenido},
    {"Retencion ICA", CuentasContables::kIcaRetenido},
};

} // namespace

QString CuentasContables::retencionSufrida(const QString &nombre)
{
    for (const Retencion &r : kRetenciones) {
        if (nombre.trimmed().compare(QLatin1String(r.nombre), Qt::CaseInsensitive) == 0) {
            return QString::fromLatin1(r.cuenta);
        }
    }
    return {};
}

// The CASE has no ELSE, so a name outside the table gives NULL rather than an account;
// esRetencionSufridaSql is the condition that keeps such rows out.
QString CuentasContables::retencionSufridaSql(const QString &columna)
{
    // Text compares without case in this database, as the names are written by several hands.
    QString sql = QStringLiteral("CASE");
    for (const Retencion &r : kRetenciones) {
        sql += QStringLiteral(" WHEN %1 = '%2' THEN '%3'")
                   .arg(columna, QLatin1String(r.nombre), QLatin1String(r.cuenta));
    }
    return sql + QStringLiteral(" END");
}

QString CuentasContables::esRetencionSufridaSql(const QString &columna)
{
    QStringList nombres;
    for (const Retencion &r : kRetenciones) {
        nombres << QLatin1Char('\'') + QLatin1String(r.nombre) + QLatin1Char('\'');
    }
    return QStringLiteral("%1 IN (%2)").arg(columna, nombres.join(QStringLiteral(", ")));
}

// A NULL means matches nothing and so falls to the bank.
QString CuentasContables::cajaOBancoSql(const QString &columna)
{
    return QStringLiteral("CASE WHEN %1 = %2 THEN '%3' ELSE '%4' END")
        .arg(columna, MediosPago::sqlEfectivo(), QLatin1String(kCaja), QLatin1String(kBancos));
}
