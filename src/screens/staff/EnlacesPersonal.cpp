/*
 * Fills the menu's shared table with one factory per staff screen, keyed by Pantalla: no window is
 * built while installing, and each call of a factory makes a new parentless one and hands back its
 * raw pointer.
 */
#include "EnlacesPersonal.h"

#include "DialogAsistIndividual.h"
#include "DialogRendimientoMeseros.h"
#include "FrmAsigMetas.h"
#include "dlgRendimientoEstilista.h"

#include "screens/login/MenuOpciones.h"

namespace EnlacesPersonal {

void instalar()
{
    using Pantalla = MenuOpciones::Pantalla;
    auto &pantallas = MenuOpciones::Enlaces::actuales().pantallas;
    pantallas[Pantalla::DialogAsistIndividual] = [] { return new DialogAsistIndividual; };
    pantallas[Pantalla::FrmAsigMetas] = [] { return new FrmAsigMetas; };
    pantallas[Pantalla::DialogRendimientoMeseros] = [] { return new DialogRendimientoMeseros; };
    pantallas[Pantalla::dlgRendimientoEstilista] = [] { return new dlgRendimientoEstilista; };
}

} // namespace EnlacesPersonal
