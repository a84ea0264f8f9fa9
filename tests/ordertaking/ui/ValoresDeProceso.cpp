// The values and seams of the libraries this test program links above the data layer, put back
// around every test with the others (ValoresProceso).
#include "ordertaking/ModuleMesas.h"
#include "ordertaking/ui/DialogDomicilios.h"
#include "ordertaking/ui/frmPendientesComanda.h"

#include "orderoptions/ui/DialogDetalleComanda.h"

#include "login/ui/EnlacesInicio.h"
#include "login/ui/MenuOpciones.h"

#include "catalogue/ProductosVenta.h"

#include "controls/WidgetMessagePresenter.h"

#include "orders/EnlaceImpresionComandas.h"

#include "support/ValoresProceso.h"

namespace {

const bool registrado = ValoresProceso::agregar(
    [teclado = DialogDetalleComanda::teclado(),
     clienteFactura = DialogDomicilios::dialogoClienteFactura(),
     formulacion = frmPendientesComanda::formulacion()] {
        EnlacesInicio::actuales() = EnlacesInicio();
        MenuOpciones::Enlaces::actuales() = MenuOpciones::Enlaces();
        setListaZonas({});
        setListaMesas({});
        setProductosVenta({}, {});
        DialogDetalleComanda::teclado() = teclado;
        DialogDomicilios::dialogoClienteFactura() = clienteFactura;
        frmPendientesComanda::formulacion() = formulacion;
        WidgetMessagePresenter::formularioCantidad() = {};
        EnlaceImpresionComandas::setComandaFactura({});
    });

} // namespace
