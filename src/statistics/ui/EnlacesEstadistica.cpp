/*
 * Registers a launcher and two screen factories in tables kept by the order screen and the menu,
 * which can then open these screens through those entries.
 */
#include "EnlacesEstadistica.h"

#include "DialogHistoricoFacturas.h"
#include "FrmCFacturas.h"
#include "FrmRVentas.h"

#include "ordertaking/ui/DialogosPedido.h"

#include "login/ui/MenuOpciones.h"

namespace EnlacesEstadistica {

void instalar()
{
    // exec() returns once the dialog closes, so it can live on the stack.
    DialogosPedido::pantallaFacturas() = [](QWidget *ventana) {
        FrmCFacturas facturas(ventana);
        facturas.exec();
    };
    auto &pantallas = MenuOpciones::Enlaces::actuales().pantallas;
    pantallas[MenuOpciones::Pantalla::DialogHistoricoFacturas] = [] {
        return new DialogHistoricoFacturas;
    };
    pantallas[MenuOpciones::Pantalla::FrmRVentas] = [] { return new FrmRVentas; };
}

} // namespace EnlacesEstadistica
