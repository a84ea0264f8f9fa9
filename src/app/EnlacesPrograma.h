#pragma once

// What the executable installs in the lower layers through their documented seams: the printing
// engine's printer table and order tickets, the screens the menu and the login screen open.
// Every program that runs the station's screens (the executable, the acceptance stations)
// installs the same.
namespace EnlacesPrograma {

void instalar();

} // namespace EnlacesPrograma
