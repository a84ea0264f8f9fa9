/*
 * Registers a function in the menu's table of screens; the dialog opens only when that function is
 * called.
 */
#include "EnlacesConfiguracion.h"

#include "DialogConfiguracion.h"

#include "screens/login/MenuOpciones.h"

void EnlacesConfiguracion::instalar()
{
    MenuOpciones::Enlaces::actuales().pantallas[MenuOpciones::Pantalla::DialogConfiguracion] = [] {
        return static_cast<QWidget *>(DialogConfiguracion::mostrar());
    };
}
