// The values and seams of the libraries this test program links above the data layer, put back
// around every test with the others (ValoresProceso).
#include "catalogue/ProductosVenta.h"
#include "screens/catalogue/dlgProducto.h"
#include "screens/catalogue/dlgProductos.h"
#include "screens/catalogue/dlgPromocion.h"
#include "screens/catalogue/frmPromociones.h"

#include "support/ValoresProceso.h"

namespace {

const bool registrado = ValoresProceso::agregar(
    [productos = dlgProductos::Enlaces::actuales(), editor = frmPromociones::abrirEditor(),
     clase = dlgProducto::selectorClase(), imagen = dlgProducto::selectorImagen()] {
        dlgProductos::Enlaces::actuales() = productos;
        frmPromociones::abrirEditor() = editor;
        dlgProducto::selectorClase() = clase;
        dlgProducto::selectorImagen() = imagen;
        dlgPromocion::idPromocion = 0;
        setProductosVenta({}, {});
    });

} // namespace
