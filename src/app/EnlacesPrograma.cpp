#include "EnlacesPrograma.h"

#include "accounting/ui/DialogEgresos.h"
#include "accounting/ui/FrmRMes.h"
#include "catalogue/ui/dlgProductos.h"
#include "catalogue/ui/frmConfiguracionDescuentos.h"
#include "catalogue/ui/frmPromociones.h"
#include "closing/DAO_Rvent.h"
#include "closing/ui/frmCaja.h"
#include "closing/ui/frmConfigCierreCaja.h"
#include "config/ui/EnlacesConfiguracion.h"
#include "controls/clsUtilidades.h"
#include "excel/ui/frmExportacionVentas.h"
#include "login/ui/FrmAcceso.h"
#include "login/ui/FrmClave.h"
#include "login/ui/MDIForm1.h"
#include "login/ui/MenuOpciones.h"
#include "login/ui/frmConfigAccesos.h"
#include "orderoptions/ui/FrmCorrecciones.h"
#include "ordertaking/ui/EnlacesPedido.h"
#include "ordertaking/ui/Frmmesas.h"
#include "ordertaking/ui/frmPendientesComanda.h"
#include "parties/ui/DialogCxPProveedores.h"
#include "parties/ui/frmCCxPg.h"
#include "parties/ui/FrmInfoClientes.h"
#include "parties/ui/FrmInfoProveedores.h"
#include "parties/ui/FrmRCxP.h"
#include "parties/ui/dlgHistoricoCxPg.h"
#include "parties/ui/frmCreditos.h"
#include "payment/ui/EnlacesPago.h"
#include "payment/ui/frmEntregaEfectivo.h"
#include "printing/EnlacesImpresion.h"
#include "printing/ui/frmEstructuraFactura.h"
#include "printing/ui/frmImpresoras.h"
#include "printing/imprimir.h"
#include "purchases/ui/DialogCyG.h"
#include "purchases/ui/FrmCCyGG.h"
#include "purchases/ui/FrmCyG.h"
#include "purchases/ui/frmComprasProveedor.h"
#include "purchases/ui/frmHistoricoRemisiones.h"
#include "purchases/ui/frmRemision.h"
#include "purchases/ui/frmRemisiones.h"
#include "recipes/ui/DialogDtllMovInsumo.h"
#include "recipes/ui/DialogKardex.h"
#include "recipes/ui/DialogProduccion.h"
#include "recipes/ui/FrmIInv.h"
#include "recipes/ui/FrmMInventarios.h"
#include "recipes/ui/FrmVerInvt.h"
#include "recipes/ui/dlgCostoEstimado.h"
#include "recipes/ui/frmFaltantesSobrantes.h"
#include "recipes/ui/dlgModificarFormulacion.h"
#include "recipes/ui/frmConfigBascula.h"
#include "recipes/ui/frmOpcionesBodega.h"
#include "reports/InformesImpresos.h"
#include "staff/ui/EnlacesPersonal.h"
#include "statistics/ui/EnlacesEstadistica.h"
#include "statistics/ui/FrmCFacturas.h"

void EnlacesPrograma::instalar()
{
    // The settings load builds the printer table by the printing engine's rules, and a saved
    // order prints its tickets.
    EnlacesImpresion::instalar();

    // The screens of the menu of options.
    MenuOpciones::Enlaces &menu = MenuOpciones::Enlaces::actuales();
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
    menu.pantallas[Pantalla::FrmCorrecciones] = [] { return new FrmCorrecciones; };
    menu.pantallas[Pantalla::FrmRMes] = [] {
        auto *pantalla = new FrmRMes;
        pantalla->setAbrirEgresos([](QWidget *padre) { DialogEgresos(padre).exec(); });
        return pantalla;
    };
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
        kardex->setWindowState(Qt::WindowMaximized);
        return kardex;
    };
    menu.pantallas[Pantalla::DialogProduccion] = [] { return new DialogProduccion; };
    // The formulation of a salon order line, from the pending-items screen.
    frmPendientesComanda::formulacion() = [](QWidget *padre, const QString &producto,
                                             const QString &idcomanda) {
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
    resumen.unidadesVendidasDia = [](QString &fecha, const QString &negocio) {
        return DAO_Rvent().UnidadesVendidasProductoDia(fecha, negocio);
    };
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
    caja.FrmCFacturas = [](QWidget *padre) { FrmCFacturas(padre).exec(); };
    caja.Frmmesas = [](QWidget *padre) { Frmmesas(padre).exec(); };
    // The daily closing slip that a close prints when "Imprimir Consolidado Cierre" is on.
    caja.cierreDiario = [](const QString &fecha) {
        imprimir impresora;
        InformesImpresos informes(impresora);
        return informes.cierreDiario(fecha, QString()) == imprimir::EstadoDocumento::Impreso
                   ? QString()
                   : informes.error();
    };

    // "Configuracion General" of the menu.
    EnlacesConfiguracion::instalar();
}
