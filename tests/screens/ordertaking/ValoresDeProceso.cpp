// The values and seams of the libraries this test program links above the data layer, put back
// around every test with the others (ValoresProceso).
#include "ordertaking/ModuleMesas.h"
#include "screens/ordertaking/DialogConfigMesas.h"
#include "screens/ordertaking/DialogDomicilios.h"
#include "screens/ordertaking/EnlacesPedido.h"
#include "screens/ordertaking/FrmPDA.h"
#include "screens/ordertaking/dlgRedTablet.h"
#include "screens/ordertaking/frmPendientesComanda.h"

#include "screens/orderoptions/DialogDetalleComanda.h"

#include "screens/login/EnlacesInicio.h"
#include "screens/login/MenuOpciones.h"

#include "catalogue/ProductosVenta.h"

#include "controls/WidgetMessagePresenter.h"

#include "orders/EnlaceImpresionComandas.h"

#include "support/ValoresProceso.h"

namespace {

const bool registrado = ValoresProceso::agregar(
    [teclado = DialogDetalleComanda::teclado(),
     clienteFactura = DialogDomicilios::dialogoClienteFactura(),
     formulacion = frmPendientesComanda::formulacion(),
     elegirArchivo = DialogConfigMesas::elegirArchivo(), interfaces = dlgRedTablet::interfaces()] {
        // A station loaded by a test must not poll the next test's database.
        delete EnlacesPedido::estacionTablet().data();
        EnlacesInicio::actuales() = EnlacesInicio();
        MenuOpciones::Enlaces::actuales() = MenuOpciones::Enlaces();
        setListaZonas({});
        setListaMesas({});
        setProductosVenta({}, {});
        DialogDetalleComanda::teclado() = teclado;
        DialogDomicilios::dialogoClienteFactura() = clienteFactura;
        frmPendientesComanda::formulacion() = formulacion;
        DialogConfigMesas::elegirArchivo() = elegirArchivo;
        dlgRedTablet::interfaces() = interfaces;
        WidgetMessagePresenter::formularioCantidad() = {};
        EnlaceImpresionComandas::setComandaFactura({});
    });

} // namespace
