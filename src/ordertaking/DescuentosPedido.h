#pragma once

#include <optional>

class GrillaPedido;

// The two discounts the order screen gives: one on a line (kept in its "Descuento" cell) and
// one on the whole account (kept as a percentage, so that it follows later changes of the lines).
// The discount dialog answers either a percentage or a value; a percentage wins when both are
// above 0.
class DescuentosPedido {
public:
    // The discount of a line worth valorLinea: the percentage of it, else the value, else 0.
    // Nothing when it would exceed the line's value (compared to the ten-thousandth).
    static std::optional<double> descuentoLinea(double valorLinea, double porcentaje, double valor);
    // The account discount as a percentage: the percentage given, else the value as a share of
    // the total the account discount is taken on (totalLineas); 0 when neither is above 0 or
    // when there is no total to share.
    static double porcentajeCuenta(double porcentaje, double valor, double totalLineas);
    // The total an account discount is taken on: the lines' values less their own discounts,
    // so that a value turned into a percentage of it comes off the totals as typed.
    static double totalLineas(const GrillaPedido &grilla);
};
