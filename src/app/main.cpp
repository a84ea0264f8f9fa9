// Zafiro POS: the executable. Connects the subsystems that lower ones reach through their links
// and hands over to the start-up of the station.
#include "catalogue/DAO_Productos.h"
#include "catalogue/EnlacesCatalogo.h"
#include "catalogue/dlgProductos.h"
#include "catalogue/frmConfiguracionDescuentos.h"
#include "catalogue/frmPromociones.h"
#include "data/DAO_Comunicaciones.h"
#include "data/DAO_XX0100.h"
#include "data/Recordset.h"
#include "excel/modExcel.h"
#include "login/EnlacesInicio.h"
#include "login/FrmAcceso.h"
#include "login/FrmClave.h"
#include "login/InicioAplicacion.h"
#include "login/MenuOpciones.h"
#include "login/TercerosUsuario.h"
#include "login/dlgCompactarBd.h"
#include "login/frmConfigAccesos.h"
#include "orders/DAO_Comandas.h"
#include "parties/EnlaceTercerosUsuario.h"
#include "printing/imprimir.h"
#include "printing/ui/frmEstructuraFactura.h"
#include "printing/ui/frmImpresoras.h"
#include "recipes/DAO_Rzs.h"
#include "staff/DAO_Program.h"
#include "stock/DAO_Inventar.h"
#include "stock/InsumosDeProductos.h"

#include <memory>

namespace {

// The data layer and the start-up sit below the subsystems whose services they need.
void conectarServicios()
{
    DAO_XX0100::setArmadorTablaImpresoras([](const QList<FilaImpresoraArea> &filas) {
        return imprimir().ArmarTablaImpresoras(filas);
    });
    DAO_Comunicaciones::setFuentesListas({[] { return DAO_Inventar().getAllRs(); },
                                          [] { return DAO_Productos().getAllRs(); },
                                          [] { return DAO_Rzs().getAllRs(); }});
    modExcel::InstalarEnGrillas();
    TercerosUsuario::instalar(std::make_shared<EnlaceTercerosUsuario>());
    EnlacesInicio::actuales().registrarAsistencia = [] { DAO_Program().setIngreso(); };
    EnlacesInicio::actuales().compactarBaseDatos = [] {
        dlgCompactarBd dialogo;
        dialogo.tipo = true;
        dialogo.exec();
    };

    // The product store: every product is a stock item, and the products on sale carry the
    // side-dish groups of the recipe store.
    InsumosDeProductos::instalar();
    EnlacesCatalogo::actuales().getProductosVariables = [] {
        return DAO_Rzs().getProductosVariables();
    };
    EnlacesInicio::actuales().cargarProductosVenta = [] {
        DAO_Productos().CargarListaProductosVenta();
    };
    // The menu of options.
    MenuOpciones::Enlaces &menu = MenuOpciones::Enlaces::actuales();
    menu.cantidadProductosRegistrados = [] {
        return int(DAO_Productos().cantidadProductosRegistrados());
    };
    menu.totalVentas = [] { return DAO_Comandas().totalVentas(QString()); };
    using Pantalla = MenuOpciones::Pantalla;
    menu.pantallas[Pantalla::FrmClave] = [] { return new FrmClave; };
    menu.pantallas[Pantalla::FrmAcceso] = [] { return new FrmAcceso; };
    menu.pantallas[Pantalla::frmConfigAccesos] = [] { return new frmConfigAccesos; };
    menu.pantallas[Pantalla::frmPromociones] = [] { return new frmPromociones; };
    menu.pantallas[Pantalla::dlgProductos] = [] { return new dlgProductos; };
    menu.pantallas[Pantalla::frmConfiguracionDescuentos] = [] {
        return new frmConfiguracionDescuentos;
    };
    menu.pantallas[Pantalla::frmEstructuraFactura] = [] { return new frmEstructuraFactura; };
    menu.pantallas[Pantalla::frmImpresoras] = [] { return new frmImpresoras; };
}

} // namespace

int main(int argc, char **argv)
{
    conectarServicios();
    return InicioAplicacion::ejecutar(argc, argv);
}
