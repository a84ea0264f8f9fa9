// The order screen's views: the table map with its zones, the counter and delivery lists, the
// pads of order entry and the code entry, and which of them the centre shows. Building, the
// account panel, the menu strip and the roads to an account are in FrmPedido.cpp.
#include "FrmPedido.h"

#include "ControlesPedido.h"
#include "DialogosPedido.h"
#include "ModuleMesasPantalla.h"
#include "PanelCuenta.h"
#include "VistaCodigos.h"
#include "VistaMapaMesas.h"
#include "VistaProductos.h"

#include "ImagenesMenuPedido.h"

#include "ordertaking/CalculoTotalesCuenta.h"
#include "ordertaking/ConvertirPedido.h"
#include "ordertaking/MenuPedido.h"
#include "ordertaking/ModuleMesas.h"
#include "ordertaking/PadsPedido.h"

#include "screens/payment/PanelPago.h"

#include "controls/CltAviso.h"
#include "controls/MatrizBotones.h"
#include "controls/TextSearch.h"

#include "orders/CuentasAbiertas.h"

#include "orderoptions/DAO_PreferenciasX.h"

#include "catalogue/DAO_Productos.h"
#include "catalogue/ProductosVenta.h"

#include "data/ClaseCuenta.h"
#include "data/Configuracion.h"
#include "data/Estacion.h"
#include "data/ModuleMsg.h"
#include "data/TextoNumerico.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsUsuario.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Keeps the last colour in the button's BackColor property and compares against it. A button never
// painted has no such property and an empty style sheet, so its first call goes through.
// QColor(QRgb) ignores the alpha byte, so two values that differ only there count as the same
// colour.
void pintarBoton(QPushButton *b, QRgb color)
{
    // A style sheet costs a restyle of the button: only a change of state pays it.
    if (b->property("BackColor").value<QColor>() == QColor(color) && !b->styleSheet().isEmpty()) {
        return;
    }
    const QString fondo = QColor(color).name();
    b->setProperty("BackColor", QColor(color));
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black; "
                                    "border: 1px solid #404040; border-radius: 4px; }"
                                    "QPushButton:disabled { color: #707070; "
                                    "border: 1px dashed #808080; }")
                         .arg(fondo));
}

} // namespace

// ---- Views ---------------------------------------------------------------------------------

void FrmPedido::mostrarVista(QWidget *vista)
{
    // A view asked for is a view to see: the account's detail gives it its place back.
    if (m_centro->isHidden()) {
        verDetalle(false);
    }
    // Every view that shares the centre must be in this list: one left out would stay visible
    // beside the view asked for. The payment panel joins it only when it exists, as its pointer
    // may be null.
    QList<QWidget *> vistas{m_mapa, m_productos, m_codigos};
    if (m_ctlPosPago) {
        vistas << m_ctlPosPago;
    }
    for (QWidget *v : vistas) {
        if (v != vista) {
            v->hide();
        }
    }
    vista->show();
}

// True only when none of code entry, industrial mode and counter-only mode is set. Reinicio asks
// this first, then tests code entry or industrial, so a station set to both codes and counter only
// ends in the code entry.
bool FrmPedido::vuelveAlMapa() const
{
    return !(cfg().cfgComandaCodigos || industrial()) && !cfg().cfgComandaSoloMostrador;
}

// Ends the current account and returns the screen to its starting view. A caller that has already
// read the pending rows passes them in and saves a second read; without them the map branch reads
// its own, and the other branches ignore them.
void FrmPedido::Reinicio(const std::optional<Recordset> &pendientes)
{
    // The clearing comes before the choice of view: the code entry and the counter mode both write
    // the counter into mesaActual and into the table label, and a later clear would wipe that out.
    m_cuenta.mesaActual.clear();
    m_cuenta.lineasCargadas.clear();
    m_cuenta.idTercero = 0;
    // The customer's record and the recommender belong to the account that ends: the next
    // account's withholding and payment never inherit them.
    m_cuenta.terceroCuenta = FichaTercero{};
    m_cuenta.idRecomendado = 0;
    m_cuenta.valorCuenta = 0;
    m_cuenta.valorPropina = 0;
    m_cuentaNueva = false;
    m_pctCuenta->lblMesa()->clear();
    m_pctCuenta->lblMesero()->setText(QStringLiteral("Mesero"));
    m_mapa->pintarZona(Qt::white);
    // Nothing of the account that ends stays on screen: the lines picked for a transfer in the
    // hint, the delivery's customer on the map and in the account panel.
    m_mapa->restablecer();
    m_pctCuenta->mostrarCliente({}, {}, {});
    m_cltAviso->hide();
    m_pctCuenta->TxtOp()->hide();
    m_pctCuenta->TxtOp()->setProperty("fila", 0);
    if (vuelveAlMapa()) {
        m_modoPantalla = 1;
        // The map, the counter list and the delivery board from one read of the pending rows.
        const Recordset leidas = pendientes ? *pendientes : m_daoComandas.leerPendientes();
        CargarVistaMapaMesas(m_indiceZonaActual, leidas);
        CargarListaDomicilios(leidas);
    } else if (cfg().cfgComandaCodigos || industrial()) {
        m_modoPantalla = 3;
        CargarVistaCodigos();
    } else {
        ModoMostrador();
    }
    ConfigurarGrillaPedido();
    m_mapa->setCurrentIndex(0);
}

// Applies the panel widths, builds the map's buttons and loads the view that m_modoPantalla names:
// 1 the map, 2 the products, 3 the code entry. With another value the centre is left as it is.
void FrmPedido::DistribuirPantalla()
{
    m_pctCuenta->configurarAnchos(m_anchoCuenta, industrial());
    m_pctCuenta->pctDatosRecomendado()->setVisible(cfg().cfgAsignaRecomendador);
    if (!cfg().cfgComandaCodigos) {
        ModuleMesasPantalla::CargarMapaMesas(m_mapa->pctZona(), m_mapa->cmdMesa(),
                                             m_mapa->areaZonas(), m_mapa->cmdZona());
        // The buttons are connected after each layout, since laying out the map can create buttons
        // that did not exist before.
        m_mapa->conectarBotones();
    }
    switch (m_modoPantalla) {
    case 2:
        CargarVistaProductos();
        break;
    case 1:
        CargarVistaMapaMesas(0);
        break;
    case 3:
        CargarVistaCodigos();
        break;
    default:
        break;
    }
}

void FrmPedido::redistribuirMapa()
{
    // The map follows its area; the zone shown stays.
    ModuleMesasPantalla::DistribuirMapa(m_mapa->pctZona(), m_mapa->cmdMesa(), m_mapa->areaZonas(),
                                        m_mapa->cmdZona(), false);
    m_mapa->conectarBotones();
    // Laying out the fixed map shows the buttons of every zone at once. This call hides those
    // outside the current zone again and stretches the zone's picture over the new area.
    CargarMesasZona(m_indiceZonaActual);
}

void FrmPedido::CargarVistaMapaMesas(int zona)
{
    CargarVistaMapaMesas(zona, m_daoComandas.leerPendientes());
}

// Loads the whole map from rows already read, so that table colours and counter list agree with
// each other. The deliveries are not part of it: Reinicio loads them separately from the same
// rows.
void FrmPedido::CargarVistaMapaMesas(int zona, const Recordset &pendientes)
{
    topMenu(1);
    const QList<clsMesa> cuentas = CuentasAbiertas::mesasPendientesDe(pendientes, false);
    // With variable tables the list of tables is read again and the buttons rebuilt on each load.
    // This has to come before pintarMesas, which finds each account by the text on the button.
    if (cfg().cfgComandaMesaVariable) {
        ModuleMesasPantalla::CargarMapaMesas(m_mapa->pctZona(), m_mapa->cmdMesa(),
                                             m_mapa->areaZonas(), m_mapa->cmdZona());
        m_mapa->conectarBotones();
    }
    pintarMesas(cuentas, true);
    // The zone is remembered so that a new layout of the map or the end of an account comes back
    // to it and not to zone 0.
    m_indiceZonaActual = zona;
    CargarMesasZona(zona);
    mostrarVista(m_mapa);
    cargarMostrador(pendientes);
}

// Colours each table button by the state of its account, matched by name. With habilitar false
// only the colour and icon change, and a button stays enabled or disabled as the last full load
// left it; the periodic refresh uses it that way.
void FrmPedido::pintarMesas(const QList<clsMesa> &cuentas, bool habilitar)
{
    // The hash holds pointers into cuentas, so it is valid only while that list lives and stays
    // unchanged. When two accounts carry the same table name, the first in the list decides the
    // colour.
    QHash<QString, const clsMesa *> porNombre;
    for (const clsMesa &m : cuentas) {
        if (!porNombre.contains(m.Nombre)) {
            porNombre.insert(m.Nombre, &m);
        }
    }
    const bool registroAbierto = cfg().cfgRegistroDeComandasAbierto;
    const clsUsuario &usuario = UsuarioActual();
    ArregloBotones &botones = m_mapa->cmdMesa();
    for (int i : botones.indices()) {
        QPushButton *b = botones.elemento(i);
        if (!b) {
            continue;
        }
        // A table without an account gives a null pointer here. Estado receives that null as it
        // is, and the enabling below tests it before reading the account, so a table without an
        // account is always enabled.
        const clsMesa *cuenta = porNombre.value(b->text());
        pintarBoton(b, ModuleMesas::ColorEstado(ModuleMesas::Estado(cuenta)));
        b->setIcon(QIcon());
        if (habilitar) {
            b->setEnabled(!cuenta ||
                          !ModuleMesas::MesaDeshabilitada(*cuenta, usuario, registroAbierto));
        }
    }
}

void FrmPedido::cargarMostrador(const Recordset &pendientes)
{
    QTableWidget *g = m_mapa->msgMostrador();
    const QList<LineaComanda> cuentas = CuentasAbiertas::mostradorPendienteDe(pendientes);
    // A first row with table "0" counts as no accounts, just like an empty list. The emptiness
    // test must stay first, because first() on an empty list is not allowed.
    if (cuentas.isEmpty() || cuentas.first().idmesa == QStringLiteral("0")) {
        g->hide();
        return;
    }
    g->clearContents();
    g->setRowCount(int(cuentas.size()));
    for (int i = 0; i < cuentas.size(); ++i) {
        // The grid takes ownership of the items given to setItem and deletes them when they are
        // replaced or cleared, so nothing here frees them.
        auto *hora = new QTableWidgetItem(cuentas.at(i).Hora);
        auto *numero = new QTableWidgetItem(cuentas.at(i).idmesa);
        hora->setTextAlignment(Qt::AlignCenter);
        numero->setTextAlignment(Qt::AlignCenter);
        g->setItem(i, 0, hora);
        g->setItem(i, 1, numero);
    }
    g->show();
    m_mapa->colocarMostrador();
}

// Shows one zone's tables and marks its button. Variable tables have no zones, so in that mode it
// leaves everything as the layout put it.
void FrmPedido::CargarMesasZona(int zona)
{
    if (cfg().cfgComandaMesaVariable) {
        return;
    }
    ModuleMesasPantalla::MostrarMesasZona(QString::number(zona), m_mapa->cmdMesa(),
                                          m_mapa->pctZona());
    m_mapa->marcarZona(zona);
}

void FrmPedido::RefrescarEstadoMesas()
{
    // A counter account left pending away from this map (a counter invoice reversed, a sale left
    // on another station) is listed as soon as it exists, not at the next load of the map: the
    // table colours and the counter list come from one read of the pending rows.
    const Recordset pendientes = m_daoComandas.leerPendientes();
    pintarMesas(CuentasAbiertas::mesasPendientesDe(pendientes, false), false);
    cargarMostrador(pendientes);
}

void FrmPedido::timer1_Timer()
{
    // The refresh costs a read of the pending rows, so it is skipped while the map is not in view.
    // The flag keeps a second tick from starting a refresh inside one still running, should events
    // be processed meanwhile.
    if (m_refrescando || !m_mapa->isVisible() || m_modoPantalla != 1) {
        return;
    }
    m_refrescando = true;
    RefrescarEstadoMesas();
    m_refrescando = false;
}

void FrmPedido::CargarMesasEspera()
{
    // No road of the screen puts an account on hold: the pad stays hidden.
    m_productos->mtzEspera()->hide();
}

void FrmPedido::CargarListaDomicilios()
{
    CargarListaDomicilios(m_daoComandas.leerPendientes());
}

// Rebuilds the delivery list from rows already read. The old rows go first, so the early return
// leaves an empty grid and not the previous deliveries.
void FrmPedido::CargarListaDomicilios(const Recordset &pendientes)
{
    QTableWidget *g = m_mapa->msgListaDomicilios();
    const QList<LineaComanda> domicilios = CuentasAbiertas::domiciliosPendientesDe(pendientes);
    g->clearContents();
    g->setRowCount(0);
    // toInt gives 0 for empty or non-numeric text, so such a first row is treated like "0": there
    // are no deliveries to list.
    if (domicilios.isEmpty() || domicilios.first().idmesa.toInt() <= 0) {
        return;
    }
    g->setRowCount(int(domicilios.size()));
    for (int i = 0; i < domicilios.size(); ++i) {
        const LineaComanda &d = domicilios.at(i);
        // The sign of the minutes is dropped before they are shown or tested. With minutosEnCamino
        // at -12 the row shows 12 and turns light red; at 0 it shows 0 and stays white.
        const int salida = std::abs(d.minutosEnCamino);
        const QStringList textos{d.idmesa, QStringLiteral("Domicilio ") + d.idmesa,
                                 QString::number(std::abs(d.minutosEspera)),
                                 QString::number(salida)};
        const QColor fondo = salida > 0 ? QColor(255, 128, 128) : QColor(Qt::white);
        for (int c = 0; c < textos.size(); ++c) {
            auto *item = new QTableWidgetItem(textos.at(c));
            item->setBackground(fondo);
            g->setItem(i, c, item);
        }
    }
}

void FrmPedido::CargarVistaProductos()
{
    topMenu(2);
    mostrarVista(m_productos);
    // The categories must be loaded first: the next line opens the category whose caption stands
    // on the first button, and that caption is set here.
    CargarCategorias();
    CargarProductosCategoria(m_productos->mzCategorias()->Caption(0));
    if (cfg().cfgComandaSoloMostrador) {
        CargarMesasEspera();
    }
}

// Sizes the category pad for the number of categories and then writes the captions. Button i shows
// m_categorias.at(i), so the two must keep the same order.
void FrmPedido::CargarCategorias()
{
    MatrizBotones *mz = m_productos->mzCategorias();
    const int n = int(m_categorias.size());
    const PadsPedido::PadCategorias tamano = PadsPedido::TamanoCategorias(n);
    m_productos->altoCategorias(tamano.alto, tamano.filas);
    mz->setFilas(tamano.filas);
    mz->setNumeroElementos(n);
    mz->Distribuir();
    for (int i = 0; i < n; ++i) {
        mz->setCaption(i, m_categorias.at(i));
    }
}

void FrmPedido::CargarProductosCategoria(const QString &categoria)
{
    MatrizBotones *mz = m_productos->mzProductos();
    m_categoriaActual = categoria;
    // Kept as a member in the order of the buttons: button i stands for entry i. Both members
    // change even when the pad is then hidden.
    m_productosCategoria = PadsPedido::ProductosCategoria(categoria, ProductosVenta());
    // A category with nothing to sell is recognised by a first record with an empty code. The list
    // itself must therefore hold at least one record, as first() needs one.
    if (m_productosCategoria.first().CodigoAB.isEmpty()) {
        mz->hide();
        return;
    }
    const int n = int(m_productosCategoria.size());
    mz->setNumeroElementos(n);
    mz->Distribuir();
    mz->setEscalaImagen(0.9);
    for (int i = 0; i < n; ++i) {
        const FichaProducto &p = m_productosCategoria.at(i);
        // A product that is blocked or sold out keeps its button and its place on the pad, but
        // disabled.
        const bool disponible = !p.Bloquear && !PadsPedido::ProductoAgotado(p.CodigoAB);
        mz->setCaption(i, PadsPedido::CaptionProducto(p));
        mz->setEnabled(i, disponible);
        if (p.TieneImagen) {
            mz->setPicture(i, QPixmap::fromImage(p.Imagen));
        }
    }
    mz->show();
}

// Opens the code entry on the counter account: loads the product search, offers the pending
// counter accounts as buttons and leaves the fields empty for the next code.
void FrmPedido::CargarVistaCodigos()
{
    m_cuenta.mesaActual = ClaseCuenta::kMostrador;
    m_pctCuenta->lblMesa()->setText(ClaseCuenta::kMostrador);
    topMenu(3);
    mostrarVista(m_codigos);

    TextSearch *busqueda = m_codigos->txtNombreProducto();
    busqueda->CargarConsulta(DAO_Productos().getProductosFiltroRs());
    busqueda->NumeroResultados(20);
    busqueda->ColumnaFiltro(1);
    busqueda->ColumnaFiltro(3);
    busqueda->ColWidth(0, 900);
    // The name column takes what the others leave, counted at 15 units a pixel. A search box 600
    // pixels wide gives 9000 - 5000 = 4000; one of 400 gives 1000, which is raised to 1500. The
    // other three columns use 3400 of the 5000 held back.
    busqueda->ColWidth(1, std::max(1500, busqueda->width() * 15 - 5000));
    busqueda->ColWidth(2, 1500);
    busqueda->ColWidth(3, 1000);

    MatrizBotones *pad = m_codigos->mtzFacturasReversadas();
    const QList<LineaComanda> cuentas = m_daoComandas.getCuentasMostradorPendientes();
    const QString primero = cuentas.isEmpty() ? QString() : cuentas.first().idmesa;
    if (primero != QStringLiteral("0") && !primero.isEmpty()) {
        // Up to four accounts a row, each row a comfortable touch high.
        const int n = int(cuentas.size());
        const int columnas = std::min(n, 4);
        // The division rounds up to whole rows. Six accounts give 4 columns and (6 + 3) / 4 = 2
        // rows, so four touch heights; three accounts give 3 columns and one row. The test above
        // guarantees at least one account, so columnas is never 0.
        pad->setFixedHeight(((n + columnas - 1) / columnas) * 2 * ControlesPedido::kAltoTactil);
        pad->setNumeroElementos(n);
        pad->setColumnas(columnas);
        pad->setSeparador(0);
        pad->Distribuir();
        for (int i = 0; i < cuentas.size(); ++i) {
            pad->setCaption(i, QStringLiteral("Mostrador ") + cuentas.at(i).idmesa);
        }
        pad->show();
    } else {
        pad->hide();
    }
    m_codigos->txtCodigo()->clear();
    busqueda->Text(QString());
    m_codigos->txtCantidad()->clear();
    // The focus goes to the code field last, after the fields are cleared, so that typing can
    // start there at once.
    m_codigos->txtCodigo()->setFocus();
}

// Starts a counter sale through the menu option, not by loading the product view directly. The
// counter is set as the current table first, so it is already in place when the option runs.
void FrmPedido::ModoMostrador()
{
    m_cuenta.mesaActual = ClaseCuenta::kMostrador;
    m_pctCuenta->lblMesa()->setText(ClaseCuenta::kMostrador);
    OpcionTopMenu(QStringLiteral("Cargar Productos"));
}
