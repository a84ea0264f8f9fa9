/*
 * Fills the menu's table of screens with factories; each call builds a new object and hands its
 * raw pointer to the caller.
 */
#include "PantallasEstadistica.h"

#include "DialogCostosyUtilidades.h"
#include "DialogUnidadesVendidas.h"
#include "FrmEVentas.h"
#include "FrmNumero.h"

#include "login/ui/MenuOpciones.h"

namespace PantallasEstadistica {

void instalar()
{
    using Pantalla = MenuOpciones::Pantalla;
    // Held by reference, so the assignments reach the shared table; installing again replaces the
    // same entries.
    auto &pantallas = MenuOpciones::Enlaces::actuales().pantallas;
    pantallas[Pantalla::FrmEVentas] = [] { return new FrmEVentas; };
    pantallas[Pantalla::DialogUnidadesVendidas] = [] { return new DialogUnidadesVendidas; };
    pantallas[Pantalla::DialogCostosyUtilidades] = [] { return new DialogCostosyUtilidades; };
    pantallas[Pantalla::FrmNumero] = [] { return new FrmNumero; };
}

} // namespace PantallasEstadistica
