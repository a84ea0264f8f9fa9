#pragma once

#include <optional>

// What a purchase line costs: the rule the view COSTOCOMPRAS writes in SQL for the stock ledger,
// the close and the cost lists, and that every C++ figure of a purchase's cost asks here, so that
// the purchase screen, a reopened invoice, its receipt and the history say what the books say.
// An establishment of the common regime (Configuracion::esRegimenComun) recovers the tax it pays
// on a purchase (IVA descontable): a line's cost is its value less its tax. Any other pays the tax
// as part of the goods: the cost is the whole value. The value is the line's as the outflows
// journal keeps it (COMANCYG.Valor): its total net of the supplier's CREE rate.
namespace CostoCompra {

// A line's value as the journal keeps it: its total less the supplier's CREE rate (the
// counterparty's Sangre, a fraction; 0 for none).
[[nodiscard]] double valorGuardado(double total, double cree);

// The part of a line's value that is cost: the value less its tax (the journal's ImpVr) when the
// establishment recovers the tax, else the value.
[[nodiscard]] double costo(double valor, double impuesto, bool recuperaImpuesto);

// That cost per unit bought; empty for a quantity of 0, which has no unit cost.
[[nodiscard]] std::optional<double> unitario(double valor, double impuesto, double cantidad,
                                             bool recuperaImpuesto);

} // namespace CostoCompra
