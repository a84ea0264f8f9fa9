// The seams the invoice screens fill, put back around every test with the other process-wide
// values (ValoresProceso).
#include "ordertaking/ui/DialogosPedido.h"

#include "login/ui/MenuOpciones.h"

#include "support/ValoresProceso.h"

namespace {

const bool registrado = ValoresProceso::agregar([] {
    DialogosPedido::pantallaFacturas() = {};
    MenuOpciones::Enlaces::actuales() = MenuOpciones::Enlaces();
});

} // namespace
