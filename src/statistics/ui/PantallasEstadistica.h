#pragma once

// Puts the sales statistics screens in the menu's table of screens: "Ventas", "Movimiento
// Mensual", "Costo de Venta" and "Relacion de Facturas" open them. The executable calls it once
// at start.
namespace PantallasEstadistica {

void instalar();

} // namespace PantallasEstadistica
