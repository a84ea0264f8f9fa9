/*
 * Sorts account texts into kinds: a numeric one by comparison with two base numbers, any other by
 * whether it starts with the kEspera prefix. de rounds the number and counts each base as the
 * start of its kind. tipoVenta, which claseVenta turns into a sales heading, does not round and
 * starts one above each base.
 */
#include "ClaseCuenta.h"

#include "Utilidades.h"

#include <cmath>

std::optional<double> ClaseCuenta::numero(const QString &cuenta)
{
    double valor = 0;
    if (!Utilidades::LeerNumero(cuenta, &valor)) {
        return std::nullopt;
    }
    return valor;
}

ClaseCuenta::Tipo ClaseCuenta::de(const QString &cuenta)
{
    const std::optional<double> valor = numero(cuenta);
    if (!valor) {
        return cuenta.startsWith(kEspera, Qt::CaseSensitive) ? Tipo::Espera : Tipo::Mesa;
    }
    const double n = std::nearbyint(*valor);
    if (n < kBaseMostrador) {
        return Tipo::Mesa;
    }
    return n < kBaseDomicilio ? Tipo::Mostrador : Tipo::Domicilio;
}

bool ClaseCuenta::esDomicilio(const QString &cuenta)
{
    return de(cuenta) == Tipo::Domicilio || esDomicilioNuevo(cuenta);
}

bool ClaseCuenta::esMostrador(const QString &cuenta)
{
    return de(cuenta) == Tipo::Mostrador || esMostradorNuevo(cuenta);
}

QString ClaseCuenta::cuentaEspera(qint64 numero)
{
    return kEspera + QLatin1Char(' ') + QString::number(numero);
}

std::optional<double> ClaseCuenta::numeroEspera(const QString &cuenta)
{
    if (!cuenta.startsWith(kEspera, Qt::CaseSensitive)) {
        return std::nullopt;
    }
    return numero(cuenta.mid(kEspera.size()));
}

// An account equal to kBaseMostrador is Mostrador for de but Mesa here. A text that is no number
// counts as 0, and Espera is never the answer, so waiting accounts get no heading of their own in
// claseVenta.
ClaseCuenta::Tipo ClaseCuenta::tipoVenta(const QString &cuenta)
{
    const double n = numero(cuenta).value_or(0);
    if (n < kBaseMostrador + 1) {
        return Tipo::Mesa;
    }
    return n < kBaseDomicilio + 1 ? Tipo::Mostrador : Tipo::Domicilio;
}

QString ClaseCuenta::claseVenta(const QString &cuenta, const QString &ventasMesa)
{
    switch (tipoVenta(cuenta)) {
    case Tipo::Mostrador:
        return QStringLiteral("Ventas Mostrador");
    case Tipo::Domicilio:
        return QStringLiteral("Ventas Domicilios");
    default:
        return ventasMesa;
    }
}
