/*
 * Runs the accounting window: monthly statements, journal listings, the daily voucher, account
 * searches and the regeneration of opening balances. A statement goes from its button through
 * mostrarEstado, which has EstadosMensuales work it out, to the grid msgPrincipal. Most listings
 * load journal records into m_origen, have ListadosKonta arrange them and pass the result to
 * mostrarListado, which fills the same grid. They share m_fechaFinMesAnterior as their month or
 * day, which Activar sets again at each activation, and several take their account from the grid's
 * current row, so a listing with accounts has to be there first.
 */
#include "FrmRMes.h"

#include "MenuEtiquetas.h"
#include "PanelComprobanteDocumento.h"
#include "PanelFormularioImpuesto.h"
#include "PanelMovimientoTercero.h"
#include "PanelPlanCuentas.h"
#include "PanelRegistroTercero.h"

#include "accounting/CalendarioKonta.h"
#include "accounting/ComprobanteDocumento.h"
#include "accounting/DAO_Konta.h"
#include "closing/CierreContable.h"
#include "controls/BtnGeneral.h"
#include "controls/ControlPanelXP.h"
#include "controls/FlexGridReport.h"
#include "controls/TextValidador.h"
#include "controls/UtilidadesPantalla.h"

#include "data/Avance.h"
#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/Utilidades.h"
#include "excel/modExcel.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "controls/modTabla.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

// The order of the calls matters: the menu bar must exist before the layout takes it,
// construirPaneles adds widgets to the frame that construirEstados makes, and Load fills controls
// and panels that both have built.
FrmRMes::FrmRMes(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmRMes"));
    setWindowTitle(QStringLiteral("Movimiento Contable"));
    setWindowFlag(Qt::Window);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(8, 4, 8, 8);
    construirMenus();
    l->setMenuBar(m_menu);
    l->addWidget(construirEstados(), 1);
    construirPaneles();
    resize(1000, 700);
    Load();
}

FrmRMes::~FrmRMes() = default;

void FrmRMes::construirMenus()
{
    m_menu = new QMenuBar(this);
    m_menu->setObjectName(QStringLiteral("MenuPrincipal"));
    // With a menu the entry goes into it; with a null menu it goes straight on the bar, as the
    // closing and the expense entries do.
    auto accion = [this](QMenu *menu, const QString &nombre, const QString &texto) {
        QAction *a = menu ? menu->addAction(texto) : m_menu->addAction(texto);
        a->setObjectName(nombre);
        return a;
    };
    auto *informes = new QMenu(QStringLiteral("&Informes"), m_menu);
    informes->setObjectName(QStringLiteral("mnuInformesMenu"));
    mnuInformes = m_menu->addMenu(informes);
    mnuInformes->setObjectName(QStringLiteral("mnuInformes"));
    using C = ComprobanteDocumento;
    const struct {
        const char *nombre;
        const char *texto;
        int tipo;
    } entradas[] = {{"mnuFacturaVenta", "&Factura de venta", C::FacturaVenta},
                    {"mnuReciboCaja", "&Recibo de Caja", C::ReciboCaja},
                    {"mnuComprobanteEgreso", "&Comprobante de Egreso", C::ComprobanteEgreso},
                    {"mnuFacturaCompra", "&Factura de Compra", C::FacturaCompra}};
    for (const auto &e : entradas) {
        QAction *a = accion(informes, QString::fromLatin1(e.nombre), QString::fromLatin1(e.texto));
        // The type is copied into the lambda, because the table of entries is local and gone by
        // the time the operator clicks.
        connect(a, &QAction::triggered, this, [this, tipo = e.tipo] { MostrarPanelFactura(tipo); });
    }

    auto *tabla = new QMenu(QStringLiteral("&Generar Tabla"), m_menu);
    tabla->setObjectName(QStringLiteral("mnuGenerarTablaMenu"));
    mnuGenerarTabla = m_menu->addMenu(tabla);
    mnuGenerarTabla->setObjectName(QStringLiteral("mnuGenerarTabla"));
    // The export to third-party accounting has no destination yet: the entry does nothing.
    accion(tabla, QStringLiteral("mnuExportacionContable"), QStringLiteral("Exportación contable"));

    mnuCierreMensual =
        accion(nullptr, QStringLiteral("mnuCierreMensual"), QStringLiteral("&Cierre Mensual"));
    connect(mnuCierreMensual, &QAction::triggered, this, &FrmRMes::RegenerarSaldosIniciales);
    mnuEgreso = accion(nullptr, QStringLiteral("mnuEgreso"), QStringLiteral("&Registro de Egreso"));
    connect(mnuEgreso, &QAction::triggered, this, [this] {
        // The dialog is opened through a function held in m_abrirEgresos; while none is set, the
        // entry just refreshes the dates.
        if (m_abrirEgresos) {
            m_abrirEgresos(this);
        }
        // Coming back from a modal dialog is an activation.
        Activar();
    });
}

// Builds the statements frame from top to bottom: filters and buttons, statement title, header,
// grids. construirConsultas later inserts the voucher's title and day box into this same layout,
// counting from Label2.
QWidget *FrmRMes::construirEstados()
{
    frmComprobantes = new QFrame(this);
    frmComprobantes->setObjectName(QStringLiteral("frmComprobantes"));
    frmComprobantes->setAutoFillBackground(true);

    auto *lblMes = new QLabel(QStringLiteral("Mes"), frmComprobantes);
    lblMes->setObjectName(QStringLiteral("Label0"));
    cboMes = new QComboBox(frmComprobantes);
    cboMes->setObjectName(QStringLiteral("cboMes"));
    cboMes->setMinimumHeight(44);
    cboMes->setMinimumWidth(150);
    auto *lblAnio = new QLabel(QStringLiteral("Año"), frmComprobantes);
    lblAnio->setObjectName(QStringLiteral("Label1"));
    txtAnio = new TextValidador(frmComprobantes);
    txtAnio->setObjectName(QStringLiteral("txtAnio"));
    txtAnio->tipo(3);
    txtAnio->Caption(QStringLiteral("Año"));
    txtAnio->setMinimumHeight(44);

    cmdPyG = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Estado de Resultado"),
                            frmComprobantes);
    cmdPyG->setObjectName(QStringLiteral("cmdPyG"));
    cmdBalanceGeneral =
        new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Balance General"), frmComprobantes);
    cmdBalanceGeneral->setObjectName(QStringLiteral("cmdBalanceGeneral"));
    cmdBalancePrueba =
        new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Balance de Prueba"), frmComprobantes);
    cmdBalancePrueba->setObjectName(QStringLiteral("cmdBalancePrueba"));
    // The statements' captions are longer than an action button holds.
    for (BtnGeneral *b : {cmdPyG, cmdBalanceGeneral, cmdBalancePrueba}) {
        // The push button inside the control gets the same fixed size as the control, so that the
        // caption really has the 200 pixels; the height stays as it was.
        const QSize tamano(200, b->height());
        b->setFixedSize(tamano);
        if (auto *boton = b->findChild<QPushButton *>()) {
            boton->setFixedSize(tamano);
        }
    }

    lblTituloConsulta = new QLabel(frmComprobantes);
    lblTituloConsulta->setObjectName(QStringLiteral("lblTituloConsulta"));
    QFont f = lblTituloConsulta->font();
    f.setPointSizeF(13.5);
    lblTituloConsulta->setFont(f);

    // The statement's header stands above the grid, where the frame does not cover it.
    Label2 = new QLabel(frmComprobantes);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);

    msgPrincipal = new FlexGridReport(frmComprobantes);
    msgPrincipal->setObjectName(QStringLiteral("msgPrincipal"));

    auto *filtros = new QGridLayout;
    filtros->addWidget(lblMes, 0, 0);
    filtros->addWidget(cboMes, 0, 1);
    filtros->addWidget(lblAnio, 1, 0);
    filtros->addWidget(txtAnio, 1, 1);

    auto *arriba = new QHBoxLayout;
    arriba->addLayout(filtros);
    arriba->addSpacing(16);
    arriba->addWidget(cmdPyG);
    arriba->addWidget(cmdBalanceGeneral);
    arriba->addWidget(cmdBalancePrueba);
    arriba->addStretch(1);
    // The title bar's close box is too small for a finger.
    arriba->addWidget(BtnGeneral::salir(this));

    auto *l = new QVBoxLayout(frmComprobantes);
    l->addLayout(arriba);
    l->addWidget(lblTituloConsulta);
    l->addWidget(Label2);
    // The listings put a title over the grid and a second grid beside it.
    auto *zona = new QHBoxLayout;
    // construirConsultas and AuxiliarCuentaMes find this layout by its name, so the name has to
    // change in all three places or in none.
    zona->setObjectName(QStringLiteral("zonaGrillas"));
    zona->addWidget(msgPrincipal, 1);
    l->addLayout(zona, 1);

    connect(cmdBalancePrueba, &BtnGeneral::Click, this, &FrmRMes::BalanceComprobacion);
    connect(cmdBalanceGeneral, &BtnGeneral::Click, this, &FrmRMes::BalanceGeneral);
    connect(cmdPyG, &BtnGeneral::Click, this, &FrmRMes::EstadoResultados);
    return frmComprobantes;
}

// Makes the panels that float over the window. They belong to no layout, so each is placed by
// hand, with measures in twips divided into pixels, and they cover the statements frame when
// shown.
void FrmRMes::construirPaneles()
{
    cpxCierre = new ControlPanelXP(this);
    cpxCierre->setObjectName(QStringLiteral("cpxCierre"));
    cpxCierre->setCaption(QStringLiteral("Cierre"));
    cpxCierre->setCanExpand(false);
    ProgressBar1 = new QProgressBar(cpxCierre);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setMinimumHeight(32);
    auto *lc = new QVBoxLayout(cpxCierre);
    lc->addWidget(ProgressBar1);
    cpxCierre->resize(7935 / modTabla::kTwipsPorPixel, 1335 / modTabla::kTwipsPorPixel);
    cpxCierre->hide();

    // The export to third-party accounting keeps its layout, hidden until it has a destination.
    cpxExportar = new ControlPanelXP(this);
    cpxExportar->setObjectName(QStringLiteral("cpxExportar"));
    cpxExportar->setCaption(QStringLiteral("Exportación contable"));
    {
        auto *g = new QGridLayout(cpxExportar);
        for (int i = 0; i < 2; ++i) {
            g->addWidget(new QLabel(QStringLiteral("Fecha"), cpxExportar), 0, i);
            auto *d = new QDateEdit(cpxExportar);
            d->setObjectName(QStringLiteral("dtpExportar%1").arg(i + 1));
            g->addWidget(d, 1, i);
        }
        auto *barra = new QProgressBar(cpxExportar);
        barra->setObjectName(QStringLiteral("ProgressBarExportar"));
        g->addWidget(barra, 2, 0, 1, 2);
        auto *grilla = new FlexGridReport(cpxExportar);
        grilla->setObjectName(QStringLiteral("fgrExportar"));
        g->addWidget(grilla, 3, 0, 1, 2);
        auto *boton = new QPushButton(QStringLiteral("Generar"), cpxExportar);
        boton->setObjectName(QStringLiteral("cmdExportar"));
        g->addWidget(boton, 4, 1);
    }
    cpxExportar->setGeometry(5880 / modTabla::kTwipsPorPixel, 3240 / modTabla::kTwipsPorPixel,
                             5295 / modTabla::kTwipsPorPixel, 1815 / modTabla::kTwipsPorPixel);
    cpxExportar->hide();
    connect(cpxExportar, &ControlPanelXP::MouseMove, this, [this] {
        cpxExportar->hide();
        cpxExportar->setPanelOpen(true);
    });

    cxpFactura = new PanelComprobanteDocumento(this);
    cxpFactura->move(240 / modTabla::kTwipsPorPixel, 120 / modTabla::kTwipsPorPixel + 24);

    // The counterparty movement panel and the tax forms: no control of the screen shows them.
    FrameTercero = new PanelMovimientoTercero(this);
    FrameTercero->move(15120 / modTabla::kTwipsPorPixel, 8400 / modTabla::kTwipsPorPixel);
    using F = PanelFormularioImpuesto::Formulario;
    // No member keeps these forms: the window owns them as their parent and deletes them with
    // itself.
    for (F formulario : {F::Retencion350, F::Ica102, F::Iva300}) {
        auto *marco = new PanelFormularioImpuesto(formulario, this);
        marco->move(15120 / modTabla::kTwipsPorPixel, 0);
        connect(marco, &PanelFormularioImpuesto::MarcarPosicion, this, [this] {
            Label2->move(1140 / modTabla::kTwipsPorPixel, 995 / modTabla::kTwipsPorPixel);
        });
    }
    FrmTercero = new PanelRegistroTercero(this);
    // Undoes AbrirRegistroTercero: the panel is moved down and hidden, and the controls that were
    // turned off work again. Without HabilitarGrupo the filters, the statement buttons and the
    // menus would stay disabled.
    connect(FrmTercero, &PanelRegistroTercero::Salir, this, [this] {
        FrmTercero->move(FrmTercero->x(), 13000 / modTabla::kTwipsPorPixel);
        FrmTercero->hide();
        HabilitarGrupo();
        FrmTercero->findChild<QWidget *>(QStringLiteral("Txt1_0"))->setFocus();
    });
    Frame1B = new PanelPlanCuentas(this);
    // While the account explorer is open the statements cannot be used; closing it gives them
    // back.
    connect(Frame1B, &PanelPlanCuentas::exploradorAbierto, this, &FrmRMes::DeshabilitarGrupo);
    connect(Frame1B, &PanelPlanCuentas::exploradorCerrado, this, &FrmRMes::HabilitarGrupo);
    ldlTituloGeneral = new QLabel(this);
    ldlTituloGeneral->setObjectName(QStringLiteral("ldlTituloGeneral"));
    ldlTituloGeneral->hide();
    construirConsultas();
}

// Needs the statements frame already laid out, since it inserts widgets into that layout and looks
// up zonaGrillas by name.
void FrmRMes::construirConsultas()
{
    // The label menu with its list, and the elements the listings, the voucher and the searches
    // work on: none shows until one of those operations shows it.
    m_menuEtiquetas = new MenuEtiquetas(this);
    // Entries 2 and 4 set the search mode to 4, in which BuscarMovimientoMes shows a message and
    // does not search.
    connect(m_menuEtiquetas, &MenuEtiquetas::Abierta, this, [this](int entrada) {
        if (entrada == 2 || entrada == 4) {
            m_modoBusqueda = 4;
        }
    });
    // Empties both grids and the voucher's title for any entry; entry 1 also hides the whole
    // statements frame, which ComprobantesDeFecha shows again.
    connect(m_menuEtiquetas, &MenuEtiquetas::LimpiarPantalla, this, [this](int entrada) {
        lblTituloComprobante->hide();
        lblTituloComprobante->clear();
        msgAuxiliar->Limpiar();
        msgAuxiliar->rows(0);
        msgPrincipal->Limpiar();
        msgPrincipal->rows(0);
        if (entrada == 1) {
            frmComprobantes->hide();
        }
    });
    // Makes a label that starts hidden. The explicit hide also holds when a layout later takes the
    // label over, so it stays out of sight until an operation shows it.
    const auto etiqueta = [this](const char *nombre) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(nombre));
        l->hide();
        return l;
    };
    lblTituloComprobante = etiqueta("lblTituloComprobante");
    lblTituloComprobante->setAlignment(Qt::AlignCenter);
    lblTituloCuenta = etiqueta("lblTituloCuenta");
    Label10 = etiqueta("Label10");
    msgAuxiliar = new FlexGridReport(this);
    msgAuxiliar->setObjectName(QStringLiteral("msgAuxiliar"));
    msgAuxiliar->hide();
    // On the statements frame: the voucher's title over the grid, the account's auxiliary beside.
    auto *marco = static_cast<QVBoxLayout *>(frmComprobantes->layout());
    // Label2 is item 2 of the layout, after the filters (0) and the statement title (1). The
    // voucher's title therefore goes in at 3 and the day box below at 4, which pushes the grids to
    // 5.
    marco->insertWidget(marco->indexOf(Label2) + 1, lblTituloComprobante);
    auto *lado = new QVBoxLayout;
    lado->setObjectName(QStringLiteral("ladoAuxiliar"));
    lado->addWidget(lblTituloCuenta);
    lado->addWidget(msgAuxiliar, 1);
    // Until an account's auxiliary is asked for, the statement has the whole width.
    frmComprobantes->findChild<QHBoxLayout *>(QStringLiteral("zonaGrillas"))->addLayout(lado, 0);
    // The day of the voucher is chosen over the grid that shows it, in the frame's flow: placed
    // on the window it sat on the menu bar.
    dtpFecha = new QDateEdit(frmComprobantes);
    dtpFecha->setObjectName(QStringLiteral("dtpFecha"));
    dtpFecha->setCalendarPopup(true);
    dtpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpFecha->setMinimumSize(160, 44);
    dtpFecha->hide();
    marco->insertWidget(marco->indexOf(lblTituloComprobante) + 1, dtpFecha, 0, Qt::AlignLeft);
    lstMes = new QComboBox(this);
    lstMes->setObjectName(QStringLiteral("lstMes"));
    // The list has 14 entries: month 12, then months 1 to 12, then month 1. Index m is thus month
    // m, and indexes 0 and 13 step into the year before and the year after.
    lstMes->addItem(CalendarioKonta::NombreMes(12));
    for (int m = 1; m <= 12; ++m) {
        lstMes->addItem(CalendarioKonta::NombreMes(m));
    }
    lstMes->addItem(CalendarioKonta::NombreMes(1));
    lstMes->hide();
    // Makes a text box of the window that starts hidden, at least 44 pixels high.
    const auto caja = [this](const char *nombre) {
        auto *t = new QLineEdit(this);
        t->setObjectName(QString::fromLatin1(nombre));
        t->setMinimumHeight(44);
        t->hide();
        return t;
    };
    txtAnioCalendario = caja("txtAnioCalendario");
    txtBuscarNombre = caja("txtBuscarNombre");
    txtBuscarCodigo = caja("txtBuscarCodigo");
    txtBuscarMovimiento = caja("txtBuscarMovimiento");
    txtNombreCuenta = caja("txtNombreCuenta");
    txtCodigoCuenta = caja("txtCodigoCuenta");
    // Column 0 holds the name and column 1 the code; both searches fill it so and ElegirCuenta
    // reads it so.
    lstCuentas = new QTableWidget(0, 2, this);
    lstCuentas->setObjectName(QStringLiteral("lstCuentas"));
    lstCuentas->horizontalHeader()->hide();
    lstCuentas->verticalHeader()->hide();
    lstCuentas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstCuentas->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstCuentas->hide();
}

// Sets the filters to the month and year of the working date. The months have to stand in calendar
// order from January, because mostrarEstado takes the index plus one as the month.
void FrmRMes::Load()
{
    setWindowIcon(QApplication::windowIcon());
    Utilidades::LlenarComboMeses(cboMes, cfg().FechaTrabajo);
    txtAnio->Text(QString::number(cfg().FechaTrabajo.year()));
    cxpFactura->CargarProveedores();
    OcultarPanelFactura();
    Activar();
}

// Runs at loading, at each activation of the window and after the expense dialog. A date that a
// listing has put in m_fechaFinMesAnterior therefore lasts until the next activation.
void FrmRMes::Activar()
{
    const QDate hoy = cfg().FechaTrabajo;
    // Going back as many days as the day of the month gives the last day of the month before: 15
    // March 2024 less 15 days is 29 February 2024, and 10 January 2024 less 10 is 31 December
    // 2023.
    m_fechaFinMesAnterior = hoy.addDays(-hoy.day());
    FrmTercero->AnchosLista();
}

bool FrmRMes::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate) {
        Activar();
    }
    return QWidget::event(e);
}

void FrmRMes::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Maximizes the window the first time the program shows it. Spontaneous events come from the
    // window system, as when a minimized window is restored, and are left out; the property
    // "abierta" remembers the first time, so that a size chosen later by the operator is kept.
    if (!e->spontaneous() && !isMaximized() && !property("abierta").toBool()) {
        setProperty("abierta", true);
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void FrmRMes::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // A statement is read at the size it was laid out for: a new size starts over.
    if (msgPrincipal) {
        // Lifts the height limit that a listing may have set, so that the empty grid fills its
        // place again.
        altoGrilla(0);
        msgPrincipal->Limpiar();
    }
    // The closing panel is in no layout and would stay off centre after a change of size.
    if (cpxCierre && cpxCierre->isVisible()) {
        centrarCierre();
    }
}

void FrmRMes::BalanceComprobacion()
{
    mostrarEstado(EstadosMensuales::Estado::BalancePrueba);
}
void FrmRMes::BalanceGeneral()
{
    mostrarEstado(EstadosMensuales::Estado::BalanceGeneral);
}
void FrmRMes::EstadoResultados()
{
    mostrarEstado(EstadosMensuales::Estado::EstadoResultados);
}

// Shared path of the three statement buttons. The grid is emptied and its height limit lifted
// before anything is checked, so that a refused year or a failed query does not leave an earlier
// statement on screen.
void FrmRMes::mostrarEstado(EstadosMensuales::Estado estado)
{
    altoGrilla(0);
    msgPrincipal->Limpiar();
    // Index 0 is month 1; with nothing selected the index is -1, the month comes to 0 and the
    // check below refuses it.
    const int mes = cboMes->currentIndex() + 1;
    const int anio = EstadosMensuales::LeerAnio(txtAnio->Text());
    if (anio == 0 || mes < 1 || mes > 12) {
        ModuleMsg::MensajeError(QStringLiteral("Escriba el año con sus cuatro cifras"),
                                cfg().cfgNombreEstablecimiento);
        return;
    }
    const EstadosMensuales::Informe informe = EstadosMensuales().Listar(estado, mes, anio);
    if (!informe.ok) {
        // The titles go too, so that no heading of an earlier statement stands over the empty
        // grid.
        lblTituloConsulta->clear();
        Label2->clear();
        ModuleMsg::MensajeError(QStringLiteral("No se pudo consultar el estado: ") + informe.error,
                                cfg().cfgNombreEstablecimiento);
        return;
    }
    msgPrincipal->CargarListado(informe.lista);
    // The trial balance alone gets the table format; all three then have their title rows marked
    // by FormatearReporte.
    if (estado == EstadosMensuales::Estado::BalancePrueba) {
        msgPrincipal->FormatoTabla();
    }
    FormatearReporte();

    // First day of the next month less one day, which covers months of any length and the end of
    // the year: February 2024 goes to 1 March and back to 29 February, December 2024 to 1 January
    // 2025 and back to 31 December.
    const QDate finMes = QDate(anio, mes, 1).addMonths(1).addDays(-1);
    const Configuracion &c = cfg();
    Label2->setText(c.cfgNombreEstablecimiento + QLatin1Char('\n') + c.cfgActividadEconomica +
                    QLatin1Char('\n') + c.cfgNit + QStringLiteral("  ") +
                    c.cfgNumeroIdentificacion + QLatin1Char('\n') +
                    EstadosMensuales::Encabezado(estado, finMes));
    lblTituloConsulta->setText(EstadosMensuales::Titulo(estado, finMes));
}

// Marks the title rows, which are told by the text of column 0; row 0 is skipped as the heading.
// It ends by making row 1 current, so a caller that wants another row has to set it afterwards, as
// ComprobanteDiario does.
void FrmRMes::FormatearReporte()
{
    for (int fila = 1; fila < msgPrincipal->rows(); ++fila) {
        if (EstadosMensuales::FilaTitulo(msgPrincipal->TextMatrix(fila, 0))) {
            msgPrincipal->Titulo1(fila);
        }
    }
    msgPrincipal->Redraw(true);
    // The statement is read from its first row.
    if (msgPrincipal->rows() > 1) {
        msgPrincipal->row(1);
    }
}

void FrmRMes::centrarCierre()
{
    cpxCierre->move((width() - cpxCierre->width()) / 2, (height() - cpxCierre->height()) / 2);
    // The panels are siblings of the statements frame, so the closing panel has to be raised to be
    // seen over it.
    cpxCierre->raise();
}

// Regenerates the opening balances for the year and month of the working date, with a progress
// panel over the window. The work runs inside this call and lets events through meanwhile, so the
// menus and the statements are turned off first and turned on again whatever the result.
void FrmRMes::RegenerarSaldosIniciales()
{
    // Events are handled while the closing runs, so a second call could arrive in the middle of
    // the first; it returns at once.
    if (m_cerrando) {
        return;
    }
    m_cerrando = true;
    m_menu->setEnabled(false);
    frmComprobantes->setEnabled(false);
    const QDate hoy = cfg().FechaTrabajo;
    centrarCierre();
    cpxCierre->show();
    // The bar ends one step past the month: for May it runs from 0 to 6.
    ProgressBar1->setRange(0, hoy.month() + 1);
    ProgressBar1->setValue(0);
    // Lets the panel paint itself before the long work starts.
    QApplication::processEvents();

    // The bar moves as each month is written, and the window repaints meanwhile; the menus
    // are off, so nothing the operator does can start another closing inside this one.
    struct AvanceCierre final : Avance {
        explicit AvanceCierre(QProgressBar *barra) : m_barra(barra) {}
        void setValor(int valor) override
        {
            // The base class still records the value; the bar and the repaint come on top of it.
            Avance::setValor(valor);
            m_barra->setValue(valor);
            QApplication::processEvents();
        }
        QProgressBar *m_barra;
    } avance(ProgressBar1);
    CierreContable cierre;
    // The date is tested first, so an invalid working date does not start the closing and ends in
    // the error message.
    const bool ok =
        hoy.isValid() && cierre.RegenerarSaldosIniciales(hoy.year(), hoy.month(), &avance);
    QApplication::processEvents();

    // The window is usable again before the result is told, both after a success and after a
    // failure.
    cpxCierre->hide();
    m_menu->setEnabled(true);
    frmComprobantes->setEnabled(true);
    m_cerrando = false;
    if (ok) {
        ModuleMsg::MensajeInformacion(QStringLiteral("Proceso completo"),
                                      QStringLiteral("Cierre Contabilidad"));
    } else {
        ModuleMsg::MensajeError(QStringLiteral("Error en el Proceso\n") + cierre.error(),
                                QStringLiteral("Cierre Contabilidad"));
    }
}

void FrmRMes::MostrarPanelFactura(int tipo)
{
    // Placed again at each opening, just below the menu bar at the height it has by then; the
    // position given when the panel was made uses a fixed 24 pixels instead.
    cxpFactura->move(240 / modTabla::kTwipsPorPixel,
                     m_menu->height() + 120 / modTabla::kTwipsPorPixel);
    cxpFactura->Mostrar(tipo);
}

void FrmRMes::OcultarPanelFactura()
{
    cxpFactura->hide();
    Label2->setVisible(true);
}

// The three Modo methods record a number in m_modoPanelFactura and close the document panel: 0
// here, 2 in ModoComprobanteEgreso and 1 in ModoFacturaCompra.
void FrmRMes::ModoFacturaVenta()
{
    m_modoPanelFactura = 0;
    OcultarPanelFactura();
}

void FrmRMes::ModoComprobanteEgreso()
{
    m_modoPanelFactura = 2;
    OcultarPanelFactura();
}

void FrmRMes::ModoFacturaCompra()
{
    m_modoPanelFactura = 1;
    OcultarPanelFactura();
}

void FrmRMes::cmdBuscarFactura_Click()
{
    cxpFactura->cmdBuscarFactura_Click();
}

void FrmRMes::AbrirPlanCuentas()
{
    Frame1B->AbrirPlanCuentas();
}

void FrmRMes::DeshabilitarGrupo()
{
    habilitarGrupo(false);
}

void FrmRMes::HabilitarGrupo()
{
    habilitarGrupo(true);
}

// Turns the filters, the statement buttons, the main grid and two menu entries on or off. The
// table and expense entries and the exit button are left as they are. Calls are not counted: a
// single enable undoes any number of disables.
void FrmRMes::habilitarGrupo(bool habilitado)
{
    for (QWidget *w : std::initializer_list<QWidget *>{cboMes, txtAnio, cmdPyG, cmdBalanceGeneral,
                                                       cmdBalancePrueba, msgPrincipal}) {
        w->setEnabled(habilitado);
    }
    mnuInformes->setEnabled(habilitado);
    mnuCierreMensual->setEnabled(habilitado);
}

// Turns the statements off while the panel is open; the panel's Salir signal turns them on again.
// The move is needed each time, since closing the panel leaves it further down.
void FrmRMes::AbrirRegistroTercero()
{
    DeshabilitarGrupo();
    FrmTercero->move(720 / modTabla::kTwipsPorPixel, 600 / modTabla::kTwipsPorPixel);
    FrmTercero->show();
    FrmTercero->raise();
    // The panel must have a child named Txt1_0, because the result is used without a test.
    FrmTercero->findChild<QWidget *>(QStringLiteral("Txt1_0"))->setFocus();
}

// ---- Journal listings -------------------------------------------------------------------------

void FrmRMes::mostrarListado(FlexGridReport *grilla, const ListadosKonta::Listado &listado,
                             bool formato)
{
    // Common end of the journal listings: empty, load, format if asked, choose the row, show. A
    // filaActual of 0 or less leaves the current row as loading left it. Showing comes last, which
    // also brings back a grid that was hidden, like the one BuscarMovimientoMes hides before its
    // search.
    grilla->Limpiar();
    grilla->CargarListado(listado.lista);
    if (formato) {
        grilla->FormatoTabla();
    }
    if (listado.filaActual > 0) {
        grilla->row(listado.filaActual);
    }
    grilla->show();
}

void FrmRMes::altoGrilla(int twips)
{
    // 0: the grid takes what the statements frame gives it again.
    msgPrincipal->setMaximumHeight(twips > 0 ? twips / modTabla::kTwipsPorPixel : QWIDGETSIZE_MAX);
}

void FrmRMes::AuxiliarContableMes()
{
    // The records stay in m_origen after the listing is made, so ListarMovimientos can arrange
    // them again without another query.
    m_origen.setRegistros(
        DAO_Konta().DiarioMes(m_fechaFinMesAnterior.month(), m_fechaFinMesAnterior.year()));
    mostrarListado(msgPrincipal, ListadosKonta::AuxiliarContableMes(m_origen.registros()));
    // Every other row from the first stands out.
    for (int fila = 1; fila < msgPrincipal->rows(); fila += 2) {
        for (int c = 0; c < 2; ++c) {
            msgPrincipal->ColorearCelda(QColor(128, 255, 128), fila, c);
        }
    }
    ldlTituloGeneral->setText(QStringLiteral("Auxiliar Contable"));
    altoGrilla(msgPrincipal->rows() > 29 ? 8000 : 245 * (msgPrincipal->row() + 1));
}

// Lists the journal of the account on the grid's current row and puts the result in that same
// grid.
void FrmRMes::MayorCuenta()
{
    m_fechaFinMesAnterior = platform::Clock::now().date();
    // The code has to be read before mostrarListado empties the grid that holds it.
    const QString codigo = msgPrincipal->TextMatrix(msgPrincipal->row(), 0);
    m_origen.setRegistros(DAO_Konta().DiarioCuenta(codigo));
    mostrarListado(msgPrincipal,
                   ListadosKonta::MayorCuenta(m_origen.registros(), m_fechaFinMesAnterior,
                                              cfg().FechaTrabajo));
    FormatearReporte();
    // The limit grows with the rows up to 21: 21 rows give 240 * 21 + 240 = 5280 twips, and from
    // 22 rows on it stays at 5500.
    altoGrilla(msgPrincipal->rows() > 21 ? 5500 : 240 * msgPrincipal->rows() + 240);
}

// Makes no query of its own: it lists whatever records the last operation left in m_origen, so one
// that loads them has to run before it.
void FrmRMes::ListarMovimientos()
{
    mostrarListado(msgPrincipal,
                   ListadosKonta::ListarMovimientos(m_origen.registros(), cfg().FechaTrabajo));
    // With 19 rows the limit is 240 * 19 + 240 = 4800 twips; from 20 rows on it is 5000.
    altoGrilla(msgPrincipal->rows() > 19 ? 5000 : 240 * msgPrincipal->rows() + 240);
    FormatearReporte();
}

// Shows the month's auxiliary of the current row's account beside the main grid, which keeps its
// listing. The month is the option chosen in the label menu; outside 1 to 12 just the account's
// title text is renewed and nothing is loaded.
void FrmRMes::AuxiliarCuentaMes()
{
    const QString codigo = msgPrincipal->TextMatrix(msgPrincipal->row(), 0);
    TituloCuentaPuc();
    const int mes = OpcionMenu();
    if (mes < 1 || mes > 12) {
        return;
    }
    // Day 1 exists in every month, whereas keeping the old day could give an invalid date, such as
    // 31 February. The year stays that of the date held so far.
    m_fechaFinMesAnterior = QDate(m_fechaFinMesAnterior.year(), mes, 1);
    // The auxiliary takes its half of the width before it is loaded: its columns share the
    // width it has then.
    lblTituloCuenta->show();
    msgAuxiliar->show();
    auto *zona = frmComprobantes->findChild<QHBoxLayout *>(QStringLiteral("zonaGrillas"));
    // A factor of 1 equals that of the main grid, so the two share the width; until now the side
    // had 0.
    zona->setStretchFactor(
        frmComprobantes->findChild<QVBoxLayout *>(QStringLiteral("ladoAuxiliar")), 1);
    // Applies the new widths at once, where the layout would otherwise wait for the next round of
    // events.
    frmComprobantes->layout()->activate();
    mostrarListado(msgAuxiliar,
                   ListadosKonta::AuxiliarCuentaMes(codigo, mes, m_fechaFinMesAnterior.year()),
                   true);
}

// Takes the account from the grid's current row and gives two texts: one for the label over the
// auxiliary, the other kept in m_textoEncabezadoReporte as the report's heading.
void FrmRMes::TituloCuentaPuc()
{
    const ListadosKonta::Titulo t =
        ListadosKonta::TituloCuentaPuc(msgPrincipal->TextMatrix(msgPrincipal->row(), 0));
    lblTituloCuenta->setText(t.caption);
    m_textoEncabezadoReporte = t.encabezado;
}

QString FrmRMes::NombreCuentaPuc(const QString &codigo)
{
    return ListadosKonta::NombreCuentaPuc(codigo);
}

// ---- Label menu, daily voucher and account search ----------------------------------------------

int FrmRMes::OpcionMenu() const
{
    return m_menuEtiquetas->OpcionMenu();
}

void FrmRMes::OpcionMenu(int opcion)
{
    m_menuEtiquetas->OpcionMenu(opcion);
}

void FrmRMes::MostrarOpciones()
{
    m_menuEtiquetas->MostrarOpciones();
}

void FrmRMes::AbrirOpcion(int entrada)
{
    m_menuEtiquetas->Abrir(entrada);
}

// Shows the voucher of the day held in m_fechaFinMesAnterior, which after an activation is the
// last day of the month before the working date. Its records replace those in m_origen.
void FrmRMes::ComprobanteDiario()
{
    const Configuracion &c = cfg();
    const QDate fecha = m_fechaFinMesAnterior;
    lblTituloComprobante->setText(
        c.cfgNombreEstablecimiento + QLatin1Char('\n') + c.cfgActividadEconomica +
        QLatin1Char('\n') + c.cfgNit + QStringLiteral("  ") + c.cfgNumeroIdentificacion +
        QLatin1Char('\n') + QStringLiteral("Comprobante Diario de Contabilidad ") +
        fecha.toString(QStringLiteral("dd/MM/yyyy")));
    lblTituloComprobante->show();
    // Here the field takes the month's number as text, "3" for March; NombresFecha puts a name in
    // it.
    m_nombreMes = QString::number(fecha.month());
    m_origen.setRegistros(DAO_Konta().DiarioFecha(fecha));
    const ListadosKonta::Listado voucher =
        ListadosKonta::ComprobanteDiario(m_origen.registros(), fecha);
    msgPrincipal->FixedCols(0);
    mostrarListado(msgPrincipal, voucher, true);
    FormatearReporte();
    // FormatearReporte has just made row 1 current, so the voucher's own row is set a second time.
    if (voucher.filaActual > 0) {
        msgPrincipal->row(voucher.filaActual);
    }
    for (const QString &m : voucher.mensajes) {
        ModuleMsg::MensajeSimple(m, c.cfgNombreEstablecimiento);
    }
}

// Lists the vouchers of the day in dtpFecha. The grid is loaded directly, without m_origen, so
// ListarMovimientos afterwards still works on the earlier records.
void FrmRMes::ComprobantesDeFecha()
{
    cxpFactura->hide();
    dtpFecha->show();
    frmComprobantes->show();
    // In mode 10 BuscarMovimientoMes hides and empties the grid and goes no further.
    m_modoBusqueda = 10;
    altoGrilla(0);
    msgPrincipal->CargarListado(ListadosKonta::ComprobanteDeFecha(dtpFecha->date()));
}

void FrmRMes::ComprobantesDiaAnterior()
{
    // The day box must be set first, since ComprobantesDeFecha takes its date from there. On 1
    // March 2024 this gives 29 February 2024.
    dtpFecha->setDate(cfg().FechaTrabajo.addDays(-1));
    ComprobantesDeFecha();
}

void FrmRMes::MostrarComprobantesFecha()
{
    ComprobantesDeFecha();
}

void FrmRMes::MostrarRegistroTercero()
{
    AbrirRegistroTercero();
}

// Writes the main grid to libro1.xlsx in the documents folder, the same path at each export, and
// hands the file to ImprimirArchivo. A failed export stops before that step, and each step has its
// own message.
void FrmRMes::ExportarReporteExcel()
{
    QString ruta = platform::Paths::documentsFolder() + QStringLiteral("/libro1.xlsx");
    // The title is the heading of the grid's second column, in row 0.
    QString titulo = msgPrincipal->TextMatrix(0, 1);
    if (!modExcel::ExportarTablaExcel(ruta, msgPrincipal->grillaVisible(), titulo, nullptr)) {
        ModuleMsg::MensajeSimple(QStringLiteral("Error en el Proceso"), QString());
        return;
    }
    QString error;
    if (!Utilidades::ImprimirArchivo(ruta, &error)) {
        ModuleMsg::MensajeError(error, QString());
    }
}

// Fills the account list with the names that match the text. The old rows go before the text is
// tested, so an empty box leaves the list hidden and empty, with no query and no message.
void FrmRMes::BuscarCuentaNombre()
{
    const QString texto = txtBuscarNombre->text();
    lstCuentas->setVisible(!texto.isEmpty());
    lstCuentas->setRowCount(0);
    lstCuentas->setColumnWidth(0, 3200 / modTabla::kTwipsPorPixel);
    lstCuentas->setColumnWidth(1, 1000 / modTabla::kTwipsPorPixel);
    if (texto.isEmpty()) {
        return;
    }
    // The chart goes into a local source, so the journal records in m_origen are kept for the
    // listings.
    OrigenRegistros plan;
    plan.setRegistros(DAO_Konta().CuentasArbolPuc(QString()));
    bool hallado = false;
    const QList<QStringList> filas = ListadosKonta::CuentasPorNombre(plan, texto, &hallado);
    for (const QStringList &f : filas) {
        const int r = lstCuentas->rowCount();
        lstCuentas->insertRow(r);
        lstCuentas->setItem(r, 0, new QTableWidgetItem(f.at(0)));
        lstCuentas->setItem(r, 1, new QTableWidgetItem(f.at(1)));
    }
    if (!hallado) {
        ModuleMsg::MensajeSimple(QStringLiteral("No encuentro ese nombre"),
                                 cfg().cfgNombreEstablecimiento);
    }
}

// Search by code into the same list. Unlike the search by name, an empty box leaves the list as it
// was, and a search without results ends with an empty list and no message.
void FrmRMes::BuscarCuentaCodigo()
{
    const QString texto = txtBuscarCodigo->text();
    if (texto.isEmpty()) {
        return;
    }
    lstCuentas->show();
    lstCuentas->setRowCount(0);
    lstCuentas->setColumnWidth(0, 3200 / modTabla::kTwipsPorPixel);
    lstCuentas->setColumnWidth(1, 1000 / modTabla::kTwipsPorPixel);
    OrigenRegistros plan;
    plan.setRegistros(DAO_Konta().CuentasArbolPuc(QString()));
    for (const QStringList &f : ListadosKonta::CuentasPorCodigo(plan, texto)) {
        const int r = lstCuentas->rowCount();
        lstCuentas->insertRow(r);
        lstCuentas->setItem(r, 0, new QTableWidgetItem(f.at(0)));
        lstCuentas->setItem(r, 1, new QTableWidgetItem(f.at(1)));
    }
}

// Copies the chosen account's name and code to their boxes. With no current row (-1) the boxes
// keep their text; the list closes in both cases.
void FrmRMes::ElegirCuenta()
{
    const int fila = lstCuentas->currentRow();
    if (fila >= 0 && fila < lstCuentas->rowCount()) {
        txtNombreCuenta->setText(lstCuentas->item(fila, 0)->text());
        txtCodigoCuenta->setText(lstCuentas->item(fila, 1)->text());
    }
    lstCuentas->hide();
}

// Searches the movements of the month in m_fechaFinMesAnterior, in mode 3. The grid is hidden and
// emptied before the mode is looked at, so in the other modes it stays hidden.
void FrmRMes::BuscarMovimientoMes()
{
    msgPrincipal->hide();
    msgPrincipal->Limpiar();
    msgPrincipal->Cols(2);
    msgPrincipal->rows(1);
    msgPrincipal->ColWidth(0, 2700);
    msgPrincipal->ColWidth(1, 1000);
    if (m_modoBusqueda == 4) {
        ModuleMsg::MensajeSimple(QStringLiteral("Puc"), QString());
        return;
    }
    if (m_modoBusqueda != 3) {
        return;
    }
    // Loaded before the text is tested: even with an empty box m_origen ends up holding the
    // month's records.
    m_origen.setRegistros(
        DAO_Konta().DiarioMes(m_fechaFinMesAnterior.month(), m_fechaFinMesAnterior.year()));
    const QString texto = txtBuscarMovimiento->text();
    if (texto.isEmpty()) {
        msgPrincipal->Limpiar();
        return;
    }
    const ListadosKonta::Listado hallados = ListadosKonta::BuscarMovimientoMes(m_origen, texto);
    mostrarListado(msgPrincipal, hallados);
    for (const QString &m : hallados.mensajes) {
        ModuleMsg::MensajeSimple(m, cfg().cfgNombreEstablecimiento);
    }
    // Fewer than 4 rows get a fixed 700 twips; 4 rows give 250 * 4 = 1000 and 10 rows 2500.
    altoGrilla(msgPrincipal->rows() < 4 ? 700 : 250 * msgPrincipal->rows());
    msgPrincipal->show();
}

// Works from m_fechaCalendario. The methods that change that date do not call it, so it has to run
// after them for the names to match.
void FrmRMes::NombresFecha()
{
    m_nombreDia = CalendarioKonta::NombreDia(m_fechaCalendario);
    m_nombreMes = CalendarioKonta::NombreMes(m_fechaCalendario.month());
}

void FrmRMes::MesAnterior()
{
    m_fechaCalendario = CalendarioKonta::MesAnterior(m_fechaCalendario);
}

// Leaves both dates equal: m_fechaMesSiguiente keeps the month reached and the calendar moves to
// it.
void FrmRMes::MesSiguiente()
{
    m_fechaMesSiguiente = CalendarioKonta::MesSiguiente(m_fechaCalendario);
    m_fechaCalendario = m_fechaMesSiguiente;
}

// Moves the calendar to the month and year chosen, then writes the index and the year back to
// their controls. A year that is not a number is read as 0.
void FrmRMes::CambiarMes()
{
    int indice = lstMes->currentIndex();
    int anio = txtAnioCalendario->text().toInt();
    m_fechaCalendario = CalendarioKonta::CambiarMes(indice, anio);
    // Keeps the list from sending signals until the method ends, so that setting its index here
    // does not count as another choice of month.
    const QSignalBlocker quieto(lstMes);
    lstMes->setCurrentIndex(indice);
    txtAnioCalendario->setText(QString::number(anio));
}

// Filters a key for a numeric box: setting KeyAscii to 0 discards it, leaving it alone lets it
// through. Enter (13) is discarded and moves the focus on, and backspace (8) passes without a
// check.
void FrmRMes::FiltrarTeclaNumero(int &KeyAscii, QWidget *caja, bool pitar)
{
    if (KeyAscii == 13) {
        KeyAscii = 0;
        if (caja) {
            // The focus goes to the box first, so that focusNextChild starts from it and reaches
            // the control after it.
            caja->setFocus();
        }
        focusNextChild();
        return;
    }
    if (KeyAscii == 8) {
        return;
    }
    const auto *linea = qobject_cast<QLineEdit *>(caja);
    // Tests the text as it would be with the key added at the end: "12" and the key 5 give "0125".
    // The leading zero means that an empty box is tested as "0" plus the key, and a widget that is
    // not a QLineEdit counts as empty.
    const QString propuesto =
        QStringLiteral("0") + (linea ? linea->text() : QString()) + QChar(KeyAscii);
    if (!TextoNumerico::esNumerico(propuesto)) {
        KeyAscii = 0;
        if (pitar) {
            QApplication::beep();
        }
    }
}

// The opposite filter, for text: the keys 0 to 9 (codes 48 to 57) are discarded and the rest pass.
void FrmRMes::RechazarDigitos(int &KeyAscii)
{
    if (KeyAscii >= '0' && KeyAscii <= '9') {
        KeyAscii = 0;
    }
}

// Hides the statements frame with everything laid out in it, grids included; Label10 belongs to
// the window and has to be hidden separately.
void FrmRMes::OcultarComprobantes()
{
    frmComprobantes->hide();
    Label10->hide();
}
