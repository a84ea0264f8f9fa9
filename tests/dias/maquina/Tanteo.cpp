/*
 * Keeps a running count of checks and failures per invariant name. Single results and whole
 * tallies add into the same map, from which the failure total and the text table are read.
 */
#include "Tanteo.h"

void Tanteo::revisado(const QString &invariante, bool falla)
{
    Cuenta &c = m_cuentas[invariante];
    ++c.revisiones;
    if (falla) {
        ++c.fallas;
    }
}

void Tanteo::sumar(const Tanteo &otro)
{
    for (auto it = otro.m_cuentas.cbegin(); it != otro.m_cuentas.cend(); ++it) {
        // A name known only to the other tally starts here from zero.
        Cuenta &c = m_cuentas[it.key()];
        c.revisiones += it->revisiones;
        c.fallas += it->fallas;
    }
}

qint64 Tanteo::fallas() const
{
    qint64 total = 0;
    for (const Cuenta &c : m_cuentas) {
        total += c.fallas;
    }
    return total;
}

QStringList Tanteo::tabla() const
{
    QStringList r;
    // Negative widths align left, positive ones right; longer names are not cut.
    r << QStringLiteral("%1 %2 %3")
             .arg(QStringLiteral("invariante"), -24)
             .arg(QStringLiteral("revisiones"), 12)
             .arg(QStringLiteral("fallas"), 8);
    for (auto it = m_cuentas.cbegin(); it != m_cuentas.cend(); ++it) {
        r << QStringLiteral("%1 %2 %3")
                 .arg(it.key(), -24)
                 .arg(it->revisiones, 12)
                 .arg(it->fallas, 8);
    }
    return r;
}
