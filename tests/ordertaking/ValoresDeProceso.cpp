// The lists of the table map and the products on sale, and the order tickets' printer, put back
// around every test with the other process-wide values (ValoresProceso).
#include "ordertaking/ModuleMesas.h"

#include "orders/EnlaceImpresionComandas.h"

#include "catalogue/ProductosVenta.h"

#include "support/ValoresProceso.h"

namespace {

const bool registrado = ValoresProceso::agregar([] {
    setListaZonas({});
    setListaMesas({});
    setProductosVenta({}, {});
    EnlaceImpresionComandas::setComandaFactura({});
});

} // namespace
