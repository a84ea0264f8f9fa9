#pragma once

// Puts the payment side's screens where the menu of options opens them: "Abono Pre-Pago",
// "Cortesias" and "Consultar Cuenta Personal". The executable calls it once at start.
namespace EnlacesPago {

void instalar();

} // namespace EnlacesPago
