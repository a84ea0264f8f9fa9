/*
 * Settles one account: the account handed in becomes a payment state of value, tip and lines, and
 * the means and amounts the cashier chooses add lines until the state is complete, is confirmed
 * and is recorded. Credit, courtesy and deposit means branch off when their button is touched; all
 * but the courtesy come back to the same recording step. A copy of the state taken before a
 * payment lets a failed recording be undone. Loading an account clears what the previous one left,
 * and the end of the road is announced by a signal that says whether it was paid.
 */
#include "ctlPosPago.h"

#include "DialogosPago.h"
#include "EstiloCaja.h"
#include "MarcoBilletes.h"
#include "MediosPagoPantalla.h"

#include "screens/staff/ControlListaReservas.h"

#include "catalogue/ProductosVenta.h"

#include "controls/MatrizBotones.h"
#include "controls/TextValidador.h"
#include "controls/xcKeypad.h"

#include "login/Dao_Pw.h"

#include "orders/ReglasCuenta.h"
#include "parties/DAO_CxPg.h"

#include "data/ClaseCuenta.h"
#include "data/Configuracion.h"
#include "data/MedioPago.h"
#include "data/ModuleMsg.h"
#include "data/TextoNumerico.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsUsuario.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A row of the summary is touched to edit the tip: a finger high, as are the payment lines.
constexpr int kAltoFila = 48;

// kFidelizacion and kNinguno are compared with the caption of the button touched, so they have to
// match the description in the settings letter by letter.
const QString kFidelizacion = QStringLiteral("Fidelizacion Cliente");
const QString kNinguno = QStringLiteral("Ninguno");
const QString kGrabarSaldo = QStringLiteral("Grabar el Saldo");

QString dinero(Dinero valor)
{
    return Utilidades::FormatoMoneda(valor.aDouble());
}

// The pencil of the summary grid's editable rows.
QPixmap lapiz()
{
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.scale(1.6, 1.6); // drawn on 20 x 20
    g.setPen(QPen(QColor(60, 60, 60), 1));
    g.setBrush(QColor(255, 200, 0));
    const QPolygonF cuerpo({{4, 13}, {13, 4}, {16, 7}, {7, 16}});
    g.drawPolygon(cuerpo);
    g.setBrush(QColor(230, 180, 140));
    g.drawPolygon(QPolygonF({{4, 13}, {7, 16}, {3, 17}}));
    return p;
}

// Without a focus policy the button leaves the keyboard focus where it was, so the cashier can go
// on typing in the amount box after touching it. The text can reach three lines, as
// MostrarEstadoPago() writes it.
QPushButton *botonPago(const QString &nombre, QWidget *padre)
{
    auto *b = new QPushButton(padre);
    b->setObjectName(nombre);
    b->setFont(EstiloCaja::arial(12, true));
    b->setMinimumHeight(72);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel *etiquetaEstado(const QString &nombre, const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setFont(EstiloCaja::arial(11, true));
    return l;
}

QTableWidget *grillaSinEncabezado(const QString &nombre, QWidget *padre)
{
    auto *g = new QTableWidget(0, 3, padre);
    g->setObjectName(nombre);
    g->horizontalHeader()->setVisible(false);
    g->verticalHeader()->setVisible(false);
    g->verticalHeader()->setMinimumSectionSize(kAltoFila);
    g->verticalHeader()->setDefaultSectionSize(kAltoFila);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setFocusPolicy(Qt::NoFocus);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return g;
}

// The table owns the item and deletes the one it replaces, so a cell can be filled again without
// leaking. Column 1 holds the amounts in both grids, hence the right alignment.
void celda(QTableWidget *g, int fila, int columna, const QString &texto)
{
    auto *item = new QTableWidgetItem(texto);
    if (columna == 1) {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    g->setItem(fila, columna, item);
}

} // namespace

// With no dialogs given the panel makes its own, so m_dialogos is not null from here on.
// conectar() has to follow construir(), which creates the widgets it connects.
ctlPosPago::ctlPosPago(std::shared_ptr<DialogosPago> dialogos, QWidget *parent)
    : PanelPago(parent),
      m_dialogos(dialogos ? std::move(dialogos) : std::make_shared<DialogosPago>())
{
    setObjectName(QStringLiteral("ctlPosPago"));
    m_dialogos->setVentana(this);
    construir();
    conectar();
}

ctlPosPago::~ctlPosPago() = default;

// ---- Building --------------------------------------------------------------------------------

void ctlPosPago::construir()
{
    auto *g = new QGridLayout(this);
    g->setContentsMargins(4, 4, 4, 4);
    g->setSpacing(6);
    g->addWidget(construirResumen(), 0, 0);
    g->addWidget(construirEstados(), 0, 1);
    g->addWidget(construirMultipago(), 0, 2);

    // The amount box and keypad span rows 1 and 2 of the first column, beside the two pay buttons
    // and the matrix below them. Row 2 alone stretches, so spare height goes to the means of
    // payment.
    g->addWidget(construirValorRecibido(), 1, 0, 2, 1);
    cmdPagoTotal = botonPago(QStringLiteral("cmdPagoTotal"), this);
    cmdPagoTotal->setText(QStringLiteral("Pago Total"));
    cmdPagoParcial = botonPago(QStringLiteral("cmdPagoParcial"), this);
    auto *botones = new QVBoxLayout;
    botones->addWidget(cmdPagoTotal);
    botones->addWidget(cmdPagoParcial);
    g->addLayout(botones, 1, 1);
    frmLocalizador = new QGroupBox(QStringLiteral("Localizador"), this);
    frmLocalizador->setObjectName(QStringLiteral("frmLocalizador"));
    txtLocalizador = new QLineEdit(QStringLiteral("00"), frmLocalizador);
    txtLocalizador->setObjectName(QStringLiteral("txtLocalizador"));
    txtLocalizador->setFont(EstiloCaja::arial(18));
    txtLocalizador->setMinimumHeight(48);
    auto *loc = new QVBoxLayout(frmLocalizador);
    loc->addWidget(txtLocalizador);
    frmLocalizador->hide();
    g->addWidget(frmLocalizador, 1, 2, Qt::AlignTop);

    mzMediosPago = new MatrizBotones(this);
    mzMediosPago->setObjectName(QStringLiteral("mzMediosPago"));
    // Six means or more take three rows, each a finger high.
    mzMediosPago->setMinimumHeight(3 * 48);
    g->addWidget(mzMediosPago, 2, 1, 1, 2);

    g->addWidget(construirBilletes(), 3, 0, 1, 3);
    g->setRowStretch(2, 1);
    // The summary's concepts and the keypad take a little more than the other two columns.
    g->setColumnStretch(0, 4);
    g->setColumnStretch(1, 3);
    g->setColumnStretch(2, 3);

    // Laid over the means of payment when "Reservas" is chosen.
    ctrListaReservas = new ControlListaReservas(this);
    ctrListaReservas->setObjectName(QStringLiteral("ctrListaReservas"));
    // The list is in no layout: its place is copied by hand from the matrix, when it is shown and
    // again when the panel is resized.
    ctrListaReservas->hide();
}

QGroupBox *ctlPosPago::construirResumen()
{
    FrmPago = new QGroupBox(QStringLiteral("Configuracion Pago"), this);
    FrmPago->setObjectName(QStringLiteral("FrmPago"));
    FlexPago = grillaSinEncabezado(QStringLiteral("FlexPago"), FrmPago);
    FlexPago->setMinimumHeight(3 * kAltoFila + 4);
    // The editor is a child of the viewport and not of the grid, so that the rectangle
    // visualItemRect() answers in FlexPago_Click() can be used as its geometry unchanged.
    txtPivotePropina = new TextValidador(FlexPago->viewport());
    txtPivotePropina->setObjectName(QStringLiteral("txtPivotePropina"));
    txtPivotePropina->tipo(3);
    txtPivotePropina->Caption(QStringLiteral("Valor"));
    txtPivotePropina->hide();
    auto *l = new QVBoxLayout(FrmPago);
    l->setContentsMargins(6, 6, 6, 6);
    l->addWidget(FlexPago);
    return FrmPago;
}

QWidget *ctlPosPago::construirEstados()
{
    FrameEstadosPago = new QFrame(this);
    FrameEstadosPago->setObjectName(QStringLiteral("FrameEstadosPago"));
    LblMpago = etiquetaEstado(QStringLiteral("LblMpago"), QStringLiteral("Medio de Pago"),
                              FrameEstadosPago);
    LblPagoFracion = etiquetaEstado(QStringLiteral("LblPagoFracion"),
                                    QStringLiteral("Total Pagado"), FrameEstadosPago);
    LblXPagar = etiquetaEstado(QStringLiteral("LblXPagar"), QStringLiteral("Por Pagar xxxx"),
                               FrameEstadosPago);
    LblXPagar->setFont(EstiloCaja::arial(14, true));
    auto *l = new QVBoxLayout(FrameEstadosPago);
    l->addWidget(LblMpago);
    l->addWidget(LblPagoFracion);
    l->addWidget(LblXPagar);
    l->addStretch(1);
    return FrameEstadosPago;
}

QGroupBox *ctlPosPago::construirMultipago()
{
    FrmMultipago = new QGroupBox(QStringLiteral("Multipago"), this);
    FrmMultipago->setObjectName(QStringLiteral("FrmMultipago"));
    FlexMultipago = grillaSinEncabezado(QStringLiteral("FlexMultipago"), FrmMultipago);
    FlexMultipago->setMinimumHeight(3 * kAltoFila + 4);
    // The hidden column carries the code of the means of each line, next to its name and amount.
    FlexMultipago->setColumnHidden(2, true);
    FlexMultipago->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    FlexMultipago->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    auto *l = new QVBoxLayout(FrmMultipago);
    l->setContentsMargins(6, 6, 6, 6);
    l->addWidget(FlexMultipago);
    return FrmMultipago;
}

QGroupBox *ctlPosPago::construirValorRecibido()
{
    FrmValorRecibido = new QGroupBox(QStringLiteral("Valor Recibido"), this);
    FrmValorRecibido->setObjectName(QStringLiteral("FrmValorRecibido"));
    // The amount box: a whole amount grouped as it is typed, its cents kept; a key, a paste or a
    // text that is no amount is refused naming it.
    TxtPago = new TextValidador(FrmValorRecibido);
    TxtPago->setObjectName(QStringLiteral("TxtPago"));
    TxtPago->tipo(1);
    TxtPago->Limites(999999999999.0, 2);
    TxtPago->NombreCampo(EstadoPago::kCampoMonto);
    TxtPago->setFont(EstiloCaja::arial(20.25, true));
    TxtPago->cajaTexto()->setAlignment(Qt::AlignRight);
    TxtPago->setMinimumHeight(48);
    // The filter sees the keys before the box does, which is how Enter and "k" are taken out in
    // eventFilter().
    TxtPago->cajaTexto()->installEventFilter(this);
    xcKeypadPago = new xcKeypad(FrmValorRecibido);
    xcKeypadPago->setObjectName(QStringLiteral("xcKeypadPago"));
    auto *l = new QVBoxLayout(FrmValorRecibido);
    l->setContentsMargins(6, 6, 6, 6);
    l->addWidget(TxtPago);
    l->addWidget(xcKeypadPago, 0, Qt::AlignHCenter);
    l->addStretch(1);
    return FrmValorRecibido;
}

QFrame *ctlPosPago::construirBilletes()
{
    auto *billetes = new MarcoBilletes(this);
    frmBilletes = billetes;
    // The frame reports a value while Image1_Click() takes a position, so the value is looked up
    // again: 20000 becomes index 1.
    connect(billetes, &MarcoBilletes::Billete, this,
            [this](qint32 valor) { Image1_Click(int(MarcoBilletes::Valores().indexOf(valor))); });
    frmBilletes->hide();
    return frmBilletes;
}

void ctlPosPago::conectar()
{
    connect(mzMediosPago, &MatrizBotones::ClickRight, this, &ctlPosPago::mzMediosPago_ClickRight);
    connect(cmdPagoTotal, &QPushButton::clicked, this, &ctlPosPago::cmdPagoTotal_Click);
    connect(cmdPagoParcial, &QPushButton::clicked, this, &ctlPosPago::cmdPagoParcial_Click);
    connect(xcKeypadPago, &xcKeypad::KeyPress, this, &ctlPosPago::xcKeypadPago_KeyPress);
    connect(FlexPago, &QTableWidget::cellClicked, this,
            [this](int fila, int) { FlexPago_Click(fila); });
    connect(txtPivotePropina, &TextValidador::KeyPress, this, [this](int &tecla) {
        if (tecla == 13) {
            txtPivotePropina_Enter();
        }
    });
    // Closing the list only hides it: no reservation is noted and the payment stays as it was.
    connect(ctrListaReservas, &ControlListaReservas::Cerrar, ctrListaReservas, &QWidget::hide);
    connect(ctrListaReservas, &ControlListaReservas::Seleccionar, this,
            &ctlPosPago::ctrListaReservas_Seleccionar);
}

// ---- Loading ---------------------------------------------------------------------------------

void ctlPosPago::cargaMediosPago()
{
    // Events already waiting are handled here. CargaCuenta() calls this method before it resets
    // anything, so a handler that runs now still finds the previous account's state.
    QApplication::processEvents();
    MediosPagoPantalla::cargar(mzMediosPago, 3);
}

// The buttons, lines, charge, reservation and authoriser are reset before the key is looked at, so
// that happens for an empty key too. The key, customer and order lines are taken only after that
// check, and the summary is drawn once the state has its value and tip.
void ctlPosPago::CargaCuenta(const CuentaEnPantalla &cuenta, const QList<clsComandas> &pedidoOrigen)
{
    const QString &mesa = cuenta.mesaActual;
    cargaMediosPago();
    cmdPagoTotal->setEnabled(true);
    cmdPagoParcial->setEnabled(true);
    cmdPagoParcial->show();
    m_estado.limpiarLineas();
    m_valorDescuento = cuenta.valorDescuento;
    m_porcentajeDescuento = cuenta.porcentajeDescuento;
    m_fechaCredito.clear();
    m_idReserva = 0;
    // With the name cleared, the leave to change the tip given for one account does not carry over
    // to the next.
    m_autorizador.clear();
    // The charge and its code go together: the code tells which payment lines make up the amount
    // charged, and -1 is what codigoElegido() answers when no means is chosen.
    m_cargo.reset();
    m_codigoCargo = -1;
    m_factura = 0;
    m_finalizado = false;
    m_medio.clear();
    m_indiceMedio = -1;
    ctrListaReservas->hide();
    txtPivotePropina->hide();
    FlexMultipago->setRowCount(0);
    frmLocalizador->setVisible(cfg().cfgFacturacionLocalizador);
    txtLocalizador->setText(QStringLiteral("00"));
    if (mesa.isEmpty()) {
        return;
    }

    m_mesa = mesa;
    m_idTercero = cuenta.idTercero;
    m_idRecomendado = cuenta.idRecomendado;
    // The lines the screen holds: a counter sale not stored yet, or stored lines at the prices
    // of the list chosen. Any other account is read from the journal when it is recorded.
    if (ClaseCuenta::esMostradorNuevo(mesa) || ListasPrecioEnUso() > 0 ||
        cfg().cfgComandaSoloMostrador) {
        m_pedido = pedidoOrigen;
        m_adicionales = cuenta.acompanamientos;
    } else {
        m_pedido.clear();
        m_adicionales.clear();
    }
    frmBilletes->hide();
    // A counter account without "Propina Mostrador" is charged no tip, whatever it is handed.
    m_conPropina = ReglasCuenta::llevaPropina(mesa);
    if (cuenta.valorCuenta > Dinero()) {
        m_estado.cargar(cuenta.valorCuenta, m_conPropina ? cuenta.valorPropina : Dinero());
    }
    mostrarResumen();
    if (mzMediosPago->NumeroElementos() > 0) {
        mzMediosPago->selectIndex(0);
    }
    TxtPago->Text(QString());
}

// Rebuilds the summary from the payment state. With a tip to set, the rows are value, tip and
// total, such as 50000, 5000 and 55000, and their positions matter: txtPivotePropina_Enter() takes
// row 2 for the total. An account without value leaves the grid empty.
void ctlPosPago::mostrarResumen()
{
    const bool industrial = cfg().cfgModoFuncionamiento == 4;
    const Dinero valor = m_estado.valorCuenta();
    const Dinero propina = m_estado.propina();
    FlexPago->clearContents();
    FlexPago->setColumnCount(3);
    FlexPago->setRowCount(0);
    if (valor <= Dinero()) {
        return;
    }
    const QIcon editar(lapiz());
    const auto fila = [&](const QString &concepto, Dinero monto, bool editable) {
        const int f = FlexPago->rowCount();
        FlexPago->insertRow(f);
        celda(FlexPago, f, 0, concepto);
        celda(FlexPago, f, 1, dinero(monto));
        auto *icono = new QTableWidgetItem;
        if (editable) {
            icono->setIcon(editar);
        }
        FlexPago->setItem(f, 2, icono);
    };
    // Without a tip to set, the summary is the account value and its total, neither editable.
    // A delivery carries its delivery charge in the tip's place: it is named as the invoice
    // names it and is the setting's, not the cashier's, to change.
    const bool domicilio = ReglasCuenta::esDomicilio(m_mesa);
    // FlexPago_Click() tests the same three conditions before it opens the editor; a change here
    // has to be made there too, or a pencil would show on a row that does not answer.
    const bool propinaEditable = !industrial && m_conPropina && !domicilio;
    fila(QStringLiteral("Valor Factura "), valor, false);
    if (domicilio && !industrial) {
        fila(QStringLiteral("Valor ") + cfg().cfgConceptoDomicilio, propina, false);
    } else if (propinaEditable) {
        fila(QStringLiteral("Valor Propina"), propina, true);
    }
    fila(QStringLiteral("Total a Pagar "), valor + propina, propinaEditable);
    // A delivery's summary reads as plainly as a table's; its rows simply take no edit.
    FlexPago->setEnabled(propinaEditable || (domicilio && !industrial));
    // The concept takes what the amount and the pencil leave, so nothing is cut on a narrow
    // order screen.
    QHeaderView *columnas = FlexPago->horizontalHeader();
    columnas->setSectionResizeMode(0, QHeaderView::Stretch);
    columnas->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    columnas->setSectionResizeMode(2, QHeaderView::Fixed);
    // The pencil is the tip's button: a finger square, its picture large enough to be seen.
    FlexPago->setColumnWidth(2, kAltoFila);
    FlexPago->setIconSize(QSize(32, 32));
    // The editor was placed over a cell of the rows just replaced, so it cannot stay open.
    txtPivotePropina->hide();
}

// ---- The means of payment --------------------------------------------------------------------

const MedioPago *ctlPosPago::medioElegido() const
{
    // The answer points into the settings' own list, so it is to be used at once and not stored.
    // It is null before a means is chosen and also when the remembered index no longer fits the
    // list.
    const QList<MedioPago> &medios = cfg().cfgMediosPago;
    if (m_indiceMedio < 0 || m_indiceMedio >= medios.size()) {
        return nullptr;
    }
    return &medios.at(m_indiceMedio);
}

qint32 ctlPosPago::codigoElegido() const
{
    const MedioPago *m = medioElegido();
    return m ? m->codigo() : -1;
}

void ctlPosPago::mzMediosPago_ClickRight(int indice)
{
    const QList<MedioPago> &medios = cfg().cfgMediosPago;
    // The matrix's count is checked as well as the list's: with no means configured the list still
    // holds one empty entry, which is not offered.
    if (indice < 0 || indice >= medios.size() || indice >= mzMediosPago->NumeroElementos()) {
        return;
    }
    m_medio = mzMediosPago->Caption(indice);
    m_indiceMedio = indice;
    const MedioPago &medio = medios.at(indice);
    // A loyalty means first asks for the customer, and a dialog that answers none keeps the one
    // the account came with. It then goes on below like any other means, by the kind of its row.
    if (m_medio == kFidelizacion) {
        const qint32 cliente = m_dialogos->asignarCliente();
        if (cliente > 0) {
            m_idTercero = cliente;
        }
    }
    // The roads of their own go by the kind of the means' row, whatever its button says.
    if (!medio.Usuario.trimmed().isEmpty()) {
        // This test comes before the one on the kind, so a courtesy means that names holders is
        // charged to one of them instead of going through the courtesy concept.
        RegistrarConsumoCredito(medio);
    } else if (medio.clase() == MediosPago::Clase::Cortesia) {
        RegistrarCortesia();
    } else if (medio.clase() == MediosPago::Clase::CreditoCliente) {
        RegistrarPagoCupoCredito();
    } else if (medio.clase() == MediosPago::Clase::Prepago) {
        mostrarReservas();
    } else {
        // "Ninguno" pays nothing in full; the button is back with any other means.
        cmdPagoTotal->setVisible(m_medio != kNinguno);
        // With "Ninguno" the labels and button texts are left as they were, since there is no
        // payment to describe.
        if (m_medio != kNinguno) {
            MostrarEstadoPago();
        }
        frmBilletes->setVisible(medio.esEfectivo());
    }
}

// Brings the pay buttons, the labels and the row of notes in line with the payment state and the
// chosen means. It runs after a line is added, after the tip changes and after a failed recording,
// so it works everything out again from m_estado.
void ctlPosPago::MostrarEstadoPago()
{
    const Dinero saldo = m_estado.saldo();
    cmdPagoTotal->setText(kGrabarSaldo + QLatin1Char('\n') + m_medio + QLatin1Char(' ') +
                          dinero(saldo));
    // The button pays without the tip: a delivery's charge is no tip to leave out.
    if (m_estado.propina() > Dinero() && !ReglasCuenta::esDomicilio(m_mesa)) {
        const Dinero sinPropina = saldo - m_estado.propina();
        QString texto = kGrabarSaldo + QLatin1Char('\n') + m_medio;
        // With a balance of 55000 and a tip of 5000 the button reads 50000. With a balance of 3000
        // the difference is -2000, so the button shows no amount.
        if (sinPropina > Dinero()) {
            texto += QLatin1Char(' ') + dinero(sinPropina);
        }
        cmdPagoParcial->setText(texto + QStringLiteral("\nSin propina"));
        cmdPagoParcial->show();
    } else {
        cmdPagoParcial->hide();
    }
    LblXPagar->setText(QStringLiteral("Por pagar ") + dinero(saldo));
    LblMpago->setText(QStringLiteral("Pagando en ") + m_medio);
    LblPagoFracion->setText(QStringLiteral("Total Pagado ") + dinero(m_estado.pagado()));
    // An account can be loaded while the panel is hidden. The focus is asked for only between
    // showEvent() and hideEvent(), so that it is not taken from the screen in use.
    if (m_mostrado) {
        TxtPago->setFocus();
    }
    const MedioPago *medio = medioElegido();
    frmBilletes->setVisible(medio && medio->esEfectivo());
}

// The grid is a plain copy of the state's lines. As the row count is set from the state, lines
// taken back by volverAlPago() disappear here as well.
void ctlPosPago::mostrarLineas()
{
    const QList<EstadoPago::Linea> &lineas = m_estado.lineas();
    FlexMultipago->setRowCount(int(lineas.size()));
    for (int f = 0; f < lineas.size(); ++f) {
        celda(FlexMultipago, f, 0, lineas.at(f).medio);
        celda(FlexMultipago, f, 1, dinero(lineas.at(f).valor));
        celda(FlexMultipago, f, 2, QString::number(lineas.at(f).codigo));
    }
}

// ---- Amounts ---------------------------------------------------------------------------------

void ctlPosPago::ValidarMedioPago(const QString &monto)
{
    // Two checks come before a line is added: there must be a means and a readable number, and
    // then the payment rules must accept the amount, giving the reason when they do not. Either
    // refusal empties the box and leaves the state untouched.
    const std::optional<double> valor = TextoNumerico::aNumero(monto);
    if (m_medio.isEmpty() || !valor) {
        TxtPago->Text(QString());
        ModuleMsg::MensajeSimple(QStringLiteral("Antes Escoja un Medio de Pago "),
                                 cfg().cfgNombreEstablecimiento);
        return;
    }
    QString motivo;
    const std::optional<Dinero> recibido = EstadoPago::montoRecibido(*valor, &motivo);
    if (!recibido) {
        TxtPago->Text(QString());
        ModuleMsg::MensajeError(motivo);
        return;
    }
    // The copy is taken just before the new line, so a failed recording undoes that line alone. If
    // 20000 was already entered and 35000 completes the account, a failure goes back to the 20000.
    const EstadoPago antes = m_estado;
    m_estado.sumar(m_medio, codigoElegido(), *recibido);
    mostrarLineas();
    if (!m_estado.completo()) {
        MostrarEstadoPago();
    } else {
        ConfirmarPago(antes);
    }
}

// Digits arrive as integers, while the comma and "Clear" arrive as text. Whatever else comes
// counts as accept: it closes the tip editor when that is open and takes the amount otherwise.
void ctlPosPago::xcKeypadPago_KeyPress(const QVariant &tecla)
{
    // While the tip is being edited the keypad types into its editor: on a touch screen it is
    // the only keyboard the cashier has.
    const bool propina = txtPivotePropina->isVisible();
    TextValidador *destino = propina ? txtPivotePropina : TxtPago;
    QLineEdit *caja = destino->cajaTexto();
    const QString t = tecla.toString();
    if (tecla.typeId() == QMetaType::Int || t == QStringLiteral(",")) {
        // A key of the keypad is a key typed at the end of the box, under the box's own rules.
        if (!caja->text().isEmpty() && caja->selectedText() == caja->text()) {
            // A text selected whole is replaced by the key, as when typing over a selection. It
            // has to be emptied by hand because end(false) on the way drops the selection.
            destino->Text(QString());
        }
        caja->end(false);
        // The key codes of the digits are consecutive, so "7" gives Key_0 + 7, which is Key_7. The
        // event is delivered at once and goes through the box's event filter like a key of a real
        // keyboard.
        const int codigo = t == QStringLiteral(",") ? int(Qt::Key_Comma) : Qt::Key_0 + t.toInt();
        QKeyEvent presion(QEvent::KeyPress, codigo, Qt::NoModifier, t);
        QApplication::sendEvent(caja, &presion);
    } else if (t == QStringLiteral("Clear")) {
        destino->Text(QString());
    } else if (propina) {
        txtPivotePropina_Enter();
    } else {
        aceptarMonto();
    }
}

// An empty box is ignored without a message, so a stray Enter does nothing. Once the text reads as
// an amount the box is emptied, whether ValidarMedioPago() took it or refused it.
void ctlPosPago::aceptarMonto()
{
    if (TxtPago->Text().isEmpty()) {
        return;
    }
    // Refused with the box's name, the text stays for the cashier to mend.
    if (!TxtPago->Leer()) {
        return;
    }
    ValidarMedioPago(TxtPago->Text());
    TxtPago->Text(QString());
}

// A touch counts as an amount entered, with no Enter needed: touching 20000 and then 10000 enters
// 30000 in two steps. The box shows the formatted value, but the plain digits are what is
// validated.
void ctlPosPago::Image1_Click(int indice)
{
    if (indice < 0 || indice >= MarcoBilletes::Valores().size()) {
        return;
    }
    TxtPago->Text(Utilidades::FormatoMoneda(MarcoBilletes::Valores().at(indice)));
    ValidarMedioPago(QString::number(MarcoBilletes::Valores().at(indice)));
}

// With the locator switched off in the settings the answer is true whatever the field holds.
// Otherwise a text that is no number is told to the cashier, and the focus goes to the field to
// mend it.
bool ctlPosPago::localizadorValido()
{
    if (!cfg().cfgFacturacionLocalizador ||
        TextoNumerico::esNumerico(txtLocalizador->text().trimmed())) {
        return true;
    }
    ModuleMsg::MensajeError(QStringLiteral("Escriba un numero de localizador valido"));
    txtLocalizador->setFocus();
    return false;
}

// Pays all that is left with the chosen means. The buttons are disabled before the recording,
// which can open dialogs, so a second touch meanwhile does not start another payment;
// volverAlPago() enables them again if the recording fails.
void ctlPosPago::pagarSaldo()
{
    const EstadoPago antes = m_estado;
    cmdPagoTotal->setEnabled(false);
    cmdPagoParcial->setEnabled(false);
    m_estado.pagarSaldo(m_medio, codigoElegido());
    mostrarLineas();
    ConfirmarPago(antes);
}

void ctlPosPago::cmdPagoTotal_Click()
{
    if (m_medio.isEmpty() || !localizadorValido()) {
        return;
    }
    pagarSaldo();
}

// CargaCuenta() shows this button before a means is chosen, so the means and the delivery are
// checked again here. The copy in antes still holds the tip, and a failed recording returns to the
// account with it.
void ctlPosPago::cmdPagoParcial_Click()
{
    if (m_medio.isEmpty() || ReglasCuenta::esDomicilio(m_mesa)) {
        return;
    }
    const EstadoPago antes = m_estado;
    cmdPagoTotal->setEnabled(false);
    cmdPagoParcial->setEnabled(false);
    m_estado.pagarSinPropina(m_medio, codigoElegido());
    mostrarLineas();
    ConfirmarPago(antes);
}

// ---- Confirming and recording ----------------------------------------------------------------

void ctlPosPago::ConfirmarPago(const EstadoPago &antes)
{
    // The state decides what a completed payment needs: it is recorded directly, recorded after
    // the cashier agrees to the change, or refused because the means gives none. Both a "no" and a
    // refusal end the road unpaid instead of going back to the lines.
    switch (m_estado.confirmar()) {
    case EstadoPago::Confirmacion::Grabar:
        // GrabarPag() answers 0 for a failure and also for an account paid at another station. In
        // the second case it has already ended the road, and m_finalizado keeps the payment from
        // being opened again.
        if (GrabarPag() <= 0 && !m_finalizado) {
            volverAlPago(antes);
        }
        return;
    case EstadoPago::Confirmacion::PreguntarCambio: {
        if (ModuleMsg::Pregunta(m_estado.preguntaCambio(),
                                QStringLiteral("Confirmacion de Pago"))) {
            TxtPago->Text(QString());
            if (GrabarPag() <= 0 && !m_finalizado) {
                volverAlPago(antes);
            }
        } else {
            finalizar(false);
        }
        return;
    }
    case EstadoPago::Confirmacion::SinCambio:
        ModuleMsg::MensajeError(QStringLiteral("Este Medio de pago no Permite Cambio "));
        finalizar(false);
        return;
    }
}

// Gathers the state, the customer, the discount and any charge into one payment, records it,
// prints and ends the road. It answers the invoice number, or 0 when nothing was written; undoing
// the lines in that case is left to ConfirmarPago().
qint32 ctlPosPago::GrabarPag()
{
    GrabacionPago::Pago pago;
    pago.mesa = m_mesa;
    if (cfg().cfgFacturacionLocalizador) {
        pago.localizador = txtLocalizador->text();
    }
    pago.pedido = m_pedido;
    pago.adicionales = m_adicionales;
    pago.idTercero = m_idTercero;
    pago.idRecomendado = m_idRecomendado;
    pago.pagos = m_estado.pagos();
    // The change is recorded as zero or more: a state whose change is -2000 gives 0.
    pago.cambio = std::max(Dinero(), m_estado.cambio());
    pago.conEfectivo = m_estado.tieneEfectivo();
    pago.propina = m_estado.propina();
    pago.valorDescuento = m_valorDescuento;
    pago.porcentajeDescuento = m_porcentajeDescuento;
    pago.idReserva = m_idReserva;
    pago.responsable = m_autorizador;
    if (m_cargo) {
        // Only what this means paid is charged: what came by other means is paid already.
        GrabacionPago::Cargo cargo = *m_cargo;
        // The amount goes into a copy, and m_cargo keeps its zero, so a second try works it out
        // again. With 20000 paid by card and 35000 on credit, 35000 is charged.
        cargo.valor = m_estado.pagadoCon(m_codigoCargo);
        pago.cargo = cargo;
    }
    // The payment is also an answer: whether it was paid elsewhere, the key, the side dishes and
    // the settled account are read back from it below.
    const qint32 factura = GrabacionPago::Grabar(pago);
    if (factura <= 0) {
        // Paid at another station: nothing is left to charge, and the order screen goes back to
        // its map, where the table shows as it now is.
        if (pago.pagadaEnOtraEstacion) {
            finalizar(false);
        }
        return 0;
    }
    m_factura = factura;
    m_mesa = pago.mesa;
    m_adicionales = pago.adicionales;
    const MedioPago *elegido = medioElegido();
    // Printing comes before finalizar(): a listener of the signal may load another account, and
    // that clears the credit date used here.
    GrabacionPago::ImprimirDocumentos(pago.liquidada, pago.conEfectivo,
                                      elegido && elegido->clase() == MediosPago::Clase::Cortesia,
                                      m_fechaCredito);
    finalizar(true);
    return factura;
}

// Undoes a payment that could not be recorded: the lines and tip of the copy come back, and the
// buttons that pagarSaldo() or cmdPagoParcial_Click() disabled work again.
void ctlPosPago::volverAlPago(const EstadoPago &antes)
{
    m_estado = antes;
    cmdPagoTotal->setEnabled(true);
    cmdPagoParcial->setEnabled(true);
    mostrarLineas();
    MostrarEstadoPago();
}

// The flag is set before the signal goes out, because the methods still running further up test it
// on their return to know that the road has ended.
void ctlPosPago::finalizar(bool pagada)
{
    m_finalizado = true;
    emit Finalizar(pagada);
}

// ---- The special roads -----------------------------------------------------------------------

void ctlPosPago::RegistrarConsumoCredito(const MedioPago &medio)
{
    // The holders are a comma-separated list. Only a first entry that reads exactly "CLIENTE" asks
    // for a customer; otherwise the whole list goes to the employee dialog. Splitting a text gives
    // at least one piece, so first() has something to answer.
    const QStringList titulares = medio.Usuario.split(QLatin1Char(','));
    const bool esCliente = titulares.first().trimmed() == QStringLiteral("CLIENTE");
    qint32 titular = 0;
    QString fecha;
    if (esCliente) {
        const DialogosPago::ClienteCredito c = m_dialogos->clienteCredito();
        titular = c.idTercero;
        fecha = c.fechaPago;
    } else {
        titular = m_dialogos->empleado(medio.Usuario);
    }
    // Without a holder there is nobody to charge: the road ends unpaid and the customer is
    // dropped.
    if (titular <= 0) {
        ModuleMsg::MensajeSimple(QStringLiteral("Registro no realizado"),
                                 QStringLiteral("Registro de Factura"));
        m_idTercero = 0;
        finalizar(false);
        return;
    }
    FrmMultipago->show();
    // A payment date is kept only for a customer, and only when the settings ask for one; an
    // employee's consumption has none.
    m_fechaCredito = cfg().cfgFechaPagoCreditoVentas && esCliente ? fecha : QString();
    const bool cortesia = medio.clase() == MediosPago::Clase::Cortesia;
    // The amount is zero for now. GrabarPag() replaces it with what the lines of m_codigoCargo
    // paid, so the charge and its code have to be set before pagarSaldo() runs.
    m_cargo = GrabacionPago::Cargo{
        titular, cortesia ? DAO_CxPg::kCortesiaFactura : DAO_CxPg::kConsumoFactura, Dinero(),
        cortesia ? QString() : m_fechaCredito};
    m_codigoCargo = medio.codigo();
    if (localizadorValido()) {
        pagarSaldo();
    }
    // The customer is dropped only once the road has ended; after a failed recording it stays for
    // the next try.
    if (m_finalizado) {
        m_idTercero = 0;
    }
}

// A courtesy is recorded by a call of its own, without payment lines and without GrabarPag(). If
// it fails there is nothing to take back, and the panel stays open with the account as it was.
void ctlPosPago::RegistrarCortesia()
{
    const QString concepto = m_dialogos->cortesia();
    // A courtesy is given under a concept: a dialog closed without one gives nothing away.
    if (concepto.isEmpty()) {
        return;
    }
    if (GrabacionPago::Cortesia(m_mesa, concepto, m_pedido, m_adicionales, m_idTercero,
                                m_idRecomendado) > 0) {
        finalizar(true);
    }
}

// Pays the balance against a customer's credit and records it as a charge to that customer. Unlike
// RegistrarConsumoCredito(), a dialog closed without a customer leaves the road open, so another
// means can be chosen.
void ctlPosPago::RegistrarPagoCupoCredito()
{
    const Dinero resto = m_estado.saldo();
    const DialogosPago::PrePago r = m_dialogos->prePago(resto.aDouble());
    if (r.idCliente <= 0) {
        ModuleMsg::MensajeError(QStringLiteral("Registro no realizado"),
                                cfg().cfgNombreEstablecimiento);
        return;
    }
    m_idTercero = r.idCliente;
    m_fechaCredito = cfg().cfgFechaPagoCreditoVentas ? r.fechaPago : QString();
    m_cargo = GrabacionPago::Cargo{r.idCliente, DAO_CxPg::kAbonoFactura, Dinero(), m_fechaCredito};
    m_codigoCargo = codigoElegido();
    if (localizadorValido()) {
        pagarSaldo();
    }
}

void ctlPosPago::mostrarReservas()
{
    // The list takes the exact place of the matrix and is filled with the reservations of the
    // working date before it is shown; raise() then puts it above the other widgets.
    ctrListaReservas->setGeometry(mzMediosPago->geometry());
    ctrListaReservas->CargarTabla(cfg().FechaTrabajoTexto);
    ctrListaReservas->show();
    ctrListaReservas->raise();
}

void ctlPosPago::ctrListaReservas_Seleccionar()
{
    const Dinero abono = ctrListaReservas->valor();
    // A reservation without a deposit pays nothing: the touch is ignored and the list stays open
    // for another choice.
    if (abono <= Dinero()) {
        return;
    }
    ctrListaReservas->hide();
    // The reservation is noted before the amount is validated, because a deposit that covers the
    // account is recorded inside that call and GrabarPag() reads the number there.
    m_idReserva = qint32(ctrListaReservas->IdReserva());
    TxtPago->Text(Utilidades::FormatoMoneda(abono.aDouble()));
    // In the regional notation the amount box reads, cents included.
    ValidarMedioPago(TextoNumerico::textoPorDefecto(abono.aDouble()));
    TxtPago->Text(QString());
    // If the deposit settled the account, or the matrix is no longer on screen, there is no
    // further means to offer.
    if (m_finalizado || !mzMediosPago->isVisible()) {
        return;
    }
    // A deposit pays once.
    const QList<MedioPago> &medios = cfg().cfgMediosPago;
    for (int i = 0; i < mzMediosPago->NumeroElementos() && i < medios.size(); ++i) {
        // All the deposit means are disabled, not only the one touched, so a second one cannot be
        // used for the same account.
        if (medios.at(i).clase() == MediosPago::Clase::Prepago) {
            mzMediosPago->setEnabled(i, false);
        }
    }
    mzMediosPago->selectIndex(0);
}

// ---- The tip ---------------------------------------------------------------------------------

bool ctlPosPago::ClaveCambioPropina()
{
    // A cancelled prompt ends quietly, while a password that matches nobody, recognised by the
    // empty name, and a user without the function are each told why. m_autorizador is written only
    // when all the checks pass, so a refusal leaves it as it was.
    const std::optional<QString> clave = ModuleMsg::PedirTextoOculto(
        QStringLiteral(" Ingrese el Clave de autorización para cambiar el valor de la propina"),
        QApplication::applicationName());
    if (!clave) {
        return false;
    }
    const clsUsuario usuario = Dao_Pw().getUsuarioClave(*clave);
    if (usuario.Nombre().isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("Usuario no valido"));
        return false;
    }
    if (!usuario.FuncionActiva(QStringLiteral("Modificar Propina"))) {
        ModuleMsg::MensajeError(
            QStringLiteral("El usuario no tiene no puede autorizar el cambio de propina"));
        return false;
    }
    m_autorizador = usuario.Nombre();
    return true;
}

bool ctlPosPago::autorizarCambioPropina()
{
    // A user who holds the function becomes the authoriser without being asked for a password. The
    // name goes with the payment as its responsable.
    if (UsuarioActual().FuncionActiva(QStringLiteral("Modificar Propina"))) {
        m_autorizador = UsuarioActual().Nombre();
        return true;
    }
    // Asked once per account: the user who authorised stays its authoriser.
    return !m_autorizador.isEmpty() || ClaveCambioPropina();
}

void ctlPosPago::FlexPago_Click(int fila)
{
    // Row 0, the account's value, is not open to change; the tip and the total are. For a
    // delivery, an account without tip or working mode 4 no row opens.
    if (cfg().cfgModoFuncionamiento == 4 || !m_conPropina || ReglasCuenta::esDomicilio(m_mesa) ||
        fila <= 0 || fila >= FlexPago->rowCount()) {
        return;
    }
    if (!autorizarCambioPropina()) {
        return;
    }
    // The row is remembered because the same editor serves both: it decides whether the number
    // typed is read as a tip or as a total.
    m_filaPropina = fila;
    const QRect r = FlexPago->visualItemRect(FlexPago->item(fila, 1));
    // The editor covers the amount's cell and stands out 8 pixels above and below it.
    txtPivotePropina->setGeometry(r.adjusted(0, -8, 0, 8));
    txtPivotePropina->Text(FlexPago->item(fila, 1)->text());
    txtPivotePropina->show();
    txtPivotePropina->raise();
    txtPivotePropina->cajaTexto()->setFocus();
    // With the old amount selected, the first key replaces it, from the keyboard as from the
    // on-screen keypad.
    txtPivotePropina->cajaTexto()->selectAll();
}

void ctlPosPago::txtPivotePropina_Enter()
{
    // A text that is no amount is told with the box's name and the editor stays open.
    const std::optional<double> tecleado = txtPivotePropina->Leer();
    if (!tecleado) {
        // An emptied editor is taken as giving up: it closes and the tip stays as it was.
        if (txtPivotePropina->Text().isEmpty()) {
            txtPivotePropina->hide();
        }
        return;
    }
    txtPivotePropina->hide();
    const Dinero valor = Dinero::desde(*tecleado);
    Dinero propina = valor;
    // On an account of 50000, typing 55000 in the total's row gives a tip of 5000; in the tip's
    // row, 5000 is the tip itself.
    if (m_filaPropina == 2) {
        // A total below the account's value would be a negative tip.
        if (valor < m_estado.valorCuenta()) {
            ModuleMsg::MensajeError(QStringLiteral("Error en la información ingresada"),
                                    cfg().cfgNombreEstablecimiento);
            return;
        }
        propina = valor - m_estado.valorCuenta();
    }
    // The state takes the tip first, since the summary and the pay buttons are both redrawn from
    // it. The signal carries the tip, not the total, whichever row was edited.
    m_estado.setPropina(propina);
    mostrarResumen();
    emit CambioPropina(propina);
    MostrarEstadoPago();
}

// ---- Events ----------------------------------------------------------------------------------

bool ctlPosPago::eventFilter(QObject *watched, QEvent *event)
{
    // Enter takes the amount and "k" goes to the means; every other key is the box's.
    if (watched == TxtPago->cajaTexto() && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        // Return is the main keyboard's key and Enter the numeric pad's. Answering true keeps the
        // key from reaching the box, which would otherwise handle it as well.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            aceptarMonto();
            return true;
        }
        if (k->text().compare(QStringLiteral("k"), Qt::CaseInsensitive) == 0) {
            mzMediosPago->setFocus();
            return true;
        }
    }
    return PanelPago::eventFilter(watched, event);
}

void ctlPosPago::showEvent(QShowEvent *event)
{
    PanelPago::showEvent(event);
    // Set before the focus is moved; from now on MostrarEstadoPago() may send the focus back to
    // the amount box.
    m_mostrado = true;
    TxtPago->setFocus();
}

void ctlPosPago::hideEvent(QHideEvent *event)
{
    PanelPago::hideEvent(event);
    m_mostrado = false;
}

void ctlPosPago::resizeEvent(QResizeEvent *event)
{
    PanelPago::resizeEvent(event);
    // A hidden list can be skipped, as mostrarReservas() places it again each time it opens.
    if (ctrListaReservas->isVisible()) {
        ctrListaReservas->setGeometry(mzMediosPago->geometry());
    }
}
