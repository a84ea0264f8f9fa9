// The seams the invoice screens fill, and the order screen's values a test of a sale's whole road
// sets, put back around every test with the other process-wide values (ValoresProceso).
#include "screens/ordertaking/DialogosPedido.h"

#include "screens/login/MenuOpciones.h"

#include "ordertaking/ModuleMesas.h"

#include "orders/EnlaceImpresionComandas.h"

#include "catalogue/ProductosVenta.h"

#include "support/ValoresProceso.h"

namespace {

const bool registrado = ValoresProceso::agregar([] {
    DialogosPedido::pantallaFacturas() = {};
    MenuOpciones::Enlaces::actuales() = MenuOpciones::Enlaces();
    setListaZonas({});
    setListaMesas({});
    setProductosVenta({}, {});
    EnlaceImpresionComandas::setComandaFactura({});
});

} // namespace
