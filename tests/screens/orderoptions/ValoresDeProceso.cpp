// The seams of the order-option screens, put back around every test with the other process-wide
// values (ValoresProceso).
#include "screens/orderoptions/DialogDetalleComanda.h"

#include "support/ValoresProceso.h"

namespace {

const bool registrado = ValoresProceso::agregar(
    [teclado = DialogDetalleComanda::teclado()] { DialogDetalleComanda::teclado() = teclado; });

} // namespace
