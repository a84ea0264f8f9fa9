// The values and seams of the libraries this test program links above the data layer, put back
// around every test with the others (ValoresProceso).
#include "ordertaking/ModuleMesas.h"

#include "login/ui/EnlacesInicio.h"
#include "login/ui/MenuOpciones.h"

#include "catalogue/ProductosVenta.h"

#include "support/ValoresProceso.h"

namespace {

const bool registrado = ValoresProceso::agregar([] {
    EnlacesInicio::actuales() = EnlacesInicio();
    MenuOpciones::Enlaces::actuales() = MenuOpciones::Enlaces();
    setListaZonas({});
    setListaMesas({});
    setProductosVenta({}, {});
});

} // namespace
