/*
 * Registers a factory for each of three screens in the menu's shared table; a screen is built
 * without a parent when its factory is called, not during registration.
 */
#include "EnlacesPago.h"

#include "DialogCortesias.h"
#include "dlgCuentaPersonal.h"
#include "frmRPrePago.h"

#include "screens/login/MenuOpciones.h"

namespace EnlacesPago {

void instalar()
{
    using Pantalla = MenuOpciones::Pantalla;
    auto &pantallas = MenuOpciones::Enlaces::actuales().pantallas;
    pantallas[Pantalla::frmRPrePago] = [] { return new frmRPrePago; };
    pantallas[Pantalla::DialogCortesias] = [] { return new DialogCortesias; };
    pantallas[Pantalla::dlgCuentaPersonal] = [] { return new dlgCuentaPersonal; };
}

} // namespace EnlacesPago
