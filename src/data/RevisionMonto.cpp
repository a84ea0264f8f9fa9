/*
 * Tests a number for being finite, then for its sign, then for its size, and returns the first
 * refusal. The text form parses first and hands its number to the same tests, so both share their
 * limits.
 */
#include "RevisionMonto.h"

#include "Dinero.h"
#include "TextoNumerico.h"

#include <cmath>

namespace RevisionMonto {

QString motivo(const QString &campo, double valor, Signo signo)
{
    const QString nombre = QStringLiteral("El campo \"%1\" ").arg(campo);
    // Comes first because NaN compares false with everything and would slip past the sign test.
    if (!std::isfinite(valor)) {
        return nombre + QStringLiteral("no tiene un número válido");
    }
    if (valor < 0 && signo == Signo::SinNegativos) {
        return nombre + QStringLiteral("no admite números negativos");
    }
    // A negative number gets this far only with ConSigno, so the lower limit is named just for
    // signed fields.
    if (!Dinero::cabe(valor)) {
        const QString limite = TextoNumerico::regional().toString(Dinero::kMaximo, 'f', 0);
        return valor > 0 ? nombre + QStringLiteral("no admite números mayores que ") + limite
                         : nombre + QStringLiteral("no admite números menores que -") + limite;
    }
    return {};
}

QString motivoTexto(const QString &campo, const QString &texto, Signo signo, double *valor)
{
    const std::optional<double> numero = TextoNumerico::aNumero(texto);
    if (!numero) {
        return QStringLiteral("El campo \"%1\" solo admite números: \"%2\" no es un número")
            .arg(campo, texto);
    }
    QString por = motivo(campo, *numero, signo);
    if (por.isEmpty() && valor) {
        *valor = *numero;
    }
    return por;
}

} // namespace RevisionMonto
