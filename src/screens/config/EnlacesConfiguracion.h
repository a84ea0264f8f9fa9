#pragma once

// What the executable installs so that the menu of options reaches the general configuration:
// "Configuracion General" shows the one DialogConfiguracion, or brings it forward with its
// edits when it is open.
class EnlacesConfiguracion {
public:
    static void instalar();
};
