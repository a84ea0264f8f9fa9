/*
 * Adds up the cells that parse as numbers and divides the sum by how many there were.
 */
#include "TotalesEstadistica.h"

#include "data/TextoNumerico.h"
#include "data/Utilidades.h"

TotalesEstadistica::Columna TotalesEstadistica::calcular(const QStringList &celdas)
{
    double suma = 0;
    int cuenta = 0;
    for (const QString &celda : celdas) {
        if (const auto numero = TextoNumerico::aNumero(celda)) {
            suma += *numero;
            ++cuenta;
        }
    }
    // Both texts stay empty here, and the division below never meets a zero count.
    if (cuenta == 0) {
        return {};
    }
    return {Utilidades::FormatoMoneda(suma), Utilidades::FormatoMoneda(suma / cuenta)};
}
