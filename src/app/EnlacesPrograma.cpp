/*
 * Connects the program's modules by filling shared tables of functions with lambdas that build
 * screens, run dialogs, print the closing slip or query the sales summary, and by calling the
 * installers of other modules. The lambdas registered here run later, when the menu, the cash
 * summary or another screen calls its entry. They capture nothing, so they stay valid after
 * instalar returns. The call must come before the first use of an entry.
 */
#include "EnlacesPrograma.h"

#include "screens/accounting/DialogEgresos.h"
#include "screens/accounting/FrmRMes.h"
#include "screens/catalogue/dlgProductos.h"
#include "screens/catalogue/frmConfiguracionDescuentos.h"
#include "screens/catalogue/frmPromociones.h"
#include "closing/DAO_Rvent.h"
#include "screens/closing/frmCaja.h"
#include "screens/closing/frmConfigCierreCaja.h"
#include "screens/config/EnlacesConfiguracion.h"
#include "controls/clsUtilidades.h"
#include "screens/excel/frmExportacionVentas.h"
#include "screens/login/FrmAcceso.h"
#include "screens/login/FrmClave.h"
#include "screens/login/MDIForm1.h"
#include "screens/login/MenuOpciones.h"
#include "screens/login/frmConfigAccesos.h"
#include "screens/orderoptions/FrmCorrecciones.h"
#include "screens/ordertaking/EnlacesPedido.h"
#include "screens/ordertaking/Frmmesas.h"
#include "screens/ordertaking/frmPendientesComanda.h"
#include "screens/parties/DialogCxPProveedores.h"
#include "screens/parties/frmCCxPg.h"
#include "screens/parties/FrmInfoClientes.h"
#include "screens/parties/FrmInfoProveedores.h"
#include "screens/parties/FrmRCxP.h"
#include "screens/parties/dlgHistoricoCxPg.h"
#include "screens/parties/frmCreditos.h"
#include "screens/payment/EnlacesPago.h"
#include "screens/payment/frmEntregaEfectivo.h"
#include "printing/EnlacesImpresion.h"
#include "screens/printing/frmEstructuraFactura.h"
#include "screens/printing/frmImpresoras.h"
#include "printing/imprimir.h"
#include "screens/purchases/DialogCyG.h"
#include "screens/purchases/FrmCCyGG.h"
#include "screens/purchases/FrmCyG.h"
#include "screens/purchases/frmComprasProveedor.h"
#include "screens/purchases/frmHistoricoRemisiones.h"
#include "screens/purchases/frmRemision.h"
#include "screens/purchases/frmRemisiones.h"
#include "screens/recipes/DialogDtllMovInsumo.h"
#include "screens/recipes/DialogKardex.h"
#include "screens/recipes/DialogProduccion.h"
#include "screens/recipes/FrmIInv.h"
#include "screens/recipes/FrmMInventarios.h"
#include "screens/recipes/FrmVerInvt.h"
#include "screens/recipes/dlgCostoEstimado.h"
#include "screens/recipes/frmFaltantesSobrantes.h"
#include "screens/recipes/dlgModificarFormulacion.h"
#include "screens/recipes/frmConfigBascula.h"
#include "screens/recipes/frmOpcionesBodega.h"
#include "reports/InformesImpresos.h"
#include "screens/staff/EnlacesPersonal.h"
#include "screens/statistics/EnlacesEstadistica.h"
#include "screens/statistics/FrmCFacturas.h"

void EnlacesPrograma::instalar()
{
    // The settings load builds the printer table by the printing engine's rules, and a saved
    // order prints its tickets.
    EnlacesImpresion::instalar();

    // The screens of the menu of options.
    MenuOpciones::Enlaces &menu = MenuOpciones::Enlaces::actuales();
    using Pantalla = MenuOpciones::Pantalla;
    // Each factory builds a new object per call and hands out the raw pointer without giving it a
    // parent, so ownership leaves with the pointer. The enumerator alone ties a menu option to its
    // class: a new screen needs its own pairing here, and assigning the same enumerator twice
    // keeps the later factory.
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
    menu.pantallas[Pantalla::FrmCorrecciones] = [] { return new FrmCorrecciones; };
    menu.pantallas[Pantalla::FrmRMes] = [] {
        auto *pantalla = new FrmRMes;
        // This hook is stored in the screen instance and not in a shared table, so it is set on
        // every FrmRMes the factory makes, before the menu receives it. The dialog lives on the
        // stack, and exec() holds the call until it is closed.
        pantalla->setAbrirEgresos([](QWidget *padre) { DialogEgresos(padre).exec(); });
        return pantalla;
    };
    // The same dialog as an option of its own: here it is created on the heap and returned
    // unopened, while the accounting screen's hook runs it to the end.
    menu.pantallas[Pantalla::DialogEgresos] = [] { return new DialogEgresos; };
    menu.pantallas[Pantalla::frmConfigCierreCaja] = [] { return new frmConfigCierreCaja; };
    menu.pantallas[Pantalla::frmCaja] = [] { return new frmCaja; };
    menu.pantallas[Pantalla::DialogCyG] = [] { return new DialogCyG; };
    menu.pantallas[Pantalla::FrmCyG] = [] { return new FrmCyG; };
    menu.pantallas[Pantalla::frmCCxPg] = [] { return new frmCCxPg; };
    menu.pantallas[Pantalla::FrmRCxP] = [] { return new FrmRCxP; };
    menu.pantallas[Pantalla::DialogCxPProveedores] = [] { return new DialogCxPProveedores; };
    menu.pantallas[Pantalla::frmCreditos] = [] { return new frmCreditos; };
    menu.pantallas[Pantalla::dlgHistoricoCxPg] = [] { return new dlgHistoricoCxPg; };
    menu.pantallas[Pantalla::FrmInfoClientes] = [] { return new FrmInfoClientes; };
    menu.pantallas[Pantalla::FrmInfoProveedores] = [] { return new FrmInfoProveedores; };
    menu.pantallas[Pantalla::FrmCCyGG] = [] {
        auto *consolidado = new FrmCCyGG;
        // The state is set while the widget is still hidden, so it takes effect when the caller
        // shows it; the factory itself shows nothing.
        consolidado->setWindowState(Qt::WindowMaximized);
        return consolidado;
    };
    menu.pantallas[Pantalla::frmComprasProveedor] = [] { return new frmComprasProveedor; };
    menu.pantallas[Pantalla::frmHistoricoRemisiones] = [] { return new frmHistoricoRemisiones; };
    menu.pantallas[Pantalla::frmRemision] = [] { return new frmRemision; };
    menu.pantallas[Pantalla::frmRemisiones] = [] { return new frmRemisiones; };
    menu.pantallas[Pantalla::frmEntregaEfectivo] = [] { return new frmEntregaEfectivo; };
    // The prepaid deposits, the courtesy report and the personal statement.
    EnlacesPago::instalar();
    menu.pantallas[Pantalla::DialogKardex] = [] {
        auto *kardex = new DialogKardex;
        // The kardex is likewise returned hidden and already marked to open maximized.
        kardex->setWindowState(Qt::WindowMaximized);
        return kardex;
    };
    menu.pantallas[Pantalla::DialogProduccion] = [] { return new DialogProduccion; };
    // The formulation of a salon order line, from the pending-items screen.
    frmPendientesComanda::formulacion() = [](QWidget *padre, const QString &producto,
                                             const QString &idcomanda) {
        // The product and the order line must be set before exec(), which does not return until
        // the dialog closes; values assigned after it would come too late for the operator. The
        // dialog is destroyed on return, so each request starts with a new one.
        dlgModificarFormulacion dialogo(padre);
        dialogo.CodigoProducto = producto;
        dialogo.idcomanda = idcomanda;
        dialogo.exec();
    };
    menu.pantallas[Pantalla::FrmIInv] = [] { return new FrmIInv; };
    menu.pantallas[Pantalla::FrmMInventarios] = [] { return new FrmMInventarios; };
    menu.pantallas[Pantalla::FrmVerInvt] = [] { return new FrmVerInvt; };
    menu.pantallas[Pantalla::frmOpcionesBodega] = [] { return new frmOpcionesBodega; };
    menu.pantallas[Pantalla::frmConfigBascula] = [] { return new frmConfigBascula; };
    menu.pantallas[Pantalla::dlgCostoEstimado] = [] { return new dlgCostoEstimado; };
    menu.pantallas[Pantalla::DialogDtllMovInsumo] = [] {
        auto *movimientos = new DialogDtllMovInsumo;
        movimientos->setWindowState(Qt::WindowMaximized);
        return movimientos;
    };
    menu.pantallas[Pantalla::frmFaltantesSobrantes] = [] {
        auto *lista = new frmFaltantesSobrantes;
        lista->setWindowState(Qt::WindowMaximized);
        return lista;
    };
    menu.pantallas[Pantalla::frmExportacionVentas] = [] { return new frmExportacionVentas; };

    // The monthly movement's grids read the sales summary.
    clsUtilidades::Fuentes &resumen = clsUtilidades::Fuentes::actuales();
    // The date comes by non-const reference and is passed on the same way, so a change made to it
    // by the query would reach the caller's string. A data object is created for each call and
    // kept by nobody.
    resumen.unidadesVendidasDia = [](QString &fecha, const QString &negocio) {
        return DAO_Rvent().UnidadesVendidasProductoDia(fecha, negocio);
    };
    // Year, month and filter keep their order and their 16-bit type on the way to the query; as
    // all three share that type, swapping two would still compile.
    resumen.unidadesCompradasMes = [](qint16 ano, qint16 mes, qint16 filtro) {
        return DAO_Rvent().getUnidadesCompradasMes(ano, mes, filtro);
    };

    // The order screen: "Vender" of the menu and the login of a terminal.
    EnlacesPedido::instalar();
    // The invoice history, the closings browser and the sales statistics of the menu, and the
    // invoices of the open day, opened by the order screen.
    EnlacesEstadistica::instalar();
    EnlacesPersonal::instalar();
    // ... and by the cash summary, with the tables still open.
    frmCaja::Enlaces &caja = frmCaja::Enlaces::actuales();
    // Both cash summary hooks run their dialog modally over the given parent, so the cash summary
    // continues only after it is closed, and nothing is returned to it.
    caja.FrmCFacturas = [](QWidget *padre) { FrmCFacturas(padre).exec(); };
    caja.Frmmesas = [](QWidget *padre) { Frmmesas(padre).exec(); };
    // The daily closing slip that a close prints when "Imprimir Consolidado Cierre" is on.
    caja.cierreDiario = [](const QString &fecha) {
        // The report object is built on the printer object, so the printer is declared first:
        // locals are destroyed in reverse order, and it outlives the report.
        imprimir impresora;
        InformesImpresos informes(impresora);
        // The result is a message, not a flag: an empty string when the document was printed, the
        // report's error text for any other state. The error is read after cierreDiario has run,
        // from the same object.
        return informes.cierreDiario(fecha, QString()) == imprimir::EstadoDocumento::Impreso
                   ? QString()
                   : informes.error();
    };

    // "Configuracion General" of the menu.
    EnlacesConfiguracion::instalar();
}
