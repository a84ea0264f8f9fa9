#pragma once

#include "domain/ListadoReporte.h"

class Recordset;

// The cost and margin tables of the cost-of-sales screen as lists, from the tables the daily
// summary gives (DAO_Rvent::TablaCostoUtilidad and TablaCostoUtilidadEstiado): the code and the
// product, the units as they come, every amount as money and the margin as a percentage. It
// holds no state.
class ListadoCostos {
public:
    // The table over the highest unit cost the closes recorded: the code kept out of sight, the
    // units, the amounts and the margin at the widths their headers and figures need, the
    // product's name with what they leave.
    [[nodiscard]] static ListadoReporte Calculado(Recordset &rs);
    // The table over the estimated unit costs: every column in view, in even shares.
    [[nodiscard]] static ListadoReporte Estimado(Recordset &rs);
};
