/*
 * Registers, looks up, changes and fulfils reservations on three tabs: entry beside today's
 * registrations, a calendar with the reservations of a day, and the list of those still
 * unfulfilled. A click on a row of the first two tabs puts its number in m_idReservaActual and
 * loads it through CargarReserva or CargarReservaConsulta; saving goes through leer and then the
 * DAO. Both tabs share that number, m_editando and m_clienteReserva, so changing tab resets them.
 * The third tab works straight from its grid rows. The constructor only builds widgets; the first
 * showEvent prepares the money boxes and loads the lists.
 */
#include "FrmReservas.h"

#include "Almanaque.h"

#include "staff/DAO_Reservas.h"

#include "reports/TiqueteReserva.h"

#include "controls/BtnGeneral.h"
#include "controls/ControlPanelXP.h"
#include "controls/EstiloTactil.h"
#include "controls/FlexGridReport.h"
#include "controls/ModuleComponentes.h"
#include "controls/TextValidador.h"

#include "data/Configuracion.h"
#include "data/Dinero.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/Utilidades.h"
#include "data/Variables.h"

#include "platform/Clock.h"

#include <QApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <functional>
#include <limits>

namespace {

constexpr int kDedo = 48;
// The frame and inner margins of a date or hour box around its text and arrows.
constexpr int kMargenCaja = 12;
const QColor kRosado(255, 192, 192);
const QColor kVerdeClaro(128, 255, 128);
const QString kTituloRegistro = QStringLiteral("Datos de Registro");

QColor colorEstado(const QString &estado)
{
    // Any text other than exactly "Pendiente" is painted as fulfilled, an empty state included.
    return estado == QLatin1String("Pendiente") ? kRosado : kVerdeClaro;
}

// A list of reservations, one row each painted by its state: "ID" (the key), "Fecha",
// "Cliente", "Abono" (as abono writes it), "Especie", "Detalles", and when accion is given a last
// column of that title whose cells read "Clic para cerrar".
void listar(FlexGridReport *g, const QList<clsReserva> &reservas,
            const std::function<QString(const clsReserva &)> &abono, const QString &accion)
{
    // These titles and the celdas list below must keep the same order, since cells are placed by
    // position, while the click handlers and the ColWidth calls find their columns by title.
    QStringList titulos{QStringLiteral("ID"),      QStringLiteral("Fecha"),
                        QStringLiteral("Cliente"), QStringLiteral("Abono"),
                        QStringLiteral("Especie"), QStringLiteral("Detalles")};
    if (!accion.isEmpty()) {
        titulos << accion;
    }
    g->Limpiar();
    g->Cols(int(titulos.size()));
    // Row 0 holds the titles, so the first reservation lands in row 1 and the click handlers
    // refuse rows below 1.
    g->rows(1);
    for (int c = 0; c < titulos.size(); ++c) {
        g->TextMatrix(0, c, titulos.at(c));
    }
    for (const clsReserva &r : reservas) {
        QStringList celdas{QString::number(r.idCodigo()),
                           r.FechaReserva().toString(QStringLiteral("dd/MM/yyyy")),
                           r.Nombre(),
                           abono(r),
                           r.especie(),
                           r.Detalles()};
        if (!accion.isEmpty()) {
            celdas << QStringLiteral("Clic para cerrar");
        }
        g->AddItem(celdas.join(QLatin1Char('\t')));
        // The row just added is the last one. With the heading and two reservations rows() is 3,
        // and the second reservation is row 2.
        g->PintarFila(g->rows() - 1, colorEstado(r.estado()));
    }
    g->FormatoTabla();
}

QLineEdit *campo(const QString &nombre, QWidget *padre)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(nombre);
    c->setMinimumHeight(kDedo);
    return c;
}

QDateEdit *selectorDia(const QString &nombre, QWidget *padre)
{
    auto *d = new QDateEdit(padre);
    d->setObjectName(nombre);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The whole date and the calendar's arrow a finger wide: a narrower box cuts the year.
    d->setMinimumSize(d->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000  ")) +
                          EstiloTactil::kMinimo + kMargenCaja,
                      kDedo);
    return d;
}

QTimeEdit *selectorHora(const QString &nombre, QWidget *padre)
{
    auto *t = new QTimeEdit(padre);
    t->setObjectName(nombre);
    t->setDisplayFormat(QStringLiteral("HH:mm"));
    // The hour and both arrows a finger wide side by side: a narrower box cuts the minutes.
    t->setMinimumSize(t->fontMetrics().horizontalAdvance(QStringLiteral("00:00  ")) +
                          2 * EstiloTactil::kMinimo + kMargenCaja,
                      kDedo);
    return t;
}

BtnGeneral *boton(const QString &nombre, int tipo, const QString &titulo, QWidget *padre)
{
    auto *b = new BtnGeneral(tipo, titulo, padre);
    b->setObjectName(nombre); // its own size is already a finger's
    return b;
}

TextValidador *caja(const QString &nombre, const QString &titulo, QWidget *padre)
{
    auto *t = new TextValidador(padre);
    t->setObjectName(nombre);
    t->Caption(titulo);
    t->setMinimumHeight(kDedo);
    return t;
}

FlexGridReport *grilla(const QString &nombre, QWidget *padre)
{
    auto *g = new FlexGridReport(padre);
    g->setObjectName(nombre);
    g->Filtro(false);
    return g;
}

QString horaDeHoy()
{
    // Only the hour is taken from the clock, since the zeros in the format are literal text: 14:37
    // gives "14:00:00".
    return platform::Clock::now().time().toString(QStringLiteral("HH:00:00"));
}

QTime horaLeida(const QString &texto)
{
    // A new reservation is sent with its hour as "HH:mm" and a modified one with ":00" added, so
    // both lengths are tried: "19:30:00" fits the first form and "19:30" only the second. Text
    // that fits neither gives an invalid QTime, which QTimeEdit::setTime ignores, so the box keeps
    // the hour it had.
    for (const QString &forma : {QStringLiteral("H:mm:ss"), QStringLiteral("H:mm")}) {
        const QTime t = QTime::fromString(texto.trimmed(), forma);
        if (t.isValid()) {
            return t;
        }
    }
    return {};
}

QString montoTexto(Dinero valor)
{
    return Utilidades::FormatoNumero(valor.aDouble(), Dinero::decimalesMoneda());
}

} // namespace

FrmReservas::FrmReservas(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FrmReservas"));
    setWindowTitle(QStringLiteral("Registro de Reservas"));
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(6, 6, 6, 6);
    raiz->setSpacing(4);
    tabReservas = new QTabWidget(this);
    tabReservas->setObjectName(QStringLiteral("tabReservas"));
    auto *registro = new QWidget;
    auto *consulta = new QWidget;
    auto *pendientes = new QWidget;
    tabReservas->addTab(registro, QStringLiteral("Registrar o Modificar"));
    tabReservas->addTab(consulta, QStringLiteral("Consulta"));
    tabReservas->addTab(pendientes, QStringLiteral("Sin Cumplirr"));
    // Tabs as tall as the close button that stands beside them: a lower bar would cut it.
    tabReservas->setStyleSheet(QStringLiteral("QTabBar::tab { min-height: %1px; padding: 0 16px; }")
                                   .arg(BtnGeneral::kTamano.height()));
    construirRegistro(registro);
    construirConsulta(consulta);
    construirPendientes(pendientes);
    raiz->addWidget(tabReservas, 1);

    // The legend and the close button beside the tabs: the lines below are the lists'.
    auto *esquina = new QWidget(tabReservas);
    auto *pie = new QHBoxLayout(esquina);
    pie->setContentsMargins(0, 0, 0, 2);
    pie->addWidget(construirLeyenda());
    cmdCerrar =
        boton(QStringLiteral("cmdCerrar"), BtnGeneral::Cerrar, QStringLiteral("Salir"), esquina);
    pie->addWidget(cmdCerrar);
    tabReservas->setCornerWidget(esquina, Qt::TopRightCorner);

    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
    // Connected only after the pages are in and built, because QTabWidget emits currentChanged
    // when its first page is added and LimpiarCampos would then reach for widgets that do not
    // exist yet. A number loaded on one tab must not be saved with the fields of another, so each
    // change of tab drops it.
    connect(tabReservas, &QTabWidget::currentChanged, this, [this] {
        m_editando = false;
        m_idReservaActual = 0;
        LimpiarCampos();
    });
    resize(1000, 700);
}

QWidget *FrmReservas::construirLeyenda()
{
    // Created without a parent; the layout that receives it in the constructor gives it one.
    auto *leyenda = new QWidget;
    auto *fila = new QHBoxLayout(leyenda);
    fila->setContentsMargins(0, 0, 0, 0);
    for (const auto &[color, texto, nombre] :
         {std::tuple{kRosado, QStringLiteral("Reserva Pendiente"), QStringLiteral("Shape1_0")},
          std::tuple{kVerdeClaro, QStringLiteral("Reserva Cumplida"),
                     QStringLiteral("Shape1_1")}}) {
        auto *cuadro = new QLabel(leyenda);
        cuadro->setObjectName(nombre);
        cuadro->setFixedSize(20, 20);
        cuadro->setStyleSheet(
            QStringLiteral("background: %1; border: 1px solid gray;").arg(color.name()));
        fila->addWidget(cuadro);
        fila->addWidget(new QLabel(texto, leyenda));
        fila->addSpacing(16);
    }
    return leyenda;
}

void FrmReservas::construirRegistro(QWidget *pagina)
{
    auto *columnas = new QHBoxLayout(pagina);
    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(new QLabel(QStringLiteral("Reservas Registradas Hoy"), pagina));
    fgrReservasHoy = grilla(QStringLiteral("fgrReservasHoy"), pagina);
    izquierda->addWidget(fgrReservasHoy, 1);
    columnas->addLayout(izquierda, 4);

    frmRegistroReserva = new ControlPanelXP(pagina);
    frmRegistroReserva->setObjectName(QStringLiteral("frmRegistroReserva"));
    frmRegistroReserva->setCaption(QStringLiteral("Datos para la Reserva"));
    frmRegistroReserva->setCanExpand(false);
    frmRegistroReserva->setPanelOpen(true);
    // The panel keeps the height it is given: the whole of its fields, within a 768-line screen.
    frmRegistroReserva->setSizeHeight(590 * ModuleComponentes::kTwipsPorPixel);
    auto *panel = new QVBoxLayout(frmRegistroReserva);
    // The top margin starts the contents 4 pixels below the panel's own heading, which would
    // otherwise be covered by the buttons.
    panel->setContentsMargins(6, ControlPanelXP::kAltoCabecera + 4, 6, 4);
    panel->setSpacing(4);
    auto *botones = new QHBoxLayout;
    cmdNuevo = boton(QStringLiteral("cmdNuevo"), BtnGeneral::Nuevo, QStringLiteral("Nuevo"),
                     frmRegistroReserva);
    cmdImprimir = boton(QStringLiteral("cmdImprimir"), BtnGeneral::Imprimir,
                        QStringLiteral("Imprimir"), frmRegistroReserva);
    BtnRegistrar = boton(QStringLiteral("BtnRegistrar"), BtnGeneral::Guardar,
                         QStringLiteral("Guardar"), frmRegistroReserva);
    botones->addWidget(cmdNuevo);
    botones->addWidget(cmdImprimir);
    botones->addWidget(BtnRegistrar);
    panel->addLayout(botones);
    Label7 = new QLabel(frmRegistroReserva);
    Label7->setObjectName(QStringLiteral("Label7"));
    panel->addWidget(Label7);

    Frame = new QGroupBox(frmRegistroReserva);
    Frame->setObjectName(QStringLiteral("Frame"));
    Frame->setAutoFillBackground(true);
    auto *formulario = new QFormLayout(Frame);
    formulario->setVerticalSpacing(4);
    formulario->setContentsMargins(6, 4, 6, 4);
    TextNombreCliente = campo(QStringLiteral("TextNombreCliente"), Frame);
    TextTelefono = campo(QStringLiteral("TextTelefono"), Frame);
    dtpFecha = selectorDia(QStringLiteral("dtpFecha"), Frame);
    dtpHora = selectorHora(QStringLiteral("dtpHora"), Frame);
    TextPersonas = campo(QStringLiteral("TextPersonas"), Frame);
    TextMesa = campo(QStringLiteral("TextMesa"), Frame);
    TextDetalles = campo(QStringLiteral("TextDetalles"), Frame);
    formulario->addRow(QStringLiteral("A Nombre de"), TextNombreCliente);
    formulario->addRow(QStringLiteral("Telefono"), TextTelefono);
    auto *diaHora = new QHBoxLayout;
    diaHora->addWidget(dtpFecha, 1);
    diaHora->addWidget(new QLabel(QStringLiteral("Hora"), Frame));
    diaHora->addWidget(dtpHora);
    formulario->addRow(QStringLiteral("Para el Dia"), diaHora);
    auto *personasMesa = new QHBoxLayout;
    personasMesa->addWidget(TextPersonas);
    personasMesa->addWidget(new QLabel(QStringLiteral("Mesa"), Frame));
    personasMesa->addWidget(TextMesa);
    formulario->addRow(QStringLiteral("Numero de Personas"), personasMesa);
    formulario->addRow(QStringLiteral("Observaciones"), TextDetalles);
    auto *abono = new QGroupBox(QStringLiteral("Abono"), Frame);
    abono->setObjectName(QStringLiteral("frmAbono"));
    auto *montos = new QGridLayout(abono);
    montos->setContentsMargins(6, 2, 6, 4);
    montos->setVerticalSpacing(0);
    txtAbonoEfectivo = caja(QStringLiteral("txtAbonoEfectivo"), QStringLiteral("Efectivo"), abono);
    txtAbonoTarjeta = caja(QStringLiteral("txtAbonoTarjeta"), QStringLiteral("Tarjeta"), abono);
    txtAbonoConsignacion =
        caja(QStringLiteral("txtAbonoConsignacion"), QStringLiteral("Consignacion"), abono);
    int columnaAbono = 0;
    // One column per means of payment, with the caption in row 0 and the box in row 1. The column
    // is advanced only in the second call, so that caption and box share it.
    for (TextValidador *t : {txtAbonoEfectivo, txtAbonoTarjeta, txtAbonoConsignacion}) {
        montos->addWidget(new QLabel(t->Caption(), abono), 0, columnaAbono);
        montos->addWidget(t, 1, columnaAbono++);
    }
    formulario->addRow(abono);
    chkEstado = new QPushButton(QStringLiteral("Estado de Reserva"), Frame);
    chkEstado->setObjectName(QStringLiteral("chkEstado"));
    chkEstado->setMinimumHeight(kDedo);
    formulario->addRow(chkEstado);
    panel->addWidget(Frame, 1);
    // The wider share to the fields: the day and the hour side by side need it whole.
    columnas->addWidget(frmRegistroReserva, 5);

    // Each call places its second widget right after its first, so the calls have to run in the
    // order of the form for the chain to hold from the name to the details.
    setTabOrder(TextNombreCliente, TextTelefono);
    setTabOrder(TextTelefono, dtpFecha);
    setTabOrder(dtpFecha, dtpHora);
    setTabOrder(dtpHora, TextPersonas);
    setTabOrder(TextPersonas, TextMesa);
    setTabOrder(TextMesa, TextDetalles);
    // These are the fields where Enter moves the focus, as eventFilter lays down. For the cash
    // deposit the filter goes on the inner text box, because that is the widget that receives the
    // keys.
    for (QObject *o : {static_cast<QObject *>(TextNombreCliente),
                       static_cast<QObject *>(TextTelefono), static_cast<QObject *>(dtpFecha),
                       static_cast<QObject *>(TextPersonas), static_cast<QObject *>(TextMesa),
                       static_cast<QObject *>(txtAbonoEfectivo->cajaTexto())}) {
        o->installEventFilter(this);
    }

    connect(cmdNuevo, &BtnGeneral::Click, this, &FrmReservas::cmdNuevo_Click);
    connect(cmdImprimir, &BtnGeneral::Click, this, &FrmReservas::cmdImprimir_Click);
    connect(BtnRegistrar, &BtnGeneral::Click, this, &FrmReservas::BtnRegistrar_Click);
    connect(chkEstado, &QPushButton::clicked, this, &FrmReservas::chkEstado_Click);
    // Label7 follows the date whether it is changed by hand, by mostrar or by LimpiarCampos.
    connect(dtpFecha, &QDateEdit::dateChanged, this, &FrmReservas::MostrarDiaSemana);
    connect(fgrReservasHoy, &FlexGridReport::SelectRow, this,
            [this] { fgrReservasHoy_Click(fgrReservasHoy->row()); });
}

void FrmReservas::construirConsulta(QWidget *pagina)
{
    auto *columnas = new QHBoxLayout(pagina);
    auto *izquierda = new QVBoxLayout;
    LabelFechaConsulta = new QLabel(QStringLiteral("Fecha Consulta"), pagina);
    LabelFechaConsulta->setObjectName(QStringLiteral("LabelFechaConsulta_0"));
    izquierda->addWidget(LabelFechaConsulta);
    fgrConsultaReservas = grilla(QStringLiteral("fgrConsultaReservas"), pagina);
    izquierda->addWidget(fgrConsultaReservas, 1);
    columnas->addLayout(izquierda, 1);
    // The calendar beside the day's list rather than under it: list and calendar stacked take
    // more lines than a 768-line screen leaves below the tabs.
    dtpAlmanaque = new Almanaque(pagina);
    dtpAlmanaque->setObjectName(QStringLiteral("dtpAlmanaque"));
    auto *calendario = new QVBoxLayout;
    calendario->addWidget(dtpAlmanaque);
    calendario->addStretch(1);
    columnas->addLayout(calendario);

    frmConsultaReserva = new QGroupBox(pagina);
    frmConsultaReserva->setObjectName(QStringLiteral("frmConsultaReserva"));
    frmConsultaReserva->setAutoFillBackground(true);
    auto *formulario = new QFormLayout(frmConsultaReserva);
    txtClienteConsulta = campo(QStringLiteral("txtClienteConsulta"), frmConsultaReserva);
    txtTelefonoConsulta = campo(QStringLiteral("txtTelefonoConsulta"), frmConsultaReserva);
    dtpFechaConsulta = selectorDia(QStringLiteral("dtpFechaConsulta"), frmConsultaReserva);
    dtpHoraConsulta = selectorHora(QStringLiteral("dtpHoraConsulta"), frmConsultaReserva);
    txtPersonasConsulta = campo(QStringLiteral("txtPersonasConsulta"), frmConsultaReserva);
    txtMesaConsulta = campo(QStringLiteral("txtMesaConsulta"), frmConsultaReserva);
    txtDetalleConsulta = campo(QStringLiteral("txtDetalleConsulta"), frmConsultaReserva);
    formulario->addRow(QStringLiteral("Cliente"), txtClienteConsulta);
    formulario->addRow(QStringLiteral("Telefono"), txtTelefonoConsulta);
    formulario->addRow(QStringLiteral("Fecha Reserva"), dtpFechaConsulta);
    formulario->addRow(QStringLiteral("Hora"), dtpHoraConsulta);
    formulario->addRow(QStringLiteral("Numero de Personas"), txtPersonasConsulta);
    formulario->addRow(QStringLiteral("Mesa"), txtMesaConsulta);
    formulario->addRow(QStringLiteral("Observaciones"), txtDetalleConsulta);
    auto *abono = new QGroupBox(QStringLiteral("Abono"), frmConsultaReserva);
    abono->setObjectName(QStringLiteral("frmAbonoConsulta"));
    auto *montos = new QGridLayout(abono);
    // A column per means of payment, as on the first tab: the caption, what is paid so far
    // "+", the box of what is added.
    const auto filaAbono = [abono, montos](int columna, const QString &medio,
                                           const QString &etiqueta, const QString &cajaNombre,
                                           QLabel *&lbl, TextValidador *&txt) {
        montos->addWidget(new QLabel(medio, abono), 0, columna);
        auto *pagado = new QHBoxLayout;
        // lbl and txt are references to the members passed in, so these assignments set the very
        // fields that CargarReservaConsulta and camposConsulta use later.
        lbl = new QLabel(QStringLiteral("0"), abono);
        lbl->setObjectName(etiqueta);
        lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pagado->addWidget(lbl, 1);
        pagado->addWidget(new QLabel(QStringLiteral("+"), abono));
        montos->addLayout(pagado, 1, columna);
        txt = caja(cajaNombre, medio, abono);
        montos->addWidget(txt, 2, columna);
    };
    filaAbono(0, QStringLiteral("Efectivo"), QStringLiteral("lblAbonoEfectivo"),
              QStringLiteral("txtAbonoEfectivoConsulta"), lblAbonoEfectivo,
              txtAbonoEfectivoConsulta);
    filaAbono(1, QStringLiteral("Tarjeta"), QStringLiteral("lblAbonoTarjeta"),
              QStringLiteral("txtAbonoTarjetaConsulta"), lblAbonoTarjeta, txtAbonoTarjetaConsulta);
    filaAbono(2, QStringLiteral("Consignacion"), QStringLiteral("lblAbonoConsignacion"),
              QStringLiteral("txtAbonoConsignacionConsulta"), lblAbonoConsignacion,
              txtAbonoConsignacionConsulta);
    formulario->addRow(abono);
    auto *botones = new QHBoxLayout;
    cmdModificar = boton(QStringLiteral("cmdModificar"), BtnGeneral::Modificar,
                         QStringLiteral("Modificar"), frmConsultaReserva);
    cmdImprimirConsulta = boton(QStringLiteral("cmdImprimirConsulta"), BtnGeneral::Imprimir,
                                QStringLiteral("Imprimir"), frmConsultaReserva);
    botones->addWidget(cmdModificar);
    botones->addWidget(cmdImprimirConsulta);
    formulario->addRow(botones);
    columnas->addWidget(frmConsultaReserva, 1);

    connect(cmdModificar, &BtnGeneral::Click, this, &FrmReservas::cmdModificar_Click);
    connect(cmdImprimirConsulta, &BtnGeneral::Click, this, &FrmReservas::cmdImprimir_Click);
    connect(fgrConsultaReservas, &FlexGridReport::SelectRow, this,
            [this] { fgrConsultaReservas_Click(fgrConsultaReservas->row()); });
    // The form is cleared first, so that a reservation loaded from the former day cannot be
    // changed or printed while the list shows another day.
    connect(dtpAlmanaque, &Almanaque::ChangeValue, this, [this](const QDate &dia) {
        LimpiarCampos();
        ListarDia(dia);
    });
    // The marks are read for a single month, so moving to another month or year has to ask for
    // them again. The slot takes no argument and reads the calendar's own value.
    connect(dtpAlmanaque, &Almanaque::ChangeMonth, this, &FrmReservas::MarcarDiasReservados);
    connect(dtpAlmanaque, &Almanaque::ChangeYear, this, &FrmReservas::MarcarDiasReservados);
}

void FrmReservas::construirPendientes(QWidget *pagina)
{
    auto *columna = new QVBoxLayout(pagina);
    fgrListaPendientes = grilla(QStringLiteral("fgrListaPendientes"), pagina);
    columna->addWidget(fgrListaPendientes, 1);
    auto *pista = new QLabel(QStringLiteral("Puede hacer clic sobre una reserva para cumplirla o "
                                            "sobre la fecha para cambiar el dia y que se cumpla "
                                            "otro dia"),
                             pagina);
    pista->setObjectName(QStringLiteral("lblPista"));
    pista->setWordWrap(true);
    columna->addWidget(pista);
    connect(fgrListaPendientes, &FlexGridReport::SelectRow, this, [this] {
        const int c = fgrListaPendientes->MouseCol() - 1; // the link column is grid column 0
        // The handler gets the title of the column instead of its index, so it does not depend on
        // where listar places the column.
        fgrListaPendientes_Click(fgrListaPendientes->row(), fgrListaPendientes->TextMatrix(0, c));
    });
}

void FrmReservas::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The loading below runs once per window; showing it again after it was hidden keeps what was
    // typed and listed.
    if (m_cargada) {
        return;
    }
    m_cargada = true;
    setWindowIcon(QApplication::windowIcon());
    // The calendar needs its day before LimpiarCampos runs, because that method marks and lists by
    // dtpAlmanaque->Value().
    dtpAlmanaque->setValue(cfg().FechaTrabajo);
    for (TextValidador *t :
         {txtAbonoEfectivo, txtAbonoTarjeta, txtAbonoConsignacion, txtAbonoEfectivoConsulta,
          txtAbonoTarjetaConsulta, txtAbonoConsignacionConsulta}) {
        // All six deposit boxes take the same type, chosen by the currency. The limit and the
        // decimals are added only when the currency keeps cents.
        t->tipo(Dinero::tipoCajaMoneda());
        if (Dinero::conCentavos()) {
            t->Limites(1e12, Dinero::decimalesMoneda());
        }
    }
    LimpiarCampos();
    ListarDia(cfg().FechaTrabajo);
    ListarRegistradasHoy();
    ListarPendientes();
}

void FrmReservas::LimpiarCampos()
{
    // Zero means that no reservation is loaded: chkEstado_Click, cmdModificar_Click and
    // cmdImprimir_Click do nothing while it holds. m_editando is not touched here.
    m_idReservaActual = 0;
    // A fresh record keeps data of the previous customer out of the next reservation, since leer
    // later sets only the name, the phone and the cliente flag.
    m_clienteReserva = FichaTercero();
    m_clienteReserva.cliente = true;
    // The hour proposed is the current one with its minutes dropped, so a form cleared at 14:37
    // offers 14:00.
    const QTime hora = QTime::fromString(horaDeHoy(), QStringLiteral("HH:mm:ss"));
    for (QLineEdit *c :
         {TextNombreCliente, TextTelefono, TextPersonas, TextMesa, TextDetalles, txtClienteConsulta,
          txtTelefonoConsulta, txtPersonasConsulta, txtMesaConsulta, txtDetalleConsulta}) {
        c->clear();
    }
    for (TextValidador *t :
         {txtAbonoEfectivo, txtAbonoTarjeta, txtAbonoConsignacion, txtAbonoEfectivoConsulta,
          txtAbonoTarjetaConsulta, txtAbonoConsignacionConsulta}) {
        t->Text(QString());
    }
    dtpHora->setTime(hora);
    dtpHoraConsulta->setTime(hora);
    // Both dates start at the working date, which is also the earliest day that datosValidos
    // accepts.
    dtpFecha->setDate(cfg().FechaTrabajo);
    dtpFechaConsulta->setDate(cfg().FechaTrabajo);
    // Nothing loaded: nothing fulfilled to protect.
    BtnRegistrar->setEnabled(true);
    cmdModificar->setEnabled(true);
    // Clearing also reads the month's marks and the chosen day's list again, so a change that was
    // just saved shows on the second tab.
    MarcarDiasReservados();
    ListarDia(dtpAlmanaque->Value());
}

void FrmReservas::cmdNuevo_Click()
{
    LimpiarCampos();
    // With m_editando false, BtnRegistrar_Click registers a new reservation instead of modifying
    // one.
    m_editando = false;
    // A reservation that is not stored yet has no state to change; fgrReservasHoy_Click brings the
    // button back.
    chkEstado->hide();
    frmRegistroReserva->show();
    dtpAlmanaque->hide();
    // CargarReserva disables Frame for a fulfilled reservation. It has to be enabled before the
    // focus is set, because a disabled widget cannot take it.
    Frame->setEnabled(true);
    TextNombreCliente->setFocus();
}

void FrmReservas::fgrReservasHoy_Click(int fila)
{
    // The number is read from the "ID" column, which has width 0 but keeps its text. On the
    // heading row that text is the title itself, which converts to 0, so the click is ignored.
    const QString id = fgrReservasHoy->TextMatrix(fila, QStringLiteral("ID"));
    if (fila < 1 || id.toInt() <= 0) {
        return;
    }
    chkEstado->show();
    // From here on BtnRegistrar_Click updates this number instead of registering another
    // reservation.
    m_editando = true;
    m_idReservaActual = id.toInt();
    CargarReserva(m_idReservaActual);
}

void FrmReservas::CargarReserva(qint32 numero)
{
    const clsReserva r = DAO_Reservas().getReserva(numero);
    // mostrar leaves the deposits to its callers, because the tabs treat them differently: here
    // the boxes take the whole amounts already paid, while the second tab shows those in labels
    // and keeps its boxes for what is added.
    mostrar(camposRegistro(), r);
    txtAbonoEfectivo->Text(montoTexto(r.AbonoEfectivo()));
    txtAbonoTarjeta->Text(montoTexto(r.AbonoTarjeta()));
    txtAbonoConsignacion->Text(montoTexto(r.AbonoConsignacion()));
    // Only a pending reservation can be edited or fulfilled. In any other state the fields and the
    // state button are locked and the button reads "Cumplida".
    const bool pendiente = r.estado() == QLatin1String("Pendiente");
    chkEstado->setText(pendiente ? QStringLiteral("Pendiente") : QStringLiteral("Cumplida"));
    chkEstado->setEnabled(pendiente);
    Frame->setEnabled(pendiente);
    QPalette fondo = Frame->palette();
    // The colour shows because construirRegistro turned on autoFillBackground for Frame. Grey
    // marks a pending reservation here, and the ordinary button colour a fulfilled one.
    fondo.setColor(QPalette::Window, pendiente ? QColor(128, 128, 128)
                                               : QApplication::palette().color(QPalette::Button));
    Frame->setPalette(fondo);
    // A fulfilled reservation stays as it was fulfilled.
    BtnRegistrar->setEnabled(pendiente);
}

bool FrmReservas::personasValidas(const QString &texto)
{
    // Whole numbers from 0 to 32767, the range of a qint16, are accepted. "4", " 4 " and "0" pass;
    // an empty box, "-1", "2.5" and "40000" do not.
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok && n >= 0 && n <= std::numeric_limits<qint16>::max();
}

Dinero FrmReservas::monto(TextValidador *caja)
{
    // Reading can change the screen: text that is not a number is replaced by "0" in the box and
    // counts as no money, so what is saved matches what the user sees.
    const std::optional<double> valor = TextoNumerico::aNumero(caja->Text());
    if (!valor) {
        caja->Text(QStringLiteral("0"));
        return {};
    }
    return Dinero::desde(*valor);
}

FrmReservas::Campos FrmReservas::camposRegistro() const
{
    // Campos is filled by position, so this list and the one in camposConsulta must both follow
    // the order of its members. Thanks to that, mostrar, leer and modificar serve the two tabs
    // without knowing which one they work on.
    return {
        TextNombreCliente, TextTelefono, dtpFecha,         dtpHora,         TextPersonas,
        TextMesa,          TextDetalles, txtAbonoEfectivo, txtAbonoTarjeta, txtAbonoConsignacion};
}

FrmReservas::Campos FrmReservas::camposConsulta() const
{
    return {txtClienteConsulta,      txtTelefonoConsulta,
            dtpFechaConsulta,        dtpHoraConsulta,
            txtPersonasConsulta,     txtMesaConsulta,
            txtDetalleConsulta,      txtAbonoEfectivoConsulta,
            txtAbonoTarjetaConsulta, txtAbonoConsignacionConsulta};
}

void FrmReservas::mostrar(const Campos &c, const clsReserva &r)
{
    c.nombre->setText(r.Nombre().trimmed());
    c.telefono->setText(r.Telefono().trimmed());
    // An hour that horaLeida cannot read leaves the box with the time it already showed.
    c.hora->setTime(horaLeida(r.Hora()));
    c.fecha->setDate(r.FechaReserva());
    c.personas->setText(QString::number(r.Personas()));
    c.detalles->setText(r.Detalles());
    c.mesa->setText(r.Mesa());
}

std::optional<FrmReservas::Lectura> FrmReservas::leer(const Campos &c)
{
    Lectura l;
    // Every deposit box is read, and an unreadable one set to "0", before any check speaks.
    l.efectivo = monto(c.efectivo);
    l.tarjeta = monto(c.tarjeta);
    l.consignacion = monto(c.consignacion);
    // A failed check has already told the user why, so the callers only stop when they get no
    // value.
    if (!datosValidos(c.nombre, c.personas, c.mesa, c.fecha)) {
        return std::nullopt;
    }
    // The customer is written only after every check has passed, so a refused form leaves
    // m_clienteReserva as it was.
    m_clienteReserva.Nombre = c.nombre->text().trimmed();
    m_clienteReserva.Telefono1 = c.telefono->text().trimmed();
    m_clienteReserva.cliente = true;
    // datosValidos has already accepted this text as a number in range, so the conversion needs no
    // check of its own.
    l.personas = c.personas->text().trimmed().toInt();
    return l;
}

bool FrmReservas::modificar(const Campos &c, const Lectura &l, bool consulta)
{
    // The number comes from m_idReservaActual, so a reservation must be loaded before this is
    // called. The hour goes out with seconds, 19:30 as "19:30:00". consulta tells the DAO which
    // tab the amounts come from: false with the first tab's full deposits, true with the second
    // tab's additions.
    if (DAO_Reservas().ModificarReserva(
            m_idReservaActual, m_clienteReserva, c.fecha->date(),
            c.hora->time().toString(QStringLiteral("HH:mm")) + QStringLiteral(":00"), l.personas,
            c.mesa->text(), c.detalles->text(), consulta, l.efectivo, l.tarjeta, l.consignacion)) {
        return true;
    }
    ModuleMsg::MensajeError(QStringLiteral("La reserva %1 no se modificó: ya no está "
                                           "pendiente o no se pudo guardar.")
                                .arg(m_idReservaActual),
                            kTituloRegistro);
    // The callers return on false without clearing the form, so the user keeps what was typed.
    return false;
}

bool FrmReservas::datosValidos(QLineEdit *nombre, QLineEdit *personas, QLineEdit *mesa,
                               QDateEdit *dia)
{
    // The checks run in a fixed order and stop at the first that fails, so the user sees one
    // message at a time. Where a field is given the focus, it is the one to correct.
    if (nombre->text().trimmed().isEmpty()) {
        ModuleMsg::MensajeInformacion(QStringLiteral("Debe seleccionar un cliente para la reserva"),
                                      kTituloRegistro);
        return false;
    }
    if (!personasValidas(personas->text())) {
        ModuleMsg::MensajeInformacion(QStringLiteral("Falta el Numero de Personas"),
                                      kTituloRegistro);
        personas->setFocus();
        return false;
    }
    if (mesa->text().trimmed().isEmpty()) {
        ModuleMsg::MensajeInformacion(QStringLiteral("Falta el Numero de la mesa"),
                                      kTituloRegistro);
        mesa->setFocus();
        return false;
    }
    // The limit is the working date from the settings and not the computer's clock; the working
    // date itself is accepted. As leer uses this check for changes too, a pending reservation from
    // a past day can be saved only with a new date.
    if (dia->date() < cfg().FechaTrabajo) {
        ModuleMsg::MensajeError(
            QStringLiteral("Fecha de la reserva no puede ser menor a la fecha del sistema"),
            kTituloRegistro);
        dia->setFocus();
        return false;
    }
    return true;
}

void FrmReservas::BtnRegistrar_Click()
{
    const Campos campos = camposRegistro();
    // From here the values come from leer, already checked. An empty result ends the method before
    // anything is written.
    const std::optional<Lectura> l = leer(campos);
    if (!l) {
        return;
    }
    if (!m_editando) {
        m_idReservaActual = DAO_Reservas().RegistrarReserva(
            m_clienteReserva, dtpFecha->date(), dtpHora->time().toString(QStringLiteral("HH:mm")),
            l->personas, TextMesa->text(), TextDetalles->text(), l->efectivo, l->tarjeta,
            l->consignacion);
        // A number of 0 or less means that nothing was stored. The form keeps its contents and
        // m_editando stays false, so pressing the button again tries a new registration.
        if (m_idReservaActual <= 0) {
            ModuleMsg::MensajeError(QStringLiteral("La reserva no quedó registrada; nada se "
                                                   "guardó. Intente de nuevo."),
                                    kTituloRegistro);
            return;
        }
        // The ticket is offered only for a new reservation, and before LimpiarCampos, which sets
        // the number back to 0.
        if (ModuleMsg::Pregunta(QStringLiteral("Desea Imprimir el Tiquete de Reserva"),
                                cfg().cfgNombreEstablecimiento)) {
            imprimirTiquete(m_idReservaActual);
        }
    } else if (!modificar(campos, *l, false)) {
        return;
    }
    Variables::Pausa(1);
    m_editando = false;
    LimpiarCampos();
    // The list of today's registrations is not part of LimpiarCampos, so it is read again here to
    // show the new or changed row.
    ListarRegistradasHoy();
    MarcarDiasReservados();
}

void FrmReservas::chkEstado_Click()
{
    if (m_idReservaActual == 0) {
        return;
    }
    // The three boxes are added up as they stand on the screen, and one that is not a number
    // counts as 0 without being rewritten, unlike in monto. With 20000 in cash and 5000 by card
    // the sum is 25000, so the reservation cannot be fulfilled from here.
    const Dinero abono =
        Dinero::desde(TextoNumerico::aNumero(txtAbonoEfectivo->Text()).value_or(0) +
                      TextoNumerico::aNumero(txtAbonoTarjeta->Text()).value_or(0) +
                      TextoNumerico::aNumero(txtAbonoConsignacion->Text()).value_or(0));
    if (abono > Dinero()) {
        ModuleMsg::MensajeInformacion(QStringLiteral("No puede cumplir una reserva con abono "
                                                     "hasta que el cliente la haga efectiva"),
                                      QStringLiteral("Cumplimieno de Reservas"));
        return;
    }
    if (!ModuleMsg::Pregunta(QStringLiteral("Una ves Cumplida la reserva no podra midificarla"),
                             QStringLiteral("Anulacion de Reserva"))) {
        return;
    }
    if (!DAO_Reservas().Cumplir(m_idReservaActual, 0)) {
        ModuleMsg::MensajeError(
            QStringLiteral("La reserva %1 no se cumplió: ya no está pendiente o no se pudo "
                           "guardar.")
                .arg(m_idReservaActual),
            QStringLiteral("Cumplimieno de Reservas"));
    }
    // Loaded again after success and failure alike, so that the state, the colours and the locked
    // fields show what is stored, including a reservation that was no longer pending.
    CargarReserva(m_idReservaActual);
}

void FrmReservas::cmdImprimir_Click()
{
    // The print buttons of both tabs end here, which works because the tabs share
    // m_idReservaActual. With nothing loaded the button does nothing.
    if (m_idReservaActual > 0) {
        imprimirTiquete(m_idReservaActual);
    }
}

void FrmReservas::imprimirTiquete(qint32 numero)
{
    // The printer is declared before the ticket that is built on it, so it is also destroyed after
    // it.
    imprimir impresora;
    TiqueteReserva tiquete(impresora);
    // NoImpreso is the only result reported to the user; any other one ends without a message. The
    // text of the error comes from the ticket, so it is read while the ticket still exists.
    if (tiquete.reserva(numero) == imprimir::EstadoDocumento::NoImpreso) {
        ModuleMsg::MensajeError(QStringLiteral("El tiquete de la reserva %1 no se imprimió: %2")
                                    .arg(numero)
                                    .arg(tiquete.error()),
                                cfg().cfgNombreEstablecimiento);
    }
}

void FrmReservas::MarcarDiasReservados()
{
    const QDate v = dtpAlmanaque->Value();
    // The month and the year are those of the calendar's value, so the days marked are the
    // reserved ones of that month alone.
    dtpAlmanaque->ListSelect(DAO_Reservas().ListaResevas(v.month(), v.year()));
}

void FrmReservas::ListarDia(const QDate &dia)
{
    // The day is handed over as ISO text, year first. The columns here come from the query with
    // its own titles, such as "idcodigo" and "Estado", and not from the titles that listar writes.
    Recordset rs = DAO_Reservas().ConsultarDia(dia.toString(Qt::ISODate), false);
    fgrConsultaReservas->CargarTabla(rs);
    if (fgrConsultaReservas->rows() > 2) {
        fgrConsultaReservas->RowHeightMin(400);
        fgrConsultaReservas->ColWidth(QStringLiteral("Detalles"), 2000);
        fgrConsultaReservas->ColWidth(QStringLiteral("Nombre"), 2000);
        // The number and the state are squeezed instead of removed, because
        // fgrConsultaReservas_Click reads the first and the colouring below reads the second.
        fgrConsultaReservas->ColWidth(QStringLiteral("idcodigo"), 10);
        fgrConsultaReservas->ColWidth(QStringLiteral("Estado"), 10);
        fgrConsultaReservas->ColWidth(QStringLiteral("Pago"), 1400);
        // Row 0 is the heading, so painting starts at row 1.
        for (int f = 1; f < fgrConsultaReservas->rows(); ++f) {
            fgrConsultaReservas->PintarFila(
                f, colorEstado(fgrConsultaReservas->TextMatrix(f, QStringLiteral("Estado"))));
        }
    }
    LabelFechaConsulta->setText(QStringLiteral("Fecha Consulta ") +
                                dia.toString(QStringLiteral("dd/MM/yyyy")));
}

void FrmReservas::fgrConsultaReservas_Click(int fila)
{
    const QString id = fgrConsultaReservas->TextMatrix(fila, QStringLiteral("idcodigo"));
    // The heading row has no number in this column, so its text converts to 0 and a click on it
    // changes nothing.
    if (fila < 1 || id.toInt() <= 0) {
        return;
    }
    // The number is set before loading and stays set for cmdModificar_Click and for the print
    // button.
    m_editando = true;
    m_idReservaActual = id.toInt();
    CargarReservaConsulta(m_idReservaActual);
}

void FrmReservas::CargarReservaConsulta(qint32 numero)
{
    const clsReserva r = DAO_Reservas().getReserva(numero);
    mostrar(camposConsulta(), r);
    // What was already paid goes into labels, which cannot be edited; the boxes beside them take
    // only new money.
    lblAbonoEfectivo->setText(montoTexto(r.AbonoEfectivo()));
    lblAbonoTarjeta->setText(montoTexto(r.AbonoTarjeta()));
    lblAbonoConsignacion->setText(montoTexto(r.AbonoConsignacion()));
    const bool pendiente = r.estado() == QLatin1String("Pendiente");
    // The buttons of this tab are children of the group, so disabling it stops them together with
    // the fields. On the first tab the buttons stand outside the group instead.
    frmConsultaReserva->setEnabled(pendiente);
    QPalette fondo = frmConsultaReserva->palette();
    // The colours differ from the first tab: here a fulfilled reservation turns the group green,
    // and a pending one has the ordinary button colour.
    fondo.setColor(QPalette::Window,
                   pendiente ? QApplication::palette().color(QPalette::Button) : kVerdeClaro);
    frmConsultaReserva->setPalette(fondo);
    cmdModificar->setEnabled(pendiente);
    for (TextValidador *t :
         {txtAbonoEfectivoConsulta, txtAbonoTarjetaConsulta, txtAbonoConsignacionConsulta}) {
        // Starting at "0" means that saving without touching the boxes adds no deposit. A paid
        // 20000 stays in its label, and typing 5000 sends 5000 and not 25000.
        t->Text(QStringLiteral("0"));
    }
}

void FrmReservas::cmdModificar_Click()
{
    // Without a loaded reservation there is no number to modify, and the fields are not even
    // checked.
    if (m_idReservaActual == 0) {
        return;
    }
    const Campos campos = camposConsulta();
    const std::optional<Lectura> l = leer(campos);
    // The order matters: leer must succeed before its result is used, and a modification that
    // fails leaves the form filled in for another try.
    if (!l || !modificar(campos, *l, true)) {
        return;
    }
    Variables::Pausa(1);
    m_editando = false;
    // Clearing also sets the number back to 0, so a second press of the button cannot save the
    // same change twice.
    LimpiarCampos();
    MarcarDiasReservados();
}

void FrmReservas::ListarRegistradasHoy()
{
    fgrReservasHoy->RowHeightMin(400);
    // The empty last argument leaves out the action column, so a click on this list loads the
    // reservation whichever column is touched.
    listar(fgrReservasHoy, DAO_Reservas().RegistroDia(cfg().FechaTrabajoTexto),
           [](const clsReserva &r) { return TextoNumerico::textoPorDefecto(r.Abono().aDouble()); },
           {});
    fgrReservasHoy->ColWidth(QStringLiteral("Detalles"), 2000);
    // Width 0 hides the number from the user, while fgrReservasHoy_Click still reads it from the
    // cell.
    fgrReservasHoy->ColWidth(QStringLiteral("ID"), 0);
}

void FrmReservas::ListarPendientes()
{
    // The deposit is written with montoTexto, and fgrListaPendientes_Click later turns that same
    // text back into a number to decide whether the reservation may be closed.
    listar(
        fgrListaPendientes, DAO_Reservas().SinCumplir(),
        [](const clsReserva &r) { return montoTexto(r.Abono()); }, QStringLiteral("Cerrar"));
    // The widths come after listar, which writes the titles that these calls look for. "ID" gets
    // width 0 but keeps the number needed for closing.
    for (const auto &[titulo, ancho] :
         {std::pair{QStringLiteral("Fecha"), 1000}, std::pair{QStringLiteral("Detalles"), 2000},
          std::pair{QStringLiteral("ID"), 0}, std::pair{QStringLiteral("Especie"), 900},
          std::pair{QStringLiteral("Abono"), 1000}, std::pair{QStringLiteral("Cerrar"), 1000}}) {
        fgrListaPendientes->ColWidth(titulo, ancho);
    }
    fgrListaPendientes->RowHeightMin(720); // 48 pixels: a row a finger presses
}

void FrmReservas::fgrListaPendientes_Click(int fila, const QString &columna)
{
    // Only the "Cerrar" column acts. The heading row and row numbers past the end are refused
    // before any cell is read.
    if (columna != QLatin1String("Cerrar") || fila < 1 || fila >= fgrListaPendientes->rows()) {
        return;
    }
    const double abono =
        TextoNumerico::aNumero(fgrListaPendientes->TextMatrix(fila, QStringLiteral("Abono")))
            .value_or(0);
    // A reservation with money on it cannot be closed from this list. Text that is not a number
    // counts as 0 and does not block the closing.
    if (abono != 0) {
        ModuleMsg::MensajeError(
            QStringLiteral("No se puede cerrar una reserva con abono, debe cambiarle la fecha"),
            cfg().cfgNombreEstablecimiento);
        return;
    }
    if (!ModuleMsg::Pregunta(QStringLiteral("Esta seguro que quiere cerrar esta reserva"),
                             cfg().cfgNombreEstablecimiento)) {
        return;
    }
    // The number is taken from the row itself and kept local, so closing from this list leaves
    // m_idReservaActual, and with it the other two tabs, alone.
    const qint32 numero = fgrListaPendientes->TextMatrix(fila, QStringLiteral("ID")).toInt();
    if (!DAO_Reservas().Cumplir(numero, 0)) {
        ModuleMsg::MensajeError(QStringLiteral("La reserva %1 no se cerró: ya no está pendiente "
                                               "o no se pudo guardar.")
                                    .arg(numero),
                                cfg().cfgNombreEstablecimiento);
    }
    // The list is read again even after a failure, because one cause is that the reservation is no
    // longer pending and its row is out of date.
    ListarPendientes();
}

void FrmReservas::MostrarDiaSemana()
{
    static const QStringList dias{QStringLiteral("Domingo "), QStringLiteral("Lunes "),
                                  QStringLiteral("Martes "),  QStringLiteral("Miercoles "),
                                  QStringLiteral("Jueves "),  QStringLiteral("Viernes "),
                                  QStringLiteral("Sabado ")};
    Label7->clear();
    const QDate d = dtpFecha->date();
    if (d.isValid()) {
        // QDate counts Monday as 1 and Sunday as 7, while the list begins with Sunday. The
        // remainder by 7 joins the two: Sunday gives 7 % 7 = 0, "Domingo", and Saturday gives 6,
        // "Sabado".
        Label7->setText(dias.at(d.dayOfWeek() % 7));
    }
}

bool FrmReservas::eventFilter(QObject *objeto, QEvent *event)
{
    // Only key presses matter here; the other events of the watched fields go on untouched.
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(objeto, event);
    }
    auto *tecla = static_cast<QKeyEvent *>(event);
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    // Enter walks the form in its own order: name, phone, day, persons, cash deposit, table,
    // details. Returning true uses up the key, so the field left behind does not act on it as
    // well.
    if (enter) {
        if (objeto == TextNombreCliente) {
            TextTelefono->setFocus();
            return true;
        }
        if (objeto == TextTelefono) {
            dtpFecha->setFocus();
            return true;
        }
        // Enter goes from the day straight to the persons; the hour, which comes next in the tab
        // order, is reached with Tab.
        if (objeto == dtpFecha) {
            TextPersonas->setFocus();
            return true;
        }
        if (objeto == TextMesa) {
            TextDetalles->setFocus();
            return true;
        }
        if (objeto == TextPersonas) {
            // Down goes to the cash deposit; the Tab the field then sends moves on from there
            // only when that box cannot take the focus.
            if (txtAbonoEfectivo->isEnabled() && txtAbonoEfectivo->isVisible()) {
                txtAbonoEfectivo->cajaTexto()->setFocus();
            } else {
                // With the cash box hidden or disabled the focus simply follows the tab order.
                focusNextChild();
            }
            return true;
        }
        if (objeto == txtAbonoEfectivo->cajaTexto()) {
            // From the cash deposit Enter goes back up to the table, which the step from the
            // persons to the deposit had passed over.
            TextMesa->setFocus();
            return true;
        }
        return QWidget::eventFilter(objeto, event);
    }
    if (objeto == TextPersonas) {
        const QString caracter = tecla->text();
        // Keys that write nothing, such as the arrows, and control characters go through, so
        // moving, erasing and shortcuts keep working.
        if (tecla->key() == Qt::Key_Backspace || caracter.isEmpty() || !caracter.at(0).isPrint()) {
            return QWidget::eventFilter(objeto, event);
        }
        // The key is judged by the text it would produce, taken as if added at the end. With "1"
        // in the box, "2" gives "012" and passes, while a letter "a" gives "01a" and is refused.
        // Pasted text is not examined here, so personasValidas checks the whole box again on
        // saving.
        if (!TextoNumerico::esNumerico(QStringLiteral("0") + TextPersonas->text() + caracter)) {
            ModuleMsg::MensajeSimple(QStringLiteral("Numeros. Por Favor Escriba Numeros"),
                                     cfg().cfgNombreEstablecimiento);
            QApplication::beep();
            // Using up the event keeps the refused character out of the box.
            return true;
        }
    }
    return QWidget::eventFilter(objeto, event);
}
