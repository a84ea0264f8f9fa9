#pragma once

// Puts the invoice screens where the screens below them open them: the order screen's "Lista
// facturas" opens the invoices of the open day over it. The executable calls it once at start.
namespace EnlacesEstadistica {

void instalar();

} // namespace EnlacesEstadistica
