#pragma once

class FlexGridReport;

// The debtors as a report grid shows them, for the debtors view of the pending balances list and
// for the aging list: the six captions, one row per debtor, the grid's own format and widths.
namespace GrillaDeudores {

void Cargar(FlexGridReport *grilla);

} // namespace GrillaDeudores
