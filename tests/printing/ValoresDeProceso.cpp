// The day journal's printing seams, which these tests install, put back around every test with
// the other process-wide values (ValoresProceso).
#include "orders/EnlaceImpresionComandas.h"

#include "support/ValoresProceso.h"

namespace {

const bool registrado = ValoresProceso::agregar([] {
    EnlaceImpresionComandas::setComandaFactura({});
    EnlaceImpresionComandas::setValePromocion({});
    EnlaceImpresionComandas::setValeCortesia({});
});

} // namespace
