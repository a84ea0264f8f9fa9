#pragma once

#include <functional>

class Frmmesero;

// The screens that start-up and the login screen open although they sit above this library in
// the screens band: the order-taking screens. The executable installs them; a link left empty
// means that screen is not part of this build, and its step does nothing (nothing pretends to
// have opened it).
struct EnlacesInicio {
    // Start-up pulse on a "MAESTRO" or "SOPORTE" station with "Comanda Tablet" on: loads the
    // tablet intake form without showing it.
    std::function<void()> cargarComandaTablet;
    // Login on a "TERMINAL" station: shows the order screen without waiting. When it closes it
    // shows the login screen given again and calls its Frmmesero::CerrarSesion.
    std::function<void(Frmmesero &login)> abrirPedido;
    // Picture button 0 of the login screen: the dialog with the address tablets must use.
    std::function<void()> mostrarRedTablet;

    // The links of the running program.
    static EnlacesInicio &actuales();
};
