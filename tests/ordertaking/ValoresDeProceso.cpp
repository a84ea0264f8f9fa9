// The lists of the table map and the products on sale, put back around every test with the other
// process-wide values (ValoresProceso).
#include "ordertaking/ModuleMesas.h"

#include "catalogue/ProductosVenta.h"

#include "support/ValoresProceso.h"

namespace {

const bool registrado = ValoresProceso::agregar([] {
    setListaZonas({});
    setListaMesas({});
    setProductosVenta({}, {});
});

} // namespace
