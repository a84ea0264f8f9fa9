#pragma once

#include <functional>

// What start-up and the login screen hand over to subsystems that sit above this one. The program
// installs them in main(); a link left empty means that subsystem is not part of this build, and
// its step does nothing (nothing pretends to have loaded it).
struct EnlacesInicio {
    // Size test of start-up: shows the compaction dialog for an oversized database and returns
    // when it closes, whatever it did.
    std::function<void()> compactarBaseDatos;
    // Start-up pulse: the zones of the table map into ListaZonas.
    std::function<void()> cargarZonas;
    // Start-up pulse (not in operating mode 4): the products on sale into ProductosVenta.
    std::function<void()> cargarProductosVenta;
    // Start-up pulse on a "MAESTRO" or "SOPORTE" station with "Comanda Tablet" on: loads the
    // tablet intake form without showing it.
    std::function<void()> cargarComandaTablet;
    // Login on a "TERMINAL" station: shows the order screen without waiting. When it closes it
    // shows the login screen again and calls Frmmesero::CerrarSesion.
    std::function<void()> abrirPedido;
    // Login on any other station: records the attendance of UsuarioActual.
    std::function<void()> registrarAsistencia;
    // Picture button 0 of the login screen: the dialog with the address tablets must use.
    std::function<void()> mostrarRedTablet;

    // The links of the running program.
    static EnlacesInicio &actuales();
};
