#include "TotalesEstadistica.h"

#include "data/Dinero.h"
#include "data/Utilidades.h"

TotalesEstadistica::Columna TotalesEstadistica::calcular(const QList<QVariant> &celdas)
{
    Dinero suma;
    int cuenta = 0;
    for (const QVariant &celda : celdas) {
        bool esNumero = false;
        const double numero = celda.isNull() ? 0.0 : celda.toDouble(&esNumero);
        if (esNumero) {
            suma += Dinero::desde(numero);
            ++cuenta;
        }
    }
    if (cuenta == 0) {
        return {};
    }
    return {Utilidades::FormatoMoneda(suma.aDouble()),
            Utilidades::FormatoMoneda(suma.aDouble() / cuenta)};
}
