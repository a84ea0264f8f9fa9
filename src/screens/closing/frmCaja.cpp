/*
 * Shows the till figures of the open period, opens the screens behind them and runs the partial
 * and final close. The constructor builds the grid, the foot, the close cover and the attendance
 * panel; after that, each activation of the window goes through Form_Activate to
 * CargarMovimientoCaja, which resets visibility, reads the figures and decides whether the close
 * buttons stay. Controls are looked up by object name, so the names in the tables, the lists and
 * the connections must agree. A close button leads through confirmarCierre to CierreDiario, which
 * passes this window as the environment that receives the progress and print calls. The attendance
 * mark m_estadoAsistencia links the panel with the final close: it must read "Si" when the profile
 * has attendance active.
 */
#include "frmCaja.h"

#include "DialogVentas.h"
#include "PanelAsistencia.h"

#include "closing/AsistenciaCierre.h"

#include "controls/BtnGeneral.h"
#include "screens/login/FinPrograma.h"
#include "orders/DAO_Comandas.h"
#include "payment/ImpresionCaja.h"
#include "screens/payment/EstiloCaja.h"
#include "screens/payment/FrmEntregaDCaja.h"
#include "screens/payment/frmEgresos.h"
#include "screens/purchases/frmCompras.h"
#include "printing/imprimir.h"
#include "reports/ImpresionCajaInformes.h"

#include "data/Configuracion.h"
#include "data/FormatoReporte.h"
#include "data/ModuleMsg.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsUsuario.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Minimum sizes, not fixed ones: an amount longer than the cell widens its column instead of being
// cut.
constexpr int kAltoCifra = 48;
constexpr int kAnchoCifra = 132;
// About forty captions in a final close with both modules and the regime "Comun".
constexpr int kPasosCierre = 45;

// The eighteen figures and the five buttons behind figures, by name.
const char *const kValores[] = {"CmdSaldoI",
                                "cmdVentasEfectivo",
                                "cmdVentasOtros",
                                "cmdComprasEfectivo",
                                "cmdComprasOtros",
                                "cmdCyGEfectivo",
                                "cmdCyGOtros",
                                "cmdTraslados",
                                "cmdValorPropinasEfectivo",
                                "cmdValorPropinasOtros",
                                "cmdValorPropina",
                                "CmdDomiciliosEfectivo",
                                "CmdDomiciliosOtros",
                                "CmdDomicilios",
                                "CmdSaldo",
                                "cmdDescuentosEfectivo",
                                "cmdDescuentosOtros",
                                "cmdDescuentos"};
const char *const kBotones[] = {"CmdFacturar", "CmdFacturas", "CmdVentas", "CmdCyG",
                                "cmdComprasTotal"};

QString moneda(double valor)
{
    return Utilidades::FormatoMoneda(valor);
}

} // namespace

// One instance shared by the whole program, created on the first call. The links are read each
// time a screen or report is asked for, so one installed after the window was built still takes
// effect.
frmCaja::Enlaces &frmCaja::Enlaces::actuales()
{
    static Enlaces enlaces;
    return enlaces;
}

// Most controls are created without a parent and are adopted when their layout is attached to the
// window; frmCierre stays outside the layouts because it has to lie over the figures.
frmCaja::frmCaja(QWidget *parent)
    : QWidget(parent), m_impresion(std::make_shared<ImpresionCajaInformes>()),
      m_principal(new QWidget), Label12(new QLabel(QStringLiteral("Ocupacion"))),
      Lblfact(new QLabel), Label13(new QLabel(QStringLiteral("Hasta Mañana y Muchas Gracias!"))),
      cmdCierreParcial(new QPushButton(QStringLiteral("Cierre Parcial"))),
      CmdCierre(new QPushButton(QStringLiteral("Cierre Final"))),
      cmdCerrar(new BtnGeneral(BtnGeneral::Cerrar, QString())),
      facturax(new QPushButton(QStringLiteral("Registro Entrega Efectivo"), this)),
      frmCierre(new QFrame(this)), pgbProceso(new QProgressBar), lblCaptionProgres(new QLabel),
      m_panel(new PanelAsistencia)
{
    EstiloCaja::prepararVentana(this, QStringLiteral("frmCaja"),
                                QStringLiteral("Informacion Administrativa"), true);
    setWindowFlag(Qt::Window);

    setObjectName(QStringLiteral("frmCaja"));
    // The layouts first, so every control is a child of the window from its creation.
    auto *capa = new QHBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(m_principal);
    capa->addWidget(m_panel);
    auto *principal = new QVBoxLayout(m_principal);
    principal->setContentsMargins(8, 8, 8, 8);
    auto *grilla = new QGridLayout;
    grilla->setHorizontalSpacing(6);
    grilla->setVerticalSpacing(4);
    principal->addLayout(grilla);
    // Needs grilla already attached to principal: the function looks its own buttons up with
    // findChild to connect them, and an unattached button would not be found.
    construirCifras(grilla);
    principal->addWidget(construirPie());
    m_panel->hide();
    m_panel->setFixedWidth(330);

    // First in the tab order: Enter or Space opens the cash hand-over, and so does a touch on
    // it at the foot of the screen.
    facturax->setObjectName(QStringLiteral("facturax"));
    facturax->setAutoDefault(true);
    construirCierre();
    setTabOrder(facturax, m_principal);

    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
    connect(facturax, &QPushButton::clicked, this, [this] { abrir(Pantalla::FrmEntregaDCaja); });
    connect(cmdCierreParcial, &QPushButton::clicked, this, &frmCaja::cmdCierreParcial_Click);
    connect(CmdCierre, &QPushButton::clicked, this, &frmCaja::CmdCierre_Click);
    // The panel only reports that the cashier confirmed; the writing and the attendance mark are
    // handled in Command2_Click.
    connect(m_panel, &PanelAsistencia::confirmada, this, &frmCaja::Command2_Click);
}

frmCaja::~frmCaja() = default;

// Expects a non-null object, since the print steps of the close call it directly. The sales and
// cash hand-over dialogs receive the same object when they are opened.
void frmCaja::setImpresion(std::shared_ptr<ImpresionCaja> impresion)
{
    m_impresion = std::move(impresion);
}

// The function given here replaces the default for every screen, the ones built in this class
// included. An empty function brings abrirPorDefecto back.
void frmCaja::setAbrirPantalla(std::function<void(Pantalla)> abrir)
{
    m_abrir = std::move(abrir);
}

// Creates a cell and files it in m_valores or m_botones, the two lists CargarMovimientoCaja hides
// before applying the rights. The button has no parent yet, so the caller must place it in a
// layout.
QPushButton *frmCaja::cifra(const char *nombre, bool boton)
{
    auto *b = new QPushButton(boton ? QStringLiteral(" ") : QStringLiteral("000000"));
    b->setObjectName(QString::fromLatin1(nombre));
    b->setMinimumSize(kAnchoCifra, kAltoCifra);
    b->setFont(EstiloCaja::arial(11, true));
    if (!boton) {
        // A figure reads as a label; only the tips' figure answers a touch.
        b->setFlat(true);
        // Without focus a figure stays out of the tab order and a touch on it does not take the
        // focus from facturax, which Enter relies on.
        b->setFocusPolicy(Qt::NoFocus);
        b->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid #c8c8c8; "
                                        "background: white; text-align: right; padding: 4px; }"));
        m_valores << b;
    } else {
        m_botones << b;
    }
    // A hidden figure keeps its place, so the grid reads the same whatever the rights.
    QSizePolicy politica = b->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    b->setSizePolicy(politica);
    // An explicit hide survives the showing of the window, so no placeholder text appears before
    // CargarMovimientoCaja has checked the rights.
    b->hide();
    return b;
}

void frmCaja::construirCifras(QGridLayout *g)
{
    const auto etiqueta = [](const char *nombre, const QString &texto) {
        auto *l = new QLabel(texto);
        l->setObjectName(QString::fromLatin1(nombre));
        l->setFont(EstiloCaja::arial(10, true));
        return l;
    };
    g->addWidget(etiqueta("lblEfectivo", QStringLiteral("Efectivo")), 0, 1, Qt::AlignCenter);
    g->addWidget(etiqueta("lblOtros", QStringLiteral("Otros medios de pago")), 0, 2,
                 Qt::AlignCenter);
    g->addWidget(etiqueta("lblTotal", QStringLiteral("Total")), 0, 3, Qt::AlignCenter);

    // One row of the grid. A null otros or total leaves that cell empty; totalEsBoton tells cifra
    // whether the total opens a screen or is only read.
    struct Fila {
        const char *etiqueta;
        const char *texto;
        const char *efectivo;
        const char *otros;
        const char *total;
        bool totalEsBoton;
    };
    const Fila filas[] = {
        {"Label5", "Saldo Inicial", "CmdSaldoI", nullptr, nullptr, false},
        {"Label3", "Facturado", "cmdVentasEfectivo", "cmdVentasOtros", "CmdFacturas", true},
        {"Label2", "Compras", "cmdComprasEfectivo", "cmdComprasOtros", "cmdComprasTotal", true},
        {"Label7", "Gastos y Pagos", "cmdCyGEfectivo", "cmdCyGOtros", "CmdCyG", true},
        {"Label11", "Traslados", "cmdTraslados", nullptr, nullptr, false},
        {"Label4", "Propinas", "cmdValorPropinasEfectivo", "cmdValorPropinasOtros",
         "cmdValorPropina", false},
        {"LabelDomicilios", "Domicilios", "CmdDomiciliosEfectivo", "CmdDomiciliosOtros",
         "CmdDomicilios", false},
        {"Label8", "Saldo Actual", "CmdSaldo", nullptr, nullptr, false},
    };
    int r = 1;
    for (const Fila &f : filas) {
        g->addWidget(etiqueta(f.etiqueta, QString::fromUtf8(f.texto)), r, 0);
        g->addWidget(cifra(f.efectivo, false), r, 1);
        if (f.otros) {
            g->addWidget(cifra(f.otros, false), r, 2);
        }
        if (f.total) {
            g->addWidget(cifra(f.total, f.totalEsBoton), r, 3);
        }
        ++r;
    }
    auto *linea = new QFrame;
    linea->setObjectName(QStringLiteral("Line"));
    linea->setFrameShape(QFrame::HLine);
    g->addWidget(linea, r++, 0, 1, 4);
    g->addWidget(etiqueta("Label15", QStringLiteral("Descuentos")), r, 0);
    g->addWidget(cifra("cmdDescuentosEfectivo", false), r, 1);
    g->addWidget(cifra("cmdDescuentosOtros", false), r, 2);
    g->addWidget(cifra("cmdDescuentos", false), r, 3);

    // The right column: what is still to invoice and the day's sales.
    auto *derecha = new QVBoxLayout;
    derecha->addWidget(etiqueta("Label10", QStringLiteral("Por Facturar")));
    QPushButton *facturar = cifra("CmdFacturar", true);
    facturar->setToolTip(QStringLiteral("Mesas por cancelar"));
    derecha->addWidget(facturar);
    derecha->addSpacing(12);
    derecha->addWidget(etiqueta("Label9", QStringLiteral("Total Venta")));
    QPushButton *ventas = cifra("CmdVentas", true);
    ventas->setToolTip(QStringLiteral("Detalle de Ventas Hoy"));
    derecha->addWidget(ventas);
    derecha->addStretch();
    // At this point r is 10, so the column spans rows 1 to 10 beside the figures. Attaching it
    // also makes its buttons children of the window; the findChild calls below would return null
    // for CmdFacturar and CmdVentas if they ran earlier.
    g->addLayout(derecha, 1, 4, r, 1);
    findChild<QPushButton *>(QStringLiteral("CmdFacturas"))
        ->setToolTip(QStringLiteral("Facturas de ventas canceladas"));

    const QList<std::pair<const char *, Pantalla>> pantallas = {
        {"CmdFacturar", Pantalla::Frmmesas},
        {"CmdVentas", Pantalla::DialogVentas},
        {"CmdCyG", Pantalla::frmEgresos},
        {"cmdComprasTotal", Pantalla::frmCompras}};
    for (const auto &[nombre, pantalla] : pantallas) {
        // A plain copy for the lambda, because capturing a structured binding is not allowed
        // before C++20.
        const Pantalla p = pantalla;
        connect(findChild<QPushButton *>(QString::fromLatin1(nombre)), &QPushButton::clicked, this,
                [this, p] { abrir(p); });
    }
    connect(findChild<QPushButton *>(QStringLiteral("CmdFacturas")), &QPushButton::clicked, this,
            [this] {
                // The right is asked at each click, not when the window is built, so it is that of
                // the current user. Without it the click does nothing, although the button stays
                // visible.
                if (UsuarioActual().FuncionActiva(QStringLiteral("Consultar Facturas"))) {
                    abrir(Pantalla::FrmCFacturas);
                }
            });
    // The message is composed from the orders at the moment of the touch, so it does not depend on
    // the amount shown in the cell.
    connect(findChild<QPushButton *>(QStringLiteral("cmdValorPropinasEfectivo")),
            &QPushButton::clicked, this, [] {
                ModuleMsg::MensajeInformacion(DAO_Comandas().MensajePropinas(),
                                              QStringLiteral("Valor de Propinas"));
            });
}

QWidget *frmCaja::construirPie()
{
    auto *pie = new QWidget;
    auto *capa = new QGridLayout(pie);
    capa->setContentsMargins(0, 8, 0, 0);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->setFont(EstiloCaja::arial(10, true));
    auto *label6 = new QLabel(QStringLiteral("Ultima Factura"));
    label6->setObjectName(QStringLiteral("Label6"));
    label6->setFont(EstiloCaja::arial(10, true));
    Lblfact->setObjectName(QStringLiteral("Lblfact"));
    Lblfact->setAlignment(Qt::AlignCenter);
    Lblfact->setFont(EstiloCaja::arial(11, true));
    Lblfact->setMinimumWidth(80);
    capa->addWidget(Label12, 0, 0);
    capa->addWidget(label6, 0, 1, Qt::AlignRight);
    capa->addWidget(Lblfact, 0, 2);

    cmdCierreParcial->setObjectName(QStringLiteral("cmdCierreParcial"));
    CmdCierre->setObjectName(QStringLiteral("CmdCierre"));
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    auto *botones = new QHBoxLayout;
    // Adding facturax to this row moves it from the window into the foot; the connection made to
    // it in the constructor does not depend on its parent.
    facturax->setFixedHeight(BtnGeneral::kTamano.height());
    facturax->setFont(EstiloCaja::arial(10, true));
    botones->addWidget(facturax);
    botones->addStretch();
    for (QPushButton *b : {cmdCierreParcial, CmdCierre}) {
        b->setFixedSize(BtnGeneral::kTamano);
        // Both close buttons are hidden and shown on every load; keeping their space stops
        // cmdCerrar and the rest of the row from shifting under the finger.
        QSizePolicy politica = b->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        b->setSizePolicy(politica);
        b->setFont(EstiloCaja::arial(10, true));
        botones->addWidget(b);
    }
    botones->addWidget(cmdCerrar);
    capa->addLayout(botones, 1, 0, 1, 3);
    return pie;
}

// Builds the cover shown while a close runs. It belongs to no layout of the window, so resizeEvent
// gives it its size and whoever shows it must also raise it.
void frmCaja::construirCierre()
{
    frmCierre->setObjectName(QStringLiteral("frmCierre"));
    frmCierre->setFrameShape(QFrame::Box);
    EstiloCaja::fondoBlanco(frmCierre);
    pgbProceso->setObjectName(QStringLiteral("pgbProceso"));
    // The range is an estimate of the number of steps; MostrarProgreso stops at the maximum when a
    // close reports more of them.
    pgbProceso->setRange(0, kPasosCierre);
    pgbProceso->setMinimumHeight(32);
    lblCaptionProgres->setObjectName(QStringLiteral("lblCaptionProgres"));
    lblCaptionProgres->setAlignment(Qt::AlignCenter);
    lblCaptionProgres->setFont(EstiloCaja::arial(11));
    Label13->setObjectName(QStringLiteral("Label13"));
    Label13->setAlignment(Qt::AlignCenter);
    Label13->setWordWrap(true);
    Label13->setFont(EstiloCaja::arial(18, true));
    auto *capa = new QVBoxLayout(frmCierre);
    capa->setContentsMargins(40, 40, 40, 40);
    capa->addStretch();
    capa->addWidget(Label13);
    capa->addSpacing(24);
    capa->addWidget(pgbProceso);
    capa->addWidget(lblCaptionProgres);
    capa->addStretch();
    frmCierre->hide();
}

void frmCaja::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Repeated on every show, because a control used before the window was hidden could otherwise
    // still hold the focus.
    facturax->setFocus();
}

void frmCaja::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Every time the screen comes to the front, the figures are those of the tables now.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_cargando) {
        Form_Activate();
    }
}

void frmCaja::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Covers only the figures and the foot, and leaves the attendance panel beside them free. Both
    // widgets are children of the window, so the geometry can be copied without converting
    // coordinates.
    frmCierre->setGeometry(m_principal->geometry());
}

void frmCaja::Form_Activate()
{
    // A confirmation lasts only until the next activation: coming back from another window asks
    // for attendance again before a final close.
    m_estadoAsistencia = QStringLiteral("No");
    CargarMovimientoCaja();
}

// Works in a fixed order: hide everything, show what the rights allow, write the figures, then
// take the close buttons away for each condition that forbids closing. The close buttons are shown
// first and later conditions only hide them, so one that fails cannot be undone by another that
// holds.
void frmCaja::CargarMovimientoCaja()
{
    m_cargando = true;
    const clsUsuario &u = UsuarioActual();
    const bool saldo = u.FuncionActiva(QStringLiteral("Consultar Saldo Caja"));
    // Names without a control are skipped here, unlike in mostrarCifras, which needs each of its
    // names to exist.
    const auto mostrar = [this](std::initializer_list<const char *> nombres, bool visible) {
        for (const char *n : nombres) {
            if (auto *w = findChild<QWidget *>(QString::fromLatin1(n))) {
                w->setVisible(visible);
            }
        }
    };
    // Each activation starts from the rights: what a close hid shows again.
    for (QPushButton *b : m_valores + m_botones) {
        b->hide();
    }
    mostrar({"Label5", "Label3", "Label2", "Label7", "Label11", "Label4", "LabelDomicilios",
             "Label8", "Label15", "Label10", "Label9", "Label12", "Label6", "Lblfact"},
            true);
    if (saldo) {
        mostrar({"CmdFacturar", "CmdSaldo", "CmdSaldoI", "CmdVentas", "cmdVentasEfectivo",
                 "cmdVentasOtros", "CmdCyG", "cmdCyGEfectivo", "cmdCyGOtros", "cmdComprasEfectivo",
                 "cmdComprasOtros", "cmdComprasTotal"},
                true);
        if (u.FuncionActiva(QStringLiteral("Consultar Valor Propinas"))) {
            mostrar({"cmdValorPropina", "cmdValorPropinasOtros", "cmdValorPropinasEfectivo"}, true);
        }
        mostrar({"cmdTraslados", "CmdDomiciliosEfectivo", "CmdDomiciliosOtros", "CmdDomicilios",
                 "cmdDescuentosEfectivo", "cmdDescuentosOtros", "cmdDescuentos"},
                true);
    }
    // These two are shown whatever the balance right says, so a cashier without it still reaches
    // the tables to invoice and the paid invoices.
    mostrar({"CmdFacturas", "CmdFacturar"}, true);
    facturax->show();
    CmdCierre->show();
    cmdCierreParcial->setVisible(cfg().cfgCierreParcial);
    // mostrarCifras appends the number of people to this text. Without the reset a second load
    // with 12 people would read "Ocupacion  12  Personas  12  Personas".
    Label12->setText(QStringLiteral("Ocupacion"));

    MovimientoCaja movimiento;
    const MovimientoCaja::Cifras c = movimiento.CargarMovimientoCaja();
    mostrarCifras(c);

    // Must follow mostrarCifras, which has just written the amounts: CmdFacturas stays visible
    // without the balance right, so its amount is replaced by a word.
    if (!saldo) {
        findChild<QPushButton *>(QStringLiteral("CmdVentas"))
            ->setText(QStringLiteral("Movimiento"));
        findChild<QPushButton *>(QStringLiteral("CmdFacturas"))
            ->setText(QStringLiteral("Facturas"));
    }
    // Anything still to invoice rules out both closes, partial and final.
    if (c.hayPorFacturar) {
        CmdCierre->hide();
        cmdCierreParcial->hide();
    }
    // The difference is announced and recorded on each load that finds it, so it comes up again at
    // every activation until the balance squares.
    if (!c.cuadra) {
        ModuleMsg::MensajeError(
            QStringLiteral("Ojo hay una diferencia en Balance de Facturacion Pagada.  revise!"),
            cfg().cfgNombreEstablecimiento);
        movimiento.registrarDescuadre();
        CmdCierre->hide();
        cmdCierreParcial->hide();
    }
    if (!u.FuncionActiva(QStringLiteral("Cierre"))) {
        CmdCierre->hide();
        cmdCierreParcial->hide();
    }
    Label13->hide();
    // Every path through the load has to reach this line; if the flag stayed set, changeEvent
    // would ignore later activations and the figures would stop refreshing.
    m_cargando = false;
}

// Writes all texts, hidden cells included, and leaves visibility to the caller except for the
// discounts. Each name is used without a null check, so renaming a control means renaming it here
// too.
void frmCaja::mostrarCifras(const MovimientoCaja::Cifras &c)
{
    const auto poner = [this](const char *nombre, const QString &texto) {
        findChild<QPushButton *>(QString::fromLatin1(nombre))->setText(texto);
    };
    // Written even without discounts, which the balance right shows them as 0.
    poner("cmdDescuentosEfectivo", moneda(c.descuentosEfectivo));
    poner("cmdDescuentosOtros", moneda(c.descuentosOtros));
    poner("cmdDescuentos", moneda(c.descuentosEfectivo + c.descuentosOtros));
    if (c.hayDescuentos) {
        for (const char *n : {"cmdDescuentosEfectivo", "cmdDescuentosOtros", "cmdDescuentos"}) {
            findChild<QWidget *>(QString::fromLatin1(n))->show();
        }
    }
    poner("CmdFacturar", moneda(c.porFacturar));
    poner("cmdVentasEfectivo", moneda(c.recibidoEfectivo));
    poner("cmdVentasOtros", FormatoReporte::miles(c.recibidoTarjeta));
    // With c.restringido both means of payment are added into the cash cell and the other cells
    // are not written: tips of 10000 in cash and 5000 by card show 15000 under cash.
    if (c.restringido) {
        poner("cmdValorPropinasEfectivo", moneda(c.propinasEfectivo + c.propinasTarjeta));
        poner("CmdDomiciliosEfectivo", moneda(c.domiciliosEfectivo + c.domiciliosTarjeta));
    } else {
        poner("cmdValorPropinasEfectivo", moneda(c.propinasEfectivo));
        poner("cmdValorPropinasOtros", moneda(c.propinasTarjeta));
        // The total adds magnitudes, so the sign of a part does not reduce it: -10000 and 5000
        // give 15000, not -5000. The cells beside it keep their signs.
        poner("cmdValorPropina",
              moneda(std::abs(c.propinasEfectivo) + std::abs(c.propinasTarjeta)));
        poner("CmdDomiciliosEfectivo", moneda(c.domiciliosEfectivo));
        poner("CmdDomiciliosOtros", moneda(c.domiciliosTarjeta));
        poner("CmdDomicilios",
              moneda(std::abs(c.domiciliosEfectivo) + std::abs(c.domiciliosTarjeta)));
    }
    // The day's sales are what is paid plus what is still open: 80000 received and 20000 to
    // invoice show 100000.
    poner("CmdVentas", moneda(std::abs(c.porFacturar) + std::abs(c.recibidoVentas)));
    poner("CmdSaldoI", moneda(c.saldoInicial));
    // Converted to an integer so the invoice number is written in plain digits, without decimals
    // or an exponent.
    Lblfact->setText(QString::number(qint64(c.ultimaFactura)));
    Label12->setText(Label12->text() + QStringLiteral("  ") + QString::number(c.personas) +
                     QStringLiteral("  Personas"));
    poner("cmdTraslados", moneda(c.traslados));
    poner("CmdFacturas", moneda(c.recibidoVentas));
    poner("CmdSaldo", moneda(c.saldoActual));
    poner("cmdCyGEfectivo", moneda(c.gastosEfectivo));
    poner("cmdCyGOtros", moneda(c.gastosOtros));
    // Here the signs count, unlike in the tips and delivery totals.
    poner("CmdCyG", moneda(c.gastosEfectivo + c.gastosOtros));
    // Purchases are written as currency with c.restringido and otherwise as a number without
    // decimals; the three cells share the lambda so they cannot differ in format.
    const auto compras = [&c](double v) {
        return c.restringido ? moneda(v) : Utilidades::FormatoNumero(v, 0);
    };
    poner("cmdComprasEfectivo", compras(c.comprasEfectivo));
    poner("cmdComprasOtros", compras(c.comprasOtros));
    poner("cmdComprasTotal", compras(c.comprasEfectivo + c.comprasOtros));
}

// Every button that opens a screen comes through here, so a function set with setAbrirPantalla
// sees all of them.
void frmCaja::abrir(Pantalla pantalla)
{
    if (m_abrir) {
        m_abrir(pantalla);
    } else {
        abrirPorDefecto(pantalla);
    }
}

// Each dialog built here is modal and runs until it is closed. The figures need no refresh
// afterwards, because getting the activation back triggers changeEvent.
void frmCaja::abrirPorDefecto(Pantalla pantalla)
{
    const Enlaces &enlaces = Enlaces::actuales();
    // The link receives this window, so the screen it opens can be placed over it; an empty link
    // ends in the notice with the screen's name.
    const auto otra = [this](const std::function<void(QWidget *)> &enlace, const QString &nombre) {
        if (enlace) {
            enlace(this);
        } else {
            ModuleMsg::NoDisponible(nombre);
        }
    };
    switch (pantalla) {
    case Pantalla::Frmmesas:
        otra(enlaces.Frmmesas, QStringLiteral("Mesas por cancelar"));
        break;
    case Pantalla::FrmCFacturas:
        otra(enlaces.FrmCFacturas, QStringLiteral("Facturas de ventas canceladas"));
        break;
    // The braces end the dialog's life within its case; without them the jump to a later case
    // would cross its construction, which C++ rejects.
    case Pantalla::frmCompras: {
        ::frmCompras dialogo(this);
        dialogo.exec();
        break;
    }
    case Pantalla::DialogVentas: {
        ::DialogVentas dialogo(this);
        dialogo.setImpresion(m_impresion);
        dialogo.exec();
        break;
    }
    case Pantalla::frmEgresos: {
        ::frmEgresos dialogo(this);
        dialogo.exec();
        break;
    }
    case Pantalla::FrmEntregaDCaja: {
        ::FrmEntregaDCaja dialogo(this);
        // Set before exec, which does not return until the dialog is closed.
        dialogo.setImpresion(m_impresion);
        dialogo.exec();
        break;
    }
    }
}

// ---- The close ---------------------------------------------------------------------------------

bool frmCaja::confirmarCierre(bool parcial)
{
    // A cashier asked about the final close while starting a partial one could refuse the close
    // meant, or take the other for it: the question names the close the button starts.
    const QString cierre = parcial ? QStringLiteral("Parcial") : QStringLiteral("Final");
    if (ModuleMsg::Pregunta(QStringLiteral("¿Esta seguro de Hacer Cierre %1?\n").arg(cierre) +
                                cfg().FechaTrabajo.toString(QStringLiteral("dd/MM/yyyy")) +
                                QString(20, QLatin1Char(' ')),
                            QStringLiteral("Confirmacion Cierre Diario"))) {
        return true;
    }
    // A refusal has to undo two things: the cover the final close already shows, and the controls
    // the partial close hid before asking. The reload restores them according to the rights.
    frmCierre->hide();
    CargarMovimientoCaja();
    return false;
}

// Clears the figures before asking, so the question appears over an almost empty screen;
// confirmarCierre brings them back on a no. Attendance is not checked on this path.
void frmCaja::cmdCierreParcial_Click()
{
    for (const char *n : {"cmdValorPropinasEfectivo", "cmdCyGEfectivo", "CmdSaldo", "CmdSaldoI",
                          "cmdVentasEfectivo", "cmdVentasOtros", "cmdTraslados", "CmdFacturar",
                          "CmdFacturas", "CmdVentas", "Label5", "Label3", "Label12", "Label4",
                          "Label7", "Label8", "Label10", "Label9", "Label11"}) {
        findChild<QWidget *>(QString::fromLatin1(n))->hide();
    }
    cmdCierreParcial->hide();
    CmdCierre->hide();
    facturax->hide();
    Label13->setText(QStringLiteral("Espere...."));
    if (!confirmarCierre(true)) {
        return;
    }
    frmCierre->show();
    // The cover became a child of the window before m_principal did, so it lies beneath the
    // figures until it is raised.
    frmCierre->raise();
    CierreDiario(true);
}

void frmCaja::CmdCierre_Click()
{
    // Attendance holds back the final close only when the profile has it active. This click ends
    // by opening the panel; after confirming, the cashier presses the button again.
    if (m_estadoAsistencia == QLatin1String("No") &&
        UsuarioActual().EntidadActiva(QStringLiteral("Asistencia"))) {
        ModuleMsg::MensajeSimple(QStringLiteral("Antes de hacer Cierre debe \n"
                                                "Confirmar asistencia del personal"),
                                 cfg().cfgNombreEstablecimiento);
        ConfirmarAsistencia();
        return;
    }
    // The cover goes up before the question here, whereas the partial close shows it after the
    // answer.
    frmCierre->show();
    frmCierre->raise();
    if (!confirmarCierre(false)) {
        return;
    }
    CierreDiario(false);
}

// Runs the whole close within this call, while the cover shows the progress. It ends in one of two
// ways: a failed close shuts the window, a registered one ends the program.
void frmCaja::CierreDiario(bool parcial)
{
    pgbProceso->setValue(0);
    Label13->setText(QStringLiteral("Espere...."));
    Label13->show();
    // The leading colons are needed because this method hides the class of the same name. Passing
    // *this works in here although the base is private, and lets the close call MostrarProgreso
    // and the print methods.
    const ::CierreDiario::Resultado r = ::CierreDiario().ejecutar(parcial, *this);
    if (!r.cerrado) {
        ModuleMsg::MensajeError(QStringLiteral("Error %1 (%2) in procedure CierreDiario of "
                                               "Formulario FrmCaja")
                                    .arg(r.numeroError, r.textoError));
        ModuleMsg::MensajeError(QStringLiteral(
            "El sistema se restauro los datos para volver a hacer el cierre, si el problema "
            "persiste contacte a su proveedor"));
        close();
        return;
    }
    // These steps failed after the close was registered, so they are only listed and the program
    // still ends as after a full success.
    if (!r.pasosFallidos.isEmpty()) {
        ModuleMsg::MensajeError(
            QStringLiteral("El cierre quedó registrado, pero estos pasos no se completaron:\n") +
            r.pasosFallidos.join(QLatin1Char('\n')));
    }
    // Lets pending painting through but holds back clicks and keys, so the cashier cannot start
    // anything else between the close and the exit.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Label13->setText(QStringLiteral("Hasta Mañana y Muchas Gracias!"));
    Label13->show();
    // A few more rounds give the farewell time to be painted before the program ends.
    for (int i = 0; i < 6; ++i) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // terminar() returns the function that ends the program, and the second pair of parentheses
    // calls it.
    FinPrograma::terminar()();
}

// Called by the close at each step. The close blocks the event loop, so pending painting is let
// through here; the caption set below is painted when events next run.
void frmCaja::MostrarProgreso(const QString &paso)
{
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // One more per step, held at the end: from 44 the bar goes to 45, and a further step gives
    // min(46, 45) = 45.
    pgbProceso->setValue(std::min(pgbProceso->value() + 1, pgbProceso->maximum()));
    lblCaptionProgres->setText(paso + QStringLiteral("..."));
}

// The print methods share one answer: empty when the report was printed, otherwise the reason.
// motivo() is read straight after the failed call, before another report can change it.
QString frmCaja::CuadreCaja()
{
    return m_impresion->CuadreCaja() ? QString() : m_impresion->motivo();
}

QString frmCaja::RelacionFacturas(bool agrupar)
{
    return m_impresion->RelacionFacturas(agrupar, {}, {}) ? QString() : m_impresion->motivo();
}

QString frmCaja::VentaDiaria()
{
    return m_impresion->VentaDiaria({}, {}) ? QString() : m_impresion->motivo();
}

QString frmCaja::VentaDiariaConAcompanamientos()
{
    return m_impresion->VentaDiariaConAcompanamientos({}, {}) ? QString() : m_impresion->motivo();
}

// Differs from CierreDiario(bool) only in its first letter: this one prints the report of the
// date, the other runs the close. With no report installed, the notice text is returned as the
// reason it was not printed.
QString frmCaja::cierreDiario(const QString &fecha)
{
    const auto &informe = Enlaces::actuales().cierreDiario;
    return informe ? informe(fecha)
                   : ModuleMsg::TextoNoDisponible(QStringLiteral("Informe diario de caja"));
}

QString frmCaja::Anulaciones(const QString &fecha)
{
    imprimir impresora;
    // Only NoImpreso counts as a failure; any other state gives the empty answer.
    return impresora.Anulaciones(fecha) == imprimir::EstadoDocumento::NoImpreso ? impresora.error()
                                                                                : QString();
}

// ---- Attendance --------------------------------------------------------------------------------

void frmCaja::ConfirmarAsistencia()
{
    // The rows are read again each time the panel opens, so marks left from an earlier opening do
    // not carry over.
    m_panel->cargar(AsistenciaCierre().cargar());
    mostrarPanel(true);
}

// A negative result means nothing was written, a positive one is the number of people still
// unconfirmed, and 0 means all are confirmed. With 3 the cashier reads "3 hay sin confirmar" and
// the panel closes, but the mark is not set.
void frmCaja::Command2_Click()
{
    const int sinConfirmar = AsistenciaCierre().confirmar(m_panel->filas());
    if (sinConfirmar < 0) {
        return; // nothing was written: the panel stays with what the cashier set
    }
    if (sinConfirmar > 0) {
        ModuleMsg::MensajeSimple(QString::number(sinConfirmar) +
                                     QStringLiteral(" hay sin confirmar "),
                                 QStringLiteral("Zafiro POS"));
    } else {
        // Only a complete confirmation sets the mark that lets CmdCierre_Click go on to the close.
        m_estadoAsistencia = QStringLiteral("Si");
    }
    m_panel->etiqueta()->hide();
    mostrarPanel(false);
}

// The panel sits beside the figures and changes the width of the window, so the window is fitted
// and centred again both when it opens and when it closes.
void frmCaja::mostrarPanel(bool visible)
{
    m_panel->setVisible(visible);
    adjustSize();
    // adjustSize limits a window to two thirds of the screen; this takes it to the full size its
    // contents ask for.
    resize(sizeHint());
    CentrarFormulario();
}

void frmCaja::CentrarFormulario()
{
    const QScreen *pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    // Without a screen there is nothing to centre on, and the window stays where it is.
    if (!pantalla) {
        return;
    }
    const QRect area = pantalla->availableGeometry();
    // The frame is measured with its title bar, and the origin of the area is added so a second
    // screen works: an area starting at 1920 and 1920 wide with a frame of 900 gives 1920 + 510 =
    // 2430.
    move(area.x() + (area.width() - frameGeometry().width()) / 2,
         area.y() + (area.height() - frameGeometry().height()) / 2);
}
