#pragma once

// Puts the invoice and closing screens where the screens below them open them: the order
// screen's "Lista facturas" opens the invoices of the open day over it, the menu's "Historico
// de Facturas" and "Comprobante de caja" open the invoice history and the closings browser, and
// its "Ventas", "Movimiento Mensual", "Costo de Venta" and "Relacion de Facturas" the sales
// statistics. The executable calls it once at start.
namespace EnlacesEstadistica {

void instalar();

} // namespace EnlacesEstadistica
