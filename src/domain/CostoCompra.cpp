/*
 * Computes a purchase line's cost in plain doubles, without rounding; unitario divides what costo
 * returns.
 */
#include "CostoCompra.h"

namespace CostoCompra {

double valorGuardado(double total, double cree)
{
    // A total of 1000 at a rate of 0.01 gives 990.
    return total * (1.0 - cree);
}

double costo(double valor, double impuesto, bool recuperaImpuesto)
{
    return recuperaImpuesto ? valor - impuesto : valor;
}

std::optional<double> unitario(double valor, double impuesto, double cantidad,
                               bool recuperaImpuesto)
{
    if (cantidad == 0) {
        return std::nullopt;
    }
    return costo(valor, impuesto, recuperaImpuesto) / cantidad;
}

} // namespace CostoCompra
