/*
 * Works out the code and kind of a new account from the length of the chosen one. Proponer turns
 * the length into a base and a digit count, reads the codes of that length from the chart, and
 * lets SiguienteCodigo pick the first gap.
 */
#include "PlanCuentas.h"

#include "DAO_Konta.h"

QString PlanCuentas::SiguienteCodigo(const QString &base, int digitos, const QStringList &hijos)
{
    const int maximo = digitos == 3 ? 999 : 99;
    int k = 1;
    for (const QString &hijo : hijos) {
        if (hijo.size() != base.size() + digitos || !hijo.startsWith(base)) {
            continue;
        }
        // The children must come in ascending order: after 1101 and 1102, a child 1104 meets k =
        // 3, the walk stops and 1103 is proposed.
        if (hijo.right(digitos).toInt() != k) {
            break;
        }
        ++k;
    }
    if (k > maximo) {
        return {};
    }
    return base + QStringLiteral("%1").arg(k, digitos, 10, QLatin1Char('0'));
}

int PlanCuentas::NivelSiguiente(int nivel)
{
    switch (nivel) {
    case 1:
        return 2;
    case 2:
        return 4;
    case 4:
        return 6;
    case 6:
        return 9;
    default:
        return 0;
    }
}

std::optional<PlanCuentas::Propuesta> PlanCuentas::Proponer(const QString &codigo)
{
    const QString p = codigo.trimmed();
    Propuesta r;
    QString base = p;
    int digitos = 2;
    switch (p.size()) {
    case 2:
        r.tipo = QStringLiteral("Nueva Cuenta");
        break;
    case 4:
        r.tipo = QStringLiteral("Nueva Sub Cuenta");
        break;
    case 6:
        r.tipo = QStringLiteral("Nuevo Auxiliar");
        digitos = 3;
        break;
    case 9:
        r.tipo = QStringLiteral("Nuevo Auxiliar");
        // An auxiliary has no level below, so 110505001 goes back to base 110505 and gets a
        // sibling.
        base = p.left(6);
        digitos = 3;
        break;
    default:
        return std::nullopt;
    }
    r.codigo =
        SiguienteCodigo(base, digitos, DAO_Konta().CodigosPuc(base, int(base.size()) + digitos));
    return r;
}
