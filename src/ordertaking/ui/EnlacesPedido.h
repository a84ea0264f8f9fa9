#pragma once

// Puts the order screen where the screens below it open it: "Vender" of the menu of options and
// the login of a "TERMINAL" station. The executable calls it once at start.
namespace EnlacesPedido {

void instalar();

} // namespace EnlacesPedido
