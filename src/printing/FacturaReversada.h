#pragma once

#include "domain/CuentaFactura.h"

#include <QtGlobal>

// An invoice of the open day that was reversed and not paid again, as its documents show it: its
// lines are the copies the reversal kept in the audit log, dated by the reversal; who served it
// is still that of the journal's rows, which keep its number.
namespace FacturaReversada {

// The reversed invoice's account, from the journal's reading of the same number (delDia).
[[nodiscard]] CuentaFactura cuenta(qint32 idfactura, const CuentaFactura &delDia);

} // namespace FacturaReversada
