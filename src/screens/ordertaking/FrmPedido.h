#pragma once

#include "screens/payment/PanelPago.h"

#include "ordertaking/CuentaEnPantalla.h"
#include "ordertaking/GrillaPedido.h"

#include "orders/DAO_Comandas.h"
#include "orders/clsComandas.h"

#include "orderoptions/clsAcompanamientos.h"

#include "catalogue/FichaProducto.h"

#include "domain/FichaTercero.h"
#include "domain/LineaComanda.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class CltAviso;
class DialogosPedido;
class MatrizBotones;
class PanelCuenta;
class QFrame;
class QTimer;
class VistaCodigos;
class VistaMapaMesas;
class VistaProductos;

// The order screen ("Registro de Ventas"), where the staff open an account (a table of the map,
// a counter sale, a pending counter or delivery account), see what it holds, add products from
// the pads and follow its totals. One account is current at a time. The account panel stands at
// the left, the menu strip at the right, and the centre shows one view by the screen's mode: the
// table map (1), the pads of order entry (2) or the code entry of the counter (3); modes 4 and 5
// wait on the map for the destination of a whole-table or a product transfer, and 0 shows the map
// after "A la Mesa".
//
// The screen is given the dialogs of other subsystems it opens (DialogosPedido) and the payment
// panel it hosts (none until the payment subsystem gives one). Child object names are the
// documented control names.
class FrmPedido : public QWidget {
    Q_OBJECT
public:
    explicit FrmPedido(std::shared_ptr<DialogosPedido> dialogos = {},
                       PanelPago *ctlPosPago = nullptr, QWidget *parent = nullptr);
    ~FrmPedido() override;

    // ---- The state of the account on screen ----
    // The account on screen as one value: what the payment panel is handed.
    [[nodiscard]] const CuentaEnPantalla &cuenta() const { return m_cuenta; }
    [[nodiscard]] int modoPantalla() const { return m_modoPantalla; }
    // The transfer starts set modes 4 and 5.
    void setModoPantalla(int modo) { m_modoPantalla = modo; }
    [[nodiscard]] bool pantallaActivada() const { return m_pantallaActivada; }
    [[nodiscard]] const QString &mesaActual() const { return m_cuenta.mesaActual; }
    [[nodiscard]] int indiceMesaActual() const { return m_indiceMesaActual; }
    [[nodiscard]] int indiceZonaActual() const { return m_indiceZonaActual; }
    [[nodiscard]] qint32 idTerceroCuenta() const { return m_cuenta.idTercero; }
    [[nodiscard]] const FichaTercero &terceroCuenta() const { return m_cuenta.terceroCuenta; }
    void setTerceroCuenta(const FichaTercero &tercero) { m_cuenta.terceroCuenta = tercero; }
    // The lines picked for a product transfer: element 0 first, id 0 while none is picked.
    [[nodiscard]] QList<LineaComanda> &lineasTraslado() { return m_lineasTraslado; }
    [[nodiscard]] const QList<clsAcompanamientos> &acompanamientosCuenta() const
    {
        return m_cuenta.acompanamientos;
    }
    [[nodiscard]] const QStringList &categorias() const { return m_categorias; }
    [[nodiscard]] const QString &categoriaActual() const { return m_categoriaActual; }
    [[nodiscard]] const QList<FichaProducto> &productosCategoria() const
    {
        return m_productosCategoria;
    }
    [[nodiscard]] Dinero valorCuenta() const { return m_cuenta.valorCuenta; }
    [[nodiscard]] Dinero valorPropina() const { return m_cuenta.valorPropina; }
    [[nodiscard]] double porcentajeDescuento() const { return m_cuenta.porcentajeDescuento; }
    void setPorcentajeDescuento(double porcentaje) { m_cuenta.porcentajeDescuento = porcentaje; }
    [[nodiscard]] Dinero valorDescuento() const { return m_cuenta.valorDescuento; }
    [[nodiscard]] Dinero descuentoProductos() const { return m_cuenta.descuentoProductos; }
    [[nodiscard]] qint16 cuponesGroupon() const { return m_cuenta.cuponesGroupon; }
    // Width of the account panel, in twips.
    [[nodiscard]] int anchoCuenta() const { return m_anchoCuenta; }
    [[nodiscard]] GrillaPedido &grilla() { return m_grilla; }
    [[nodiscard]] PanelPago *ctlPosPago() const { return m_ctlPosPago; }
    // The price list the lines are priced by (0: the base prices); kept until the next choice.
    [[nodiscard]] qint16 listaPrecio() const { return m_listaPrecio; }
    [[nodiscard]] qint32 idRecomendadoCuenta() const { return m_cuenta.idRecomendado; }

    // ---- The account panel and its grids ----
    // Clears the account panel for a new load or new entry: captions, discount, transfer picks,
    // the side dishes of new lines, both grids.
    void ConfigurarGrillaPedido();
    // The totals of the grid's lines into the totals grid and the account's amounts; propina
    // below 0 asks for the suggested tip.
    void CalculoTotalesCuenta(std::optional<Dinero> propinaFijada);
    // One new line for one unit of the product, with its side dishes and preference note;
    // refused, with the reason shown, for a product of price 0.
    void AgregarProducto(const FichaProducto &producto);
    // The quantity of a line of the grid (row from 1), re-priced from its unit price.
    void CambiarCantidadProducto(double cantidad, int fila);
    // Loads the account mesaActual into the grid, one row per stored line; an account without
    // lines opens order entry for it.
    void CargarPedidoMesa();
    // The grid as order lines of the current account (idEmpleado: the employee chosen, or 0).
    [[nodiscard]] QList<clsComandas> ConvertirPedido(qint32 idEmpleado) const;

    // ---- Saving, paying and re-pricing ----
    // Stores the new lines of the grid in their account (a new delivery takes its number),
    // asking the persons of a table opened now, the means of a delivery and the employee when
    // the settings ask for them. False when nothing was stored for a failure: the lines stay on
    // screen. pendientes, when given, receives the journal's pending rows as the save left
    // them, for the map (GrabacionPedido::Grabar); none when nothing was stored.
    bool GrabarPedido(std::optional<Recordset> *pendientes = nullptr);
    // Hands the account to the payment panel and shows it; without a panel, says that payment
    // is not available yet.
    void Pagar();
    // Re-prices the grid's lines by the current price list and recomputes the totals.
    void AplicarListaPrecio();
    // A preference note for the last line, when its product or category has preferences.
    void EditarPreferencias();
    // Prints the last invoice of the day again.
    void ReimprimirUltimaFactura();

    // ---- Actions on the account ----
    void ImprimirPreCuenta();
    // Mode 4: the next table pressed takes every line of the account.
    void IniciarTrasladoMesa();
    // Mode 5: lines touched in the grid, then the table pressed, take them.
    void IniciarTrasladoProductos();
    // A discount on the whole account, kept as a percentage.
    void RegistrarDescuento();
    void AbrirMonedero();
    void MostrarDevoluciones();
    void AsignarCliente();
    void AsignarRecomendador();
    // A new delivery for the customer found or registered in the delivery dialog.
    void ModoDomicilio();
    // The delivery selected in the delivery list has gone out.
    void BtnSalidaDomicilio_Click();
    // Widens the account panel to show notes and discounts, or back.
    void cmdDetallePedido_Click();
    // A touch on a line of the order grid (row from 1) in a column: a quantity, a note, a line
    // discount or, in mode 5, a line picked for the transfer.
    void msgPedido_Click(int fila, int columna);
    // Enter in the note editor: the note goes to its line (and to the stored line in map mode).
    void TxtOp_Enter();
    // Enter in the delivery note box: stored as the delivery's note.
    void TextDetalleDomicilio_Enter();
    // A key of the category pad: Enter gives the product pad the focus, any other a shortcut.
    void mzCategorias_KeyDown(int KeyCode);
    // The pads' shortcuts by Windows key code.
    void AtajoTeclado(int KeyCode);

    // ---- Views ----
    // Back to the starting view with no account: the map (or the counter or code entry, by the
    // settings). The map is drawn from the pending rows given, else read for it.
    void Reinicio(const std::optional<Recordset> &pendientes = std::nullopt);
    // Whether Reinicio goes back to the table map (and reads the pending rows for it).
    [[nodiscard]] bool vuelveAlMapa() const;
    void DistribuirPantalla();
    // The table map with one zone: table states, the tables other waiters keep, the pending
    // counter accounts; drawn from the pending rows given (CuentasAbiertas::leerPendientes) or
    // read for it.
    void CargarVistaMapaMesas(int zona);
    void CargarVistaMapaMesas(int zona, const Recordset &pendientes);
    void CargarMesasZona(int zona);
    // Repaints the table states, on the timer, while the map is shown in map mode.
    void RefrescarEstadoMesas();
    void CargarMesasEspera();
    void CargarListaDomicilios();
    void CargarListaDomicilios(const Recordset &pendientes);
    void CargarVistaProductos();
    void CargarCategorias();
    void CargarProductosCategoria(const QString &categoria);
    void CargarVistaCodigos();
    // A new counter sale: straight to order entry.
    void ModoMostrador();
    // The options of the menu strip for a view: 1 map or loaded account, 2 entry, 3 code entry.
    void topMenu(int vista);
    // Carries out the option of that caption (exact); any other caption does nothing.
    void OpcionTopMenu(const QString &caption);

    // ---- What the fingers do ----
    void cmdMesa_Click(int indice);
    // The right button over a table: the account on screen moves to that table.
    void cmdMesa_MouseUp(int indice);
    void cmdZona_Click(int indice);
    // A row of a list, counted from 1 (the header row is 0).
    void msgListaDomicilios_Click(int fila);
    void msgMostrador_Click(int fila);
    void mtzFacturasReversadas_ClickRight(int indice);
    void ctlPosPago_Finalizar(bool pagada);
    void ctlPosPago_CambioPropina(Dinero propina);
    // Removes the current new line in order entry.
    void msgPedido_DblClick();

signals:
    // The screen was closed.
    void Unload();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Load();
    void Activate();
    void construir();
    void conectar();
    void conectarCodigos();
    [[nodiscard]] bool industrial() const;
    void mostrarVista(QWidget *vista);
    // The account's detail (notes and discounts) in the centre's place, or the centre back.
    void verDetalle(bool detalle);
    // The account a table button stands for: its caption, or on the variable map the name typed
    // for an empty button; nothing when the waiter cancelled or typed no name.
    [[nodiscard]] std::optional<QString> mesaDeBoton(int indice);
    [[nodiscard]] std::optional<QString> pedirNombreMesa();
    void abrirMesa(int indice, const QString &mesa);
    void trasladarProductos(const QString &destino);
    void mostrarCliente(const CuentaFactura &cuenta);
    void noDisponible(const QString &caption);
    // The quantity asked with the scale's form or the number box; "Cantidad no valida" for 0 or
    // less. Nothing when the number box was cancelled.
    std::optional<double> pedirCantidad();
    // The notice banner over the screen, with that text.
    void aviso(const QString &texto);
    void timer1_Timer();
    void redistribuirMapa();

    GrillaPedido m_grilla;
    DAO_Comandas m_daoComandas;
    std::shared_ptr<DialogosPedido> m_dialogos;

    // Widgets
    PanelCuenta *m_pctCuenta = nullptr;
    QWidget *m_centro = nullptr;
    VistaMapaMesas *m_mapa = nullptr;
    VistaProductos *m_productos = nullptr;
    VistaCodigos *m_codigos = nullptr;
    QPointer<PanelPago> m_ctlPosPago;
    QFrame *m_pctMenuSuperior = nullptr;
    MatrizBotones *m_optionMenuSuperior = nullptr;
    CltAviso *m_cltAviso = nullptr;
    QTimer *m_timer1 = nullptr;

    // State of the screen and of the account on it
    int m_modoPantalla = 1;
    bool m_pantallaActivada = false;
    bool m_refrescando = false;
    QStringList m_categorias;
    QList<FichaProducto> m_productosCategoria;
    // The account on screen, as one value.
    CuentaEnPantalla m_cuenta;
    int m_indiceMesaActual = 0;
    QList<LineaComanda> m_lineasTraslado{LineaComanda{}};
    QString m_categoriaActual;
    int m_indiceZonaActual = 0;
    int m_anchoCuenta = 5000;
    qint16 m_listaPrecio = 0;
    // The account on screen had no pending line when it was opened (a table opened now).
    bool m_cuentaNueva = false;
};
