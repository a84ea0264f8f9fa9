// The order screen: building, loading, the account panel, the menu strip, which view the centre
// shows (each view fills its own widgets) and the roads to an account. The operations on the
// account are in FrmPedidoAcciones.cpp.
#include "FrmPedido.h"

#include "ControlesPedido.h"
#include "DialogosPedido.h"
#include "PanelCuenta.h"
#include "VistaCodigos.h"
#include "VistaMapaMesas.h"
#include "VistaProductos.h"

#include "ImagenesMenuPedido.h"

#include "ordertaking/CalculoTotalesCuenta.h"
#include "ordertaking/ConvertirPedido.h"
#include "ordertaking/GrabacionPedido.h"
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

#include <cmath>

namespace {

constexpr int kAnchoMenu = 2190; // twips: the menu strip at the right edge
// Milliseconds between two refreshes of the table map; timer1_Timer skips the beat while the map
// is not on view.
constexpr int kIntervaloMapa = 6000;

} // namespace

// A null dialogos gets a default DialogosPedido, so m_dialogos can be used without a check.
// ctlPosPago may stay null, and the code tests it before each use. The order of the three calls
// matters: conectar dereferences the widgets construir creates, and Load sets limits on them and
// starts the timer. The first view is chosen later, when the window is shown.
FrmPedido::FrmPedido(std::shared_ptr<DialogosPedido> dialogos, PanelPago *ctlPosPago,
                     QWidget *parent)
    : QWidget(parent),
      m_dialogos(dialogos ? std::move(dialogos) : std::make_shared<DialogosPedido>()),
      m_ctlPosPago(ctlPosPago)
{
    setObjectName(QStringLiteral("FrmPedido"));
    m_dialogos->setVentana(this);
    setWindowTitle(QStringLiteral("Registro de Ventas"));
    construir();
    conectar();
    Load();
}

FrmPedido::~FrmPedido() = default;

// ---- Building ------------------------------------------------------------------------------

void FrmPedido::construir()
{
    auto *h = new QHBoxLayout(this);
    h->setContentsMargins(4, 4, 4, 4);
    h->setSpacing(4);

    m_pctCuenta = new PanelCuenta(&m_grilla, this);
    h->addWidget(m_pctCuenta);

    m_centro = new QWidget(this);
    // The views share cell 0,0 of one grid, so each takes the whole centre and mostrarVista swaps
    // them by hiding and showing.
    auto *g = new QGridLayout(m_centro);
    g->setContentsMargins(0, 0, 0, 0);
    m_mapa = new VistaMapaMesas(m_centro);
    m_productos = new VistaProductos(m_centro);
    m_codigos = new VistaCodigos(m_centro);
    g->addWidget(m_mapa, 0, 0);
    g->addWidget(m_productos, 0, 0);
    g->addWidget(m_codigos, 0, 0);
    if (m_ctlPosPago) {
        // The payment panel is created by the caller; with m_centro as its parent, Qt deletes it
        // together with this screen.
        m_ctlPosPago->setParent(m_centro);
        m_ctlPosPago->setObjectName(QStringLiteral("ctlPosPago"));
        g->addWidget(m_ctlPosPago, 0, 0);
    }
    h->addWidget(m_centro, 1);

    m_pctMenuSuperior = new QFrame(this);
    m_pctMenuSuperior->setObjectName(QStringLiteral("pctMenuSuperior"));
    m_pctMenuSuperior->setFixedWidth(ControlesPedido::px(kAnchoMenu));
    auto *m = new QVBoxLayout(m_pctMenuSuperior);
    m->setContentsMargins(0, 0, 0, 0);
    m_optionMenuSuperior = new MatrizBotones(m_pctMenuSuperior);
    m_optionMenuSuperior->setObjectName(QStringLiteral("OptionMenuSuperior"));
    m_optionMenuSuperior->setFontSize(11);
    m->addWidget(m_optionMenuSuperior);
    h->addWidget(m_pctMenuSuperior);

    // The banner stays out of the layout so that it can float over the other widgets; resizeEvent
    // gives it its place.
    m_cltAviso = new CltAviso(this);
    m_cltAviso->setObjectName(QStringLiteral("CltAviso"));
    m_cltAviso->hide();

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(kIntervaloMapa);

    // The casts give the braced list a single element type, which the loop needs to deduce it. The
    // views start hidden until mostrarVista picks one.
    for (QWidget *v : {static_cast<QWidget *>(m_mapa), static_cast<QWidget *>(m_productos),
                       static_cast<QWidget *>(m_codigos)}) {
        v->hide();
    }
    if (m_ctlPosPago) {
        m_ctlPosPago->hide();
    }
}

void FrmPedido::conectar()
{
    connect(m_timer1, &QTimer::timeout, this, &FrmPedido::timer1_Timer);
    connect(m_cltAviso, &CltAviso::TimeOut, m_cltAviso, &QWidget::hide);
    connect(m_mapa, &VistaMapaMesas::mesaPulsada, this, &FrmPedido::cmdMesa_Click);
    connect(m_mapa, &VistaMapaMesas::mesaClicDerecho, this, &FrmPedido::cmdMesa_MouseUp);
    connect(m_mapa, &VistaMapaMesas::zonaPulsada, this, &FrmPedido::cmdZona_Click);
    connect(m_mapa, &VistaMapaMesas::filaMostradorPulsada, this, &FrmPedido::msgMostrador_Click);
    connect(m_mapa, &VistaMapaMesas::filaDomicilioPulsada, this,
            &FrmPedido::msgListaDomicilios_Click);
    connect(m_mapa, &VistaMapaMesas::mapaRedimensionado, this, &FrmPedido::redistribuirMapa);
    // Entering the delivery tab shows the deliveries as they are now.
    connect(m_mapa, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 1) {
            CargarListaDomicilios();
        }
    });
    connect(m_mapa->BtnSalidaDomicilio(), &QPushButton::clicked, this,
            &FrmPedido::BtnSalidaDomicilio_Click);
    connect(m_mapa->TextDetalleDomicilio(), &QLineEdit::returnPressed, this,
            &FrmPedido::TextDetalleDomicilio_Enter);
    // The filter lets this screen's eventFilter see the box's events before the box handles them.
    m_mapa->TextDetalleDomicilio()->installEventFilter(this);

    // In this screen ClickRight is the signal that chooses a button, while MouseUp opens the
    // preferences editor for it. Both identify the category by the caption painted on the button.
    connect(m_productos->mzCategorias(), &MatrizBotones::ClickRight, this,
            [this](int i) { CargarProductosCategoria(m_productos->mzCategorias()->Caption(i)); });
    connect(m_productos->mzCategorias(), &MatrizBotones::MouseUp, this, [this](int i) {
        m_dialogos->editarPreferencias(QString(), m_productos->mzCategorias()->Caption(i));
    });
    connect(m_productos->mzCategorias(), &MatrizBotones::KeyDown, this,
            [this](int &codigo) { mzCategorias_KeyDown(codigo); });
    connect(m_productos->mzProductos(), &MatrizBotones::ClickRight, this, [this](int i) {
        // The index is a position in m_productosCategoria, the list last given to the pad. The
        // range check drops a button that has no product behind it.
        if (i >= 0 && i < m_productosCategoria.size()) {
            AgregarProducto(m_productosCategoria.at(i));
        }
    });
    // The product pad's keys answer the same shortcuts.
    connect(m_productos->mzProductos(), &MatrizBotones::KeyDown, this,
            [this](int &codigo) { AtajoTeclado(codigo); });
    connect(m_productos->mzProductos(), &MatrizBotones::MouseUp, this, [this](int i) {
        m_dialogos->editarPreferencias(m_productos->mzProductos()->Caption(i), m_categoriaActual);
    });

    connect(m_optionMenuSuperior, &MatrizBotones::ClickRight, this,
            [this](int i) { OpcionTopMenu(m_optionMenuSuperior->Caption(i)); });
    connect(m_pctCuenta->msgPedido(), &QTableView::doubleClicked, this,
            &FrmPedido::msgPedido_DblClick);
    // The view counts its lines from 0 and the grid keeps row 0 apart from the lines, so view row
    // 0 is grid row 1.
    connect(m_pctCuenta->msgPedido(), &QTableView::clicked, this,
            [this](const QModelIndex &i) { msgPedido_Click(i.row() + 1, i.column()); });
    m_pctCuenta->TxtOp()->installEventFilter(this);
    connect(m_pctCuenta->cmdDetallePedido(), &QPushButton::clicked, this,
            &FrmPedido::cmdDetallePedido_Click);
    connect(m_pctCuenta->cmdAsignarCliente(), &QPushButton::clicked, this,
            &FrmPedido::AsignarCliente);
    connect(m_pctCuenta->cmdAsignaRecomendador(), &QPushButton::clicked, this,
            &FrmPedido::AsignarRecomendador);
    if (m_ctlPosPago) {
        connect(m_ctlPosPago, &PanelPago::Finalizar, this, &FrmPedido::ctlPosPago_Finalizar);
        connect(m_ctlPosPago, &PanelPago::CambioPropina, this,
                &FrmPedido::ctlPosPago_CambioPropina);
    }
    conectarCodigos();
}

// Wires the codes view as a loop for the keyboard or a scanner. A code followed by Enter adds its
// product and leaves the focus in the code box. A product found by name moves the focus to the
// quantity, and Enter there applies it and goes back to the code box.
void FrmPedido::conectarCodigos()
{
    connect(m_codigos->mtzFacturasReversadas(), &MatrizBotones::ClickRight, this,
            &FrmPedido::mtzFacturasReversadas_ClickRight);
    QLineEdit *codigo = m_codigos->txtCodigo();
    codigo->installEventFilter(this);
    connect(codigo, &QLineEdit::textEdited, this,
            [this] { m_codigos->lblCodigoNoAsignado()->hide(); });
    connect(codigo, &QLineEdit::returnPressed, this, [this, codigo] {
        m_codigos->lblCodigoNoAsignado()->hide();
        const QString texto = codigo->text();
        if (!texto.isEmpty()) {
            const FichaProducto p = DAO_Productos().getCodigoPorBarras(texto);
            // A record with an empty CodigoAB means that no product has that code; the label stays
            // up until the next edit or Enter in the box.
            if (!p.CodigoAB.isEmpty()) {
                AgregarProducto(p);
            } else {
                m_codigos->lblCodigoNoAsignado()->show();
            }
        }
        // The box is emptied and focused again whether or not the code was found, so the next scan
        // does not join the previous text.
        codigo->clear();
        codigo->setFocus();
    });
    connect(m_codigos->txtNombreProducto(), &TextSearch::SelectOption, this,
            [this](QStringList &valores) {
                // The search hands over the product code at position 0 and the text to show at
                // position 1. value() gives an empty string for a missing position, where at()
                // would stop the program in a debug build.
                m_codigos->txtNombreProducto()->Text(valores.value(1) + QStringLiteral("  "));
                AgregarProducto(DAO_Productos().getProducto(valores.value(0)));
                m_codigos->txtCantidad()->setText(QStringLiteral("1"));
                m_codigos->txtCantidad()->setFocus();
            });
    connect(m_codigos->txtCantidad(), &QLineEdit::returnPressed, this, [this] {
        const std::optional<double> cantidad =
            TextoNumerico::aNumero(m_codigos->txtCantidad()->text());
        // The quantity goes to the last line of the grid. Row 0 is not a line, so with Filas() at
        // 4 the lines are 1 to 3 and row 3 is changed; Filas() at 1 means there is no line. A text
        // that is not a number changes nothing, but the boxes are still emptied.
        if (cantidad && m_grilla.Filas() > 1) {
            CambiarCantidadProducto(*cantidad, m_grilla.Filas() - 1);
        }
        m_codigos->txtCodigo()->clear();
        m_codigos->txtNombreProducto()->Text(QString());
        m_codigos->txtCantidad()->clear();
        m_codigos->txtCodigo()->setFocus();
    });
}

// ---- Load, activation, unload --------------------------------------------------------------

bool FrmPedido::industrial() const
{
    return cfg().cfgModoFuncionamiento == 4;
}

// Prepares what does not depend on the window being visible: the pads' limits, the width of the
// account panel, the starting mode, the categories and the means of payment. Called by the
// constructor, after construir.
void FrmPedido::Load()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    const Configuracion &c = cfg();
    m_productos->mzCategorias()->setLimiteColumnas(c.cfgLimiteColumnasCategoria);
    m_productos->mzCategorias()->setLimiteFilas(c.cfgLimiteFilasCategoria);
    m_productos->mzProductos()->setLimiteColumnas(c.cfgLimiteColumnasProductos);
    m_productos->mzProductos()->setLimiteFilas(c.cfgLimiteFilasProductos);
    if (industrial()) {
        const QScreen *s = screen();
        // Widths are kept in twips, 15 to a pixel. A screen 1920 pixels wide gives 28800, and the
        // account panel takes half, 14400. Without a screen the 15360 stands for 1024 pixels.
        const int anchoPantalla = s ? s->geometry().width() * 15 : 15360;
        m_anchoCuenta = int(std::lround(anchoPantalla / 2.0));
        m_modoPantalla = 3;
    } else {
        m_anchoCuenta = 5000;
        m_modoPantalla = 1;
        // Kept in memory, so that CargarCategorias can paint the pad each time the products are
        // shown without reading them again.
        m_categorias = DAO_Productos().getCategorias(QString());
    }
    // While this is false, the next showEvent runs Activate in full.
    m_pantallaActivada = false;
    if (m_ctlPosPago) {
        m_ctlPosPago->cargaMediosPago();
    }
    m_timer1->start();
}

// Picks the first view, once: m_pantallaActivada makes later shows return at the top, so hiding
// and showing the window does not wipe an order in progress.
void FrmPedido::Activate()
{
    if (m_pantallaActivada) {
        return;
    }
    ConfigurarGrillaPedido();
    // The order of the tests sets the priority: a station with both cfgComandaCodigos and
    // cfgComandaSoloMostrador on starts with the codes view.
    if (industrial() || cfg().cfgComandaCodigos) {
        m_modoPantalla = 3;
    } else if (cfg().cfgComandaSoloMostrador) {
        ModoMostrador();
    } else {
        m_modoPantalla = 1;
    }
    m_pantallaActivada = true;
    // Comes after the mode is settled, because DistribuirPantalla chooses the view from
    // m_modoPantalla.
    DistribuirPantalla();
}

void FrmPedido::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Activate();
}

void FrmPedido::closeEvent(QCloseEvent *event)
{
    // On a terminal the screen stays loaded for the next waiter; whoever opened it logs the
    // user out and shows the login screen again (Unload).
    QWidget::closeEvent(event);
    emit Unload();
}

void FrmPedido::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Half the window's width, centred at the top: in a window 1200 pixels wide the banner starts
    // at 300 and is 600 wide.
    m_cltAviso->setGeometry(width() / 4, 0, width() / 2, CltAviso::kAlto);
}

// ---- The account panel ---------------------------------------------------------------------

void FrmPedido::ConfigurarGrillaPedido()
{
    m_pctCuenta->lblMesa()->clear();
    m_pctCuenta->lblMesero()->setText(QStringLiteral("Mesero"));
    // The list goes back to one blank entry and not to none: cmdMesa_Click calls first() on it,
    // which needs an element.
    m_lineasTraslado = {LineaComanda{}};
    m_cuenta.porcentajeDescuento = 0;
    m_cuenta.valorDescuento = Dinero();
    // The side dishes belong to the new lines of the grid, which go with it.
    m_cuenta.acompanamientos.clear();
    m_grilla.Limpiar();
    m_pctCuenta->configurarAnchos(m_anchoCuenta, industrial());
    verDetalle(false);
    m_pctCuenta->pintarFondoGrilla(Qt::white);
    m_pctCuenta->mostrarRecomendador(QString(), QString());
    m_pctCuenta->mostrarTotales({});
    m_pctCuenta->pctDatosRecomendado()->setVisible(cfg().cfgAsignaRecomendador);
    m_pctCuenta->cmdAsignaRecomendador()->show();
    m_pctCuenta->cmdAsignarCliente()->show();
}

// Recalculates the account from the grid and copies the results into m_cuenta and the panel. Each
// change of the lines must end here, or the menu, which looks at valorCuenta, would work with an
// old amount. An empty propinaFijada leaves the tip to the calculation; a value fixes it, as when
// the payment panel changes it.
void FrmPedido::CalculoTotalesCuenta(std::optional<Dinero> propinaFijada)
{
    // The leading :: is needed: without it the name would resolve to this same method instead of
    // the free function.
    const TotalesCuenta t = ::CalculoTotalesCuenta(m_grilla, m_cuenta, propinaFijada);
    m_grilla.OrdenarPorFila();
    m_cuenta.valorCuenta = t.valorCuenta;
    m_cuenta.valorPropina = t.valorPropina;
    m_cuenta.valorDescuento = t.valorDescuento;
    m_cuenta.descuentoProductos = t.descuentoProductos;
    // A grid without lines shows no totals: an empty order has none.
    m_pctCuenta->mostrarTotales(t.filas);
}

// Adds one product as a new grid line and completes it: first a side dish for each of its groups,
// then the preferences note if the station asks for it by itself, and at the end the coupons and
// totals. A product priced at zero is refused before the grid is touched.
void FrmPedido::AgregarProducto(const FichaProducto &producto)
{
    if (producto.PrecioUnidad == 0) {
        ModuleMsg::MensajeError(QStringLiteral("El valor del producto %1 es cero, revise")
                                    .arg(producto.NombreProducto));
        m_codigos->txtNombreProducto()->setFocus();
        return;
    }
    const int fila = m_grilla.AgregarProducto(producto);
    // This is the line's own number, stored in its Fila column, and not its position in the grid.
    // Side dishes are tied to it, so msgPedido_DblClick can still find them after other lines have
    // been removed and positions have shifted.
    const QString numeroFila = m_grilla.Texto(fila, QStringLiteral("Fila"));

    // A list whose first entry is empty counts as no groups; splitting an empty text gives exactly
    // that shape.
    if (!producto.GruposAcompanamiento.isEmpty() &&
        !producto.GruposAcompanamiento.first().isEmpty()) {
        for (const QString &grupo : producto.GruposAcompanamiento) {
            const DialogosPedido::Acompanamiento a =
                m_dialogos->elegirAcompanamiento(grupo, producto.CodigoAB);
            // A code of zero or less means nothing was chosen for this group. The loop goes on, so
            // the remaining groups are still asked.
            if (a.codigo <= 0) {
                continue;
            }
            clsAcompanamientos ac;
            ac.CodigoProducto = producto.CodigoAB.toInt();
            ac.CodigoAcompanamiento = a.codigo;
            ac.cantidad = a.cantidad;
            ac.fila = qint16(numeroFila.toInt());
            m_cuenta.acompanamientos.append(ac);
            m_grilla.AgregarDetalle(fila, a.nombre);
        }
    }
    // The setting is tested first, so with it off the preferences are not looked up at all.
    if (cfg().cfgPreferenciasAutomaticas &&
        DAO_PreferenciasX().TienePreferencias(producto.Categoria, producto.NombreProducto)) {
        const QString detalle =
            m_dialogos->componerDetalle(producto.NombreProducto, producto.Categoria);
        if (!detalle.isEmpty()) {
            m_grilla.AgregarDetalle(fila, detalle);
        }
    }
    // Refreshed before the totals because the calculation receives m_cuenta, coupons included.
    m_cuenta.cuponesGroupon = m_grilla.CuponesGroupon();
    CalculoTotalesCuenta(std::nullopt);
    m_pctCuenta->msgPedido()->scrollToBottom();
}

void FrmPedido::CambiarCantidadProducto(double cantidad, int fila)
{
    m_grilla.CambiarCantidadProducto(cantidad, fila);
    CalculoTotalesCuenta(std::nullopt);
}

// Loads the account named in m_cuenta.mesaActual, which the caller must have set. An account
// without stored lines is a new one and goes straight to the products; otherwise its lines,
// customer and totals fill the panel.
void FrmPedido::CargarPedidoMesa()
{
    // One grid row per stored line, even when bills group equal products.
    qint32 factura = 0;
    const CuentaFactura cuenta = m_daoComandas.getCuenta(factura, m_cuenta.mesaActual, 0, false);

    m_pctCuenta->cmdAsignarCliente()->show();
    m_cuenta.valorCuenta = Dinero();
    m_cuenta.valorPropina = Dinero();
    m_cuentaNueva = cuenta.lineas.isEmpty();
    // Remembers the lines as they were read; a later move of the whole account hands them to
    // TransladarMesa.
    m_cuenta.lineasCargadas = GrabacionPedido::lineasCargadas(cuenta);
    if (m_cuentaNueva) {
        OpcionTopMenu(QStringLiteral("Cargar Productos"));
    } else {
        // The customer written on the account: its regime brings the withholding.
        m_cuenta.terceroCuenta = cuenta.tercero;
        m_cuenta.idTercero = cuenta.tercero.idTercero;
        // Needed here as well as in ConfigurarGrillaPedido: the delivery and counter lists call
        // this method directly, and without it the new lines would be added below those of the
        // account shown before.
        m_grilla.Limpiar();
        m_pctCuenta->lblMesero()->setText(cuenta.mesero);
        // The list prices of the lines come from the products on sale in memory; a product no
        // longer on sale is read once from the catalogue.
        QHash<QString, const FichaProducto *> enVenta;
        // The hash keeps addresses and not copies, so the list ProductosVenta() returns has to
        // stay alive and unchanged until the loop over the account's lines ends.
        for (const FichaProducto &p : ProductosVenta()) {
            enVenta.insert(p.CodigoAB, &p);
        }
        QHash<QString, FichaProducto> leidos;
        for (const LineaComanda &l : cuenta.lineas) {
            const QString codigo = QString::number(l.CodigoAB);
            const FichaProducto *producto = enVenta.value(codigo);
            if (!producto) {
                if (!leidos.contains(codigo)) {
                    leidos.insert(codigo, DAO_Productos().getProducto(codigo));
                }
                // The address points inside leidos, where a later insertion may move the entries.
                // It is used at once, before the next line can insert another product.
                producto = &leidos[codigo];
            }
            m_grilla.AgregarLineaCuenta(l, *producto);
        }
        m_cuenta.cuponesGroupon = m_grilla.CuponesGroupon();
        CalculoTotalesCuenta(std::nullopt);
        mostrarCliente(cuenta);
        // After the totals, because topMenu looks at valorCuenta to decide on the waiter and the
        // options.
        topMenu(1);
    }
    m_pctCuenta->lblMesa()->setText(Utilidades::EtiquetaNombreMesa(m_cuenta.mesaActual));
}

// Sends the customer to the place that fits the account: a delivery fills the labels of the map's
// delivery tab, any other account fills the account panel. A customer without a name empties the
// panel and leaves the assign button on view.
void FrmPedido::mostrarCliente(const CuentaFactura &cuenta)
{
    if (cuenta.tercero.Nombre.isEmpty()) {
        m_pctCuenta->mostrarCliente({}, {}, {});
        return;
    }
    const FichaTercero &t = cuenta.tercero;
    if (cuenta.tipoCuenta == ClaseCuenta::Tipo::Domicilio) {
        m_mapa->LabelNombreClienteDomicilio()->setText(t.Nombre);
        m_mapa->LabelDireccionClienteDomicilio()->setText(t.Direccion);
        m_mapa->LabelTelefonoClienteDomicilio()->setText(t.Telefono1);
        m_mapa->TextDetalleDomicilio()->setText(cuenta.datosDomicilio);
    } else {
        m_pctCuenta->mostrarCliente(t.Nombre, t.Telefono1, t.Direccion);
        // The account already has a customer, so the button to assign one goes; CargarPedidoMesa
        // shows it again for the next account.
        m_pctCuenta->cmdAsignarCliente()->hide();
    }
}

QList<clsComandas> FrmPedido::ConvertirPedido(qint32 idEmpleado) const
{
    return ::ConvertirPedido(m_grilla, m_cuenta.mesaActual, idEmpleado);
}

// ---- Menu strip ----------------------------------------------------------------------------

void FrmPedido::topMenu(int vista)
{
    QString meseroMesa;
    // The table's waiter is looked up just when there is an account with an amount outside views 2
    // and 3; in the other cases the name stays empty and the query is saved.
    if (vista != 2 && vista != 3 && !m_cuenta.mesaActual.isEmpty() &&
        m_cuenta.valorCuenta > Dinero()) {
        meseroMesa = m_daoComandas.getMeseroMesaPendiente(m_cuenta.mesaActual);
    }
    const QStringList opciones = MenuPedido::Opciones(
        vista, m_cuenta.mesaActual, m_cuenta.valorCuenta, meseroMesa, UsuarioActual());
    const int n = int(opciones.size());
    m_optionMenuSuperior->setNumeroElementos(n);
    m_optionMenuSuperior->setColumnas(1);
    // Many options leave short buttons: the picture goes left of the caption.
    m_optionMenuSuperior->Distribuir(1, n > 11 ? 1 : 7);
    // With 12 options the pictures are 28 pixels a side; with 11 or fewer they are 40.
    const int lado = n > 11 ? 28 : 40;
    for (int i = 0; i < n; ++i) {
        m_optionMenuSuperior->setCaption(i, opciones.at(i));
        m_optionMenuSuperior->setPicture(i, ImagenesMenuPedido::imagen(opciones.at(i), lado));
    }
    // The pivot button stands over button 0 and shows its picture.
    m_optionMenuSuperior->setPicture(n, ImagenesMenuPedido::imagen(opciones.value(0), lado));
}

void FrmPedido::noDisponible(const QString &caption)
{
    ModuleMsg::NoDisponible(caption);
}

// ---- Views ---------------------------------------------------------------------------------

void FrmPedido::mostrarVista(QWidget *vista)
{
    // A view asked for is a view to see: the account's detail gives it its place back.
    if (m_centro->isHidden()) {
        verDetalle(false);
    }
    QList<QWidget *> vistas{m_mapa, m_productos, m_codigos};
    if (m_ctlPosPago) {
        vistas << m_ctlPosPago;
    }
    // The others are hidden before the chosen one is shown, since two visible views would overlap
    // in the same grid cell.
    for (QWidget *v : vistas) {
        if (v != vista) {
            v->hide();
        }
    }
    vista->show();
}

// Tells whether this station's home is the table map: not so when it works by codes, is industrial
// or serves just the counter. Reinicio uses it to choose where to return.
bool FrmPedido::vuelveAlMapa() const
{
    return !(cfg().cfgComandaCodigos || industrial()) && !cfg().cfgComandaSoloMostrador;
}

// Ends the current account and takes the screen back to its home view. Callers must finish with
// mesaActual, lineasCargadas and m_lineasTraslado first, since they are all cleared here. A caller
// that already holds the pending rows can pass them in to save a read.
void FrmPedido::Reinicio(const std::optional<Recordset> &pendientes)
{
    // The account is emptied before any view is loaded, because loading one calls topMenu, which
    // would otherwise offer the options of the account that has ended.
    m_cuenta.mesaActual.clear();
    m_cuenta.lineasCargadas.clear();
    m_cuenta.idTercero = 0;
    // The customer's record and the recommender belong to the account that ends: the next
    // account's withholding and payment never inherit them.
    m_cuenta.terceroCuenta = FichaTercero{};
    m_cuenta.idRecomendado = 0;
    m_cuenta.valorCuenta = Dinero();
    m_cuenta.valorPropina = Dinero();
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
    // Row 0 is not a line, so 0 leaves the note editor tied to none.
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

// Shows the view that belongs to m_modoPantalla: 1 the map, 2 the products, 3 the codes. Modes 4
// and 5, in which a transfer waits for its destination, match no case and leave the centre as it
// is.
void FrmPedido::DistribuirPantalla()
{
    m_pctCuenta->configurarAnchos(m_anchoCuenta, industrial());
    m_pctCuenta->pctDatosRecomendado()->setVisible(cfg().cfgAsignaRecomendador);
    if (!cfg().cfgComandaCodigos) {
        // The map's buttons have to exist before CargarVistaMapaMesas paints them. A station that
        // works by codes skips the work.
        m_mapa->cargarMapa();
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
    m_mapa->redistribuir();
    CargarMesasZona(m_indiceZonaActual);
}

void FrmPedido::CargarVistaMapaMesas(int zona)
{
    CargarVistaMapaMesas(zona, m_daoComandas.leerPendientes());
}

// Paints the tables and the counter list from the rows received, so that both show the same
// moment. Reinicio passes the same rows to the delivery list too.
void FrmPedido::CargarVistaMapaMesas(int zona, const Recordset &pendientes)
{
    topMenu(1);
    const QList<clsMesa> cuentas = CuentasAbiertas::mesasPendientesDe(pendientes, false);
    if (cfg().cfgComandaMesaVariable) {
        // With variable tables the map is built again at each load, and this has to come before
        // the painting, which works on its buttons.
        m_mapa->cargarMapa();
    }
    m_mapa->pintarMesas(cuentas, true, UsuarioActual(), cfg().cfgRegistroDeComandasAbierto);
    m_indiceZonaActual = zona;
    CargarMesasZona(zona);
    mostrarVista(m_mapa);
    m_mapa->mostrarMostrador(CuentasAbiertas::mostradorPendienteDe(pendientes));
}

void FrmPedido::CargarMesasZona(int zona)
{
    // With variable tables there is no zone to switch to, and the call does nothing.
    if (cfg().cfgComandaMesaVariable) {
        return;
    }
    m_mapa->mostrarZona(zona);
}

void FrmPedido::RefrescarEstadoMesas()
{
    // A counter account left pending away from this map (a counter invoice reversed, a sale left
    // on another station) is listed as soon as it exists, not at the next load of the map: the
    // table colours and the counter list come from one read of the pending rows.
    const Recordset pendientes = m_daoComandas.leerPendientes();
    m_mapa->pintarMesas(CuentasAbiertas::mesasPendientesDe(pendientes, false), false,
                        UsuarioActual(), cfg().cfgRegistroDeComandasAbierto);
    m_mapa->mostrarMostrador(CuentasAbiertas::mostradorPendienteDe(pendientes));
}

void FrmPedido::timer1_Timer()
{
    // Three cases skip the beat: a refresh still running, in case the event loop turns inside it
    // and the timer fires again; a map that is not visible; and a mode other than 1, so the map is
    // left alone while a transfer waits for its table.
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

void FrmPedido::CargarListaDomicilios(const Recordset &pendientes)
{
    m_mapa->mostrarDomicilios(CuentasAbiertas::domiciliosPendientesDe(pendientes));
}

// The categories are painted first because the products shown at the start are those of the pad's
// button 0, found by its caption.
void FrmPedido::CargarVistaProductos()
{
    topMenu(2);
    mostrarVista(m_productos);
    CargarCategorias();
    CargarProductosCategoria(m_productos->mzCategorias()->Caption(0));
    if (cfg().cfgComandaSoloMostrador) {
        CargarMesasEspera();
    }
}

void FrmPedido::CargarCategorias()
{
    m_productos->mostrarCategorias(m_categorias);
}

// The list and the pad change together here. A tap on the pad is resolved by its index in
// m_productosCategoria, so changing one without the other would add the wrong product.
void FrmPedido::CargarProductosCategoria(const QString &categoria)
{
    m_categoriaActual = categoria;
    m_productosCategoria = PadsPedido::ProductosCategoria(categoria, ProductosVenta());
    m_productos->mostrarProductos(m_productosCategoria);
}

void FrmPedido::CargarVistaCodigos()
{
    // Set before topMenu, which builds the options from the account's name.
    m_cuenta.mesaActual = ClaseCuenta::kMostrador;
    m_pctCuenta->lblMesa()->setText(ClaseCuenta::kMostrador);
    topMenu(3);
    mostrarVista(m_codigos);
    m_codigos->preparar(DAO_Productos().getProductosFiltroRs(),
                        m_daoComandas.getCuentasMostradorPendientes());
}

// Starts a counter sale without going through the map: the account takes the general counter name
// and the menu option opens the products.
void FrmPedido::ModoMostrador()
{
    m_cuenta.mesaActual = ClaseCuenta::kMostrador;
    m_pctCuenta->lblMesa()->setText(ClaseCuenta::kMostrador);
    OpcionTopMenu(QStringLiteral("Cargar Productos"));
}

// ---- Choosing an account -------------------------------------------------------------------

std::optional<QString> FrmPedido::pedirNombreMesa()
{
    // Cancelling and leaving the name blank both give nullopt, so callers have one case to check.
    // The name comes back trimmed: "  Patio 2 " becomes "Patio 2".
    const std::optional<QString> nombre =
        ModuleMsg::PedirTexto(QStringLiteral("Nombre de la mesa"), cfg().cfgNombreEstablecimiento);
    if (!nombre || nombre->trimmed().isEmpty()) {
        return std::nullopt;
    }
    return nombre->trimmed();
}

// The caption is the table's name. A button without one asks the operator for a name when tables
// are variable; otherwise, as with an index that has no button, the result is nullopt and the
// caller does nothing.
std::optional<QString> FrmPedido::mesaDeBoton(int indice)
{
    QPushButton *b = m_mapa->cmdMesa().elemento(indice);
    if (!b) {
        return std::nullopt;
    }
    if (!b->text().isEmpty()) {
        return b->text();
    }
    if (cfg().cfgComandaMesaVariable) {
        return pedirNombreMesa();
    }
    return std::nullopt;
}

// The order matters: CargarPedidoMesa reads the account named in mesaActual, and the panel is
// blanked before it so that the discount, side dishes and lines of the previous account do not
// stay with the new one.
void FrmPedido::abrirMesa(int indice, const QString &mesa)
{
    m_cuenta.mesaActual = mesa;
    m_indiceMesaActual = indice;
    ConfigurarGrillaPedido();
    CargarPedidoMesa();
}

// One tap has three meanings by mode. In 4 it moves the whole account to this table, in 5 it moves
// the lines picked, and in the rest it just opens the table. After a successful move the
// destination is opened, so the operator sees the result.
void FrmPedido::cmdMesa_Click(int indice)
{
    const std::optional<QString> mesa = mesaDeBoton(indice);
    if (!mesa) {
        return;
    }
    if (m_modoPantalla == 4) {
        // Refused (the operator was told why), the screen no longer shows the account: it starts
        // over on the map instead of opening the destination as if it had moved.
        const bool movida =
            m_cuenta.mesaActual.isEmpty() || *mesa == m_cuenta.mesaActual ||
            m_daoComandas.TransladarMesa(m_cuenta.mesaActual, *mesa, m_cuenta.lineasCargadas);
        // After the move, because Reinicio clears the table and the lines that TransladarMesa
        // needs. The destination survives in the local mesa.
        Reinicio();
        if (!movida) {
            return;
        }
    } else if (m_modoPantalla == 5 && m_lineasTraslado.first().id > 0) {
        // Before Reinicio, which empties m_lineasTraslado through ConfigurarGrillaPedido.
        trasladarProductos(*mesa);
        Reinicio();
    }
    abrirMesa(indice, *mesa);
}

// Moves the picked lines one by one, each with its own quantity. An entry without a stored id is
// passed over, such as the blank one that stands for no selection.
void FrmPedido::trasladarProductos(const QString &destino)
{
    for (const LineaComanda &l : std::as_const(m_lineasTraslado)) {
        if (l.id <= 0) {
            continue;
        }
        double cantidad = 1;
        // A line of exactly one unit moves without a question. For a line of 3 the operator is
        // asked: 0 and 4 are refused and asked again, 2 moves two units.
        if (l.cantidad != 1) {
            std::optional<double> respuesta;
            for (;;) {
                respuesta = ModuleMsg::PedirNumero(QStringLiteral("Cantidad a trasladar ") +
                                                       l.NombreProducto,
                                                   QStringLiteral("Traslado de producto"), 1, 0, 0);
                // Nothing moves unless a number of units the line holds was given.
                if (!respuesta || (*respuesta > 0 && *respuesta <= l.cantidad)) {
                    break;
                }
                ModuleMsg::MensajeError(QStringLiteral("La cantidad trasladada de ") +
                                        l.NombreProducto + QStringLiteral(" no es consistente"));
            }
            // Cancelling skips this line alone; the rest of the picked lines are still handled.
            if (!respuesta) {
                continue;
            }
            cantidad = *respuesta;
        }
        m_daoComandas.TrasladarProducto(l.id, destino, cantidad);
    }
}

void FrmPedido::cmdMesa_MouseUp(int indice)
{
    // While a transfer waits for its destination, a finger held on a table (or the right button)
    // chooses it as a tap does: the lines picked go there, never the whole account instead.
    if (m_modoPantalla == 4 || m_modoPantalla == 5) {
        cmdMesa_Click(indice);
        return;
    }
    // Outside a transfer this moves the account on screen to the table held, so it needs an
    // account with an amount above zero.
    if (m_cuenta.valorCuenta <= Dinero() || m_cuenta.mesaActual.isEmpty()) {
        return;
    }
    const std::optional<QString> mesa = mesaDeBoton(indice);
    if (!mesa) {
        return;
    }
    const bool movida =
        *mesa == m_cuenta.mesaActual ||
        m_daoComandas.TransladarMesa(m_cuenta.mesaActual, *mesa, m_cuenta.lineasCargadas);
    Reinicio();
    // When the move is refused the screen stays on its home view, and the destination is not
    // opened as if it held the account.
    if (movida) {
        abrirMesa(indice, *mesa);
    }
}

// With variable tables a zone is where a new table is opened: a name is asked for and the products
// are shown at once. Cancelling leaves the account and the zone as they were. With fixed tables it
// just changes the zone shown.
void FrmPedido::cmdZona_Click(int indice)
{
    if (cfg().cfgComandaMesaVariable) {
        const std::optional<QString> mesa = pedirNombreMesa();
        if (!mesa) {
            return;
        }
        m_cuenta.mesaActual = *mesa;
        // A new account has no stored lines; those of the account loaded before must not pass for
        // its own.
        m_cuenta.lineasCargadas.clear();
        m_cuentaNueva = true;
        m_pctCuenta->lblMesa()->setText(Utilidades::EtiquetaNombreMesa(m_cuenta.mesaActual));
        OpcionTopMenu(QStringLiteral("Cargar Productos"));
    }
    CargarMesasZona(indice);
    // Remembered so that redistribuirMapa and Reinicio return to the same zone.
    m_indiceZonaActual = indice;
}

void FrmPedido::msgListaDomicilios_Click(int fila)
{
    QTableWidget *g = m_mapa->msgListaDomicilios();
    // fila counts from 1 and the table widget from 0, so fila 3 reads row 2. The test also covers
    // a row whose cell was not filled, for which item() returns null.
    if (fila < 1 || fila > g->rowCount() || !g->item(fila - 1, 0)) {
        return;
    }
    const std::optional<double> numero = TextoNumerico::aNumero(g->item(fila - 1, 0)->text());
    if (!numero) {
        return;
    }
    // The list shows a bare number; cuentaDomicilio turns it into the account name under which
    // CargarPedidoMesa looks for the lines.
    m_cuenta.mesaActual = ClaseCuenta::cuentaDomicilio(qint64(*numero));
    CargarPedidoMesa();
}

void FrmPedido::msgMostrador_Click(int fila)
{
    QTableWidget *g = m_mapa->msgMostrador();
    if (fila < 1 || fila > g->rowCount() || !g->item(fila - 1, 1)) {
        return;
    }
    // Column 1 holds the account number in this list, where the delivery list has it in column 0.
    g->setCurrentCell(fila - 1, 1);
    const std::optional<double> numero = TextoNumerico::aNumero(g->item(fila - 1, 1)->text());
    if (!numero) {
        return;
    }
    m_cuenta.mesaActual = ClaseCuenta::cuentaMostrador(qint64(*numero));
    CargarPedidoMesa();
}

void FrmPedido::mtzFacturasReversadas_ClickRight(int indice)
{
    const QString caption = m_codigos->mtzFacturasReversadas()->Caption(indice);
    const QString prefijo = QStringLiteral("Mostrador ");
    // The pad's caption is the source of the number: "Mostrador 12" opens counter account 12. A
    // caption with another start, or with no whole number after the prefix, is ignored.
    if (!caption.startsWith(prefijo)) {
        return;
    }
    bool ok = false;
    const int numero = caption.mid(prefijo.size()).trimmed().toInt(&ok);
    if (!ok) {
        return;
    }
    m_cuenta.mesaActual = ClaseCuenta::cuentaMostrador(numero);
    CargarPedidoMesa();
}

// The screen starts over in the same way whether the account was paid or not.
void FrmPedido::ctlPosPago_Finalizar(bool pagada)
{
    Q_UNUSED(pagada);
    Reinicio();
}

void FrmPedido::ctlPosPago_CambioPropina(Dinero propina)
{
    CalculoTotalesCuenta(propina);
}

// Takes a line out of the order with a double tap, in the products view alone. Fewer than 2 grid
// rows means there are no lines.
void FrmPedido::msgPedido_DblClick()
{
    if (m_modoPantalla != 2 || m_grilla.Filas() < 2) {
        return;
    }
    const QModelIndex actual = m_pctCuenta->msgPedido()->currentIndex();
    if (!actual.isValid()) {
        return;
    }
    const int fila = actual.row() + 1;
    // The line's number and its text are read before EliminarFila; afterwards the same position
    // may hold the next line.
    const int numeroFila = m_grilla.Texto(fila, QStringLiteral("Fila")).toInt();
    const QString quitada = m_grilla.Texto(fila, QStringLiteral("Cnt")) + QLatin1Char(' ') +
                            m_grilla.Texto(fila, QStringLiteral("Nombre"));
    // The first tap of the two may have opened the note editor over this row: it goes with the
    // row, or a note typed next would land on the line that moves up into its place.
    m_pctCuenta->TxtOp()->hide();
    m_pctCuenta->TxtOp()->setProperty("fila", 0);
    // Matches by the line's own number and not by its position, so the side dishes of the other
    // lines stay.
    m_cuenta.acompanamientos.removeIf(
        [numeroFila](const clsAcompanamientos &a) { return a.fila == numeroFila; });
    m_grilla.EliminarFila(fila);
    m_cuenta.cuponesGroupon = m_grilla.CuponesGroupon();
    CalculoTotalesCuenta(std::nullopt);
    // Nothing asks before a new line goes: the banner says which one went.
    aviso(QStringLiteral("Se quitó del pedido: ") + quitada);
}
