/*
 * Fills two hooks that other screens call: DialogosPedido::pantallaFacturas gets a function that
 * shows the invoices, and the menu's pantallas table gets one factory per screen, keyed by its
 * Pantalla value.
 */
#include "EnlacesEstadistica.h"

#include "DialogCostosyUtilidades.h"
#include "DialogHistoricoFacturas.h"
#include "DialogUnidadesVendidas.h"
#include "FrmCFacturas.h"
#include "FrmEVentas.h"
#include "FrmNumero.h"
#include "FrmRVentas.h"

#include "screens/ordertaking/DialogosPedido.h"

#include "screens/login/MenuOpciones.h"

namespace EnlacesEstadistica {

void instalar()
{
    DialogosPedido::pantallaFacturas() = [](QWidget *ventana) {
        // exec() holds the caller until the window closes, so the dialog can live on the stack.
        FrmCFacturas facturas(ventana);
        facturas.exec();
    };
    auto &pantallas = MenuOpciones::Enlaces::actuales().pantallas;
    // Each factory makes a new screen without a parent and keeps no pointer to it, so the caller
    // decides how long it lives.
    pantallas[MenuOpciones::Pantalla::DialogHistoricoFacturas] = [] {
        return new DialogHistoricoFacturas;
    };
    pantallas[MenuOpciones::Pantalla::FrmRVentas] = [] { return new FrmRVentas; };
    pantallas[MenuOpciones::Pantalla::FrmEVentas] = [] { return new FrmEVentas; };
    pantallas[MenuOpciones::Pantalla::DialogUnidadesVendidas] = [] {
        return new DialogUnidadesVendidas;
    };
    pantallas[MenuOpciones::Pantalla::DialogCostosyUtilidades] = [] {
        return new DialogCostosyUtilidades;
    };
    pantallas[MenuOpciones::Pantalla::FrmNumero] = [] { return new FrmNumero; };
}

} // namespace EnlacesEstadistica
