// The values of the catalogue, put back around every test with the others (ValoresProceso).
#include "catalogue/ProductosVenta.h"

#include "support/ValoresProceso.h"

namespace {

const bool registrado = ValoresProceso::agregar([] { setProductosVenta({}, {}); });

} // namespace
