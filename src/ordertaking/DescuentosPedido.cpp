/*
 * Turns the discount dialog's percentage or value into money for a line or into a percentage for
 * the whole account, whose base totalLineas supplies.
 */
#include "DescuentosPedido.h"

#include "CalculoTotalesCuenta.h"
#include "GrillaPedido.h"

#include "orders/ReglasCuenta.h"

std::optional<double> DescuentosPedido::descuentoLinea(double valorLinea, double porcentaje,
                                                       double valor)
{
    double d = 0;
    if (porcentaje > 0) {
        d = valorLinea * (porcentaje / 100);
    } else if (valor > 0) {
        d = valor;
    }
    // Checked for both kinds, so 120 percent is refused just like a value above the line's.
    if (!ReglasCuenta::descuentoCabe(valorLinea, d)) {
        return std::nullopt;
    }
    return d;
}

double DescuentosPedido::porcentajeCuenta(double porcentaje, double valor, double totalLineas)
{
    if (porcentaje > 0) {
        return porcentaje;
    }
    if (valor > 0 && totalLineas > 0) {
        // 5000 off lines worth 20000 gives 5000 * 100 / 20000 = 25 percent.
        return valor * 100 / totalLineas;
    }
    return 0;
}

double DescuentosPedido::totalLineas(const GrillaPedido &grilla)
{
    return ReglasCuenta::neto(LineasCuenta(grilla));
}
