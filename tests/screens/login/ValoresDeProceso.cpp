// The values and seams of the libraries this test program links above the data layer, put back
// around every test with the others (ValoresProceso).
#include "catalogue/ProductosVenta.h"
#include "login/CompactacionBaseDatos.h"
#include "screens/login/EnlacesInicio.h"
#include "screens/login/FrmAcceso.h"
#include "screens/login/FrmClave.h"
#include "screens/login/MenuOpciones.h"
#include "screens/login/dlgAcceso.h"
#include "ordertaking/ModuleMesas.h"

#include "support/ValoresProceso.h"

namespace {

const bool registrado = ValoresProceso::agregar([abrirEditor = FrmAcceso::abrirEditor(),
                                                 terminar = FrmClave::terminarPrograma(),
                                                 elegirFoto = dlgAcceso::elegirArchivo()] {
    EnlacesInicio::actuales() = EnlacesInicio();
    MenuOpciones::Enlaces::actuales() = MenuOpciones::Enlaces();
    FrmAcceso::abrirEditor() = abrirEditor;
    FrmClave::terminarPrograma() = terminar;
    dlgAcceso::elegirArchivo() = elegirFoto;
    dlgAcceso::idTercero = 0;
    CompactacionBaseDatos::fallaInyectada() = {};
    setProductosVenta({}, {});
    setListaZonas({});
});

} // namespace
