/*
 * Compares regime texts with the two constants, exactly for the establishment and ignoring case
 * for counterparties.
 */
#include "RegimenTributario.h"

namespace RegimenTributario {

bool esComunEstablecimiento(const QString &regimen)
{
    return regimen == kComun;
}

bool esComunTercero(const QString &regimen)
{
    return regimen.compare(kComun, Qt::CaseInsensitive) == 0;
}

bool esSimplificadoTercero(const QString &regimen)
{
    return regimen.compare(kSimplificado, Qt::CaseInsensitive) == 0;
}

QString comoEnLista(const QString &regimen)
{
    // A match returns the constant's spelling, not the caller's: "SIMPLIFICADO" gives
    // "Simplificado".
    for (const QString &r : {kComun, kSimplificado}) {
        if (regimen.compare(r, Qt::CaseInsensitive) == 0) {
            return r;
        }
    }
    return regimen;
}

} // namespace RegimenTributario
