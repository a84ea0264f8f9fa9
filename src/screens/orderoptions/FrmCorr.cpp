/*
 * Lets the staff delete pending order lines and has cancellation tickets printed for them. Each
 * time the window shows, VerificarPermiso picks one of two views by the user's right: a grid where
 * lines or whole accounts are marked red and deleted together after a justification, or a panel
 * that steps through one line at a time and deletes it with a password. In the grid the red
 * background is the only record of the selection, read back by lineasMarcadas; in the panel
 * m_linea holds the line shown. Both views leave the deletion to m_correccion and pass it
 * m_imprimir for the tickets.
 */
#include "FrmCorr.h"

#include "controls/BtnGeneral.h"
#include "controls/Negrita.h"
#include "controls/modTabla.h"

#include "printing/imprimir.h"

#include "orders/DAO_Comandas.h"
#include "orders/RondaComandas.h"

#include "data/Configuracion.h"
#include "domain/DAO_Correcciones.h"
#include "data/ModuleMsg.h"
#include "data/TextoNumerico.h"
#include "data/UsuarioActual.h"
#include "data/clsUsuario.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The mark is the selection itself: marcada compares an item's background with this exact colour,
// so painting a row with any other red would leave it unselected.
const QColor kMarca(255, 0, 0);
const QColor kSinMarca(255, 255, 255);
constexpr int kColumnaMesa = 0;
// This column is hidden but carries the id of the order line, which lineasMarcadas reads to know
// what to delete. It also stands for its whole row when a mark is tested.
constexpr int kColumnaControl = 8;
constexpr int kLargoClave = 7;
constexpr int kAltoFila = 40; // pixels: rows are touched with a finger

// Headers, kAnchos and the row built in CargarListas go by position and must change together. The
// first "Mesa" is the account; the second holds the Tdm value, next to Tdc under "Cocina".
const QStringList kEncabezados{QStringLiteral("Mesa"),     QStringLiteral("Cant"),
                               QStringLiteral("Producto"), QStringLiteral("Valor"),
                               QStringLiteral("Mesero"),   QStringLiteral("Hora"),
                               QStringLiteral("Cocina"),   QStringLiteral("Mesa"),
                               QStringLiteral("Control"),  QStringLiteral("Area")};
// A width of 0 hides the column, as for Control and Area; their cells are still filled and can be
// read.
const QList<int> kAnchos{550, 450, 2500, 1000, 1000, 700, 500, 500, 0, 0}; // twips

const QString kInstrucciones =
    QStringLiteral("Clic para marcar en rojo los registros que se quieran eliminar, puede marcar "
                   "en rojo todo el pedido en la lista de la derecha");

// The cancellation tickets at the areas of the account's marked lines: the journal's round on the
// printing engine's paper; false when lines were due and no printer took them.
bool imprimirAnulaciones(const QString &cuenta, const QString &justificacion)
{
    Q_UNUSED(justificacion);
    // Declared before the paper taken from it, so that it is destroyed after it.
    imprimir impresion;
    const std::unique_ptr<PapelComandas> papel = impresion.papelComandas();
    return RondaComandas(*papel).EliminaComandaFactura(cuenta, 0).has_value();
}

QString numero(double valor)
{
    return TextoNumerico::textoPorDefecto(valor);
}

bool marcada(const QTableWidgetItem *item)
{
    // A missing item, a cell never painted and a cell painted back to white all count as unmarked.
    return item && item->background().style() != Qt::NoBrush &&
           item->background().color() == kMarca;
}

// Account keys in order: numbers by value first, then other texts alphabetically.
bool antesQue(const QString &a, const QString &b)
{
    // Comparing as plain text would put "10" before "2"; here "10", "Bar", "2" sort as "2", "10",
    // "Bar". Two texts that are equal for this order answer false both ways, as the sort requires.
    bool esNumeroA = false;
    bool esNumeroB = false;
    const double na = a.toDouble(&esNumeroA);
    const double nb = b.toDouble(&esNumeroB);
    if (esNumeroA != esNumeroB) {
        return esNumeroA;
    }
    if (esNumeroA) {
        return na < nb;
    }
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

QLabel *valor(const QString &nombre, QWidget *padre)
{
    auto *l = Negrita::etiqueta(QString(), padre, 14);
    l->setObjectName(nombre);
    return l;
}

// The accounts whose cancellation tickets no printer took: their areas are not told.
void avisarSinVale(const QStringList &cuentas)
{
    // Callers may pass the list as it comes: with no account in it no message appears.
    if (cuentas.isEmpty()) {
        return;
    }
    ModuleMsg::MensajeError(
        QStringLiteral(
            "Los vales de anulacion de estas cuentas no llegaron a ninguna impresora: ") +
            cuentas.join(QStringLiteral(", ")),
        cfg().cfgNombreEstablecimiento);
}

void pintar(QLabel *etiqueta, const QString &texto, bool rojo)
{
    etiqueta->setText(texto);
    // The empty style removes the red that the previously shown line may have left on the label.
    etiqueta->setStyleSheet(rojo ? QStringLiteral("color: red;") : QString());
}

} // namespace

// VerificarPermiso looks the right up by this very text, so changing it asks for a different
// right.
const QString FrmCorr::kDerecho = QStringLiteral("Eliminar Comandas Despachadas");

FrmCorr::FrmCorr(QWidget *parent) : QDialog(parent), m_imprimir(imprimirAnulaciones)
{
    setObjectName(QStringLiteral("FrmCorr"));
    setWindowTitle(QStringLiteral("Situacion de Registros"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QApplication::windowIcon());

    // The two builders come first because the layout below uses cmdBorrar and both frames. Both
    // frames go into the layout, and VerificarPermiso leaves just one of them visible.
    construirMaestro();
    construirSupervisor();
    cmdSalir = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));

    auto *abajo = new QHBoxLayout;
    abajo->addStretch(1);
    abajo->addWidget(cmdBorrar);
    abajo->addWidget(cmdSalir);
    auto *l = new QVBoxLayout(this);
    l->addWidget(frmMaestro, 1);
    l->addWidget(frmSupervisor, 1);
    l->addLayout(abajo);
    setFixedSize(960, 620);

    connect(cmdSalir, &BtnGeneral::Click, this, &QDialog::reject);
}

void FrmCorr::construirMaestro()
{
    frmMaestro = new QFrame(this);
    frmMaestro->setObjectName(QStringLiteral("frmMaestro"));
    auto *instrucciones = new QLabel(kInstrucciones, frmMaestro);
    instrucciones->setWordWrap(true);

    msgListaPendientes = new QTableWidget(frmMaestro);
    msgListaPendientes->setObjectName(QStringLiteral("msgListaPendientes"));
    msgListaPendientes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgListaPendientes->setSelectionMode(QAbstractItemView::NoSelection);
    msgListaPendientes->hide();
    msgListaPedidos = new QTableWidget(frmMaestro);
    msgListaPedidos->setObjectName(QStringLiteral("msgListaPedidos"));
    msgListaPedidos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgListaPedidos->setSelectionMode(QAbstractItemView::NoSelection);
    msgListaPedidos->verticalHeader()->hide();
    msgListaPedidos->verticalHeader()->setDefaultSectionSize(kAltoFila + 8);
    msgListaPedidos->horizontalHeader()->setStretchLastSection(true);

    // Its parent is the window, not frmMaestro, so hiding that frame does not hide it;
    // VerificarPermiso sets its visibility separately.
    cmdBorrar = new BtnGeneral(BtnGeneral::Eliminar, QStringLiteral("Borrar"), this);
    cmdBorrar->setObjectName(QStringLiteral("cmdBorrar"));

    auto *grillas = new QHBoxLayout;
    grillas->addWidget(msgListaPendientes, 4);
    grillas->addWidget(msgListaPedidos, 1);
    auto *l = new QVBoxLayout(frmMaestro);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(instrucciones);
    l->addLayout(grillas, 1);

    // Qt counts table rows from 0 without the header, while the modTabla helpers and the marking
    // methods count the header as row 0. A click on the first line arrives as 0 and is passed on
    // as 1.
    connect(msgListaPendientes, &QTableWidget::cellClicked, this,
            [this](int fila, int) { marcarLinea(fila + 1); });
    connect(msgListaPedidos, &QTableWidget::cellClicked, this,
            [this](int fila, int) { marcarCuenta(fila + 1); });
    connect(cmdBorrar, &BtnGeneral::Click, this, &FrmCorr::borrar);
}

void FrmCorr::construirSupervisor()
{
    frmSupervisor = new QFrame(this);
    frmSupervisor->setObjectName(QStringLiteral("frmSupervisor"));
    txtProducto = valor(QStringLiteral("txtProducto"), frmSupervisor);
    txtCantidad = valor(QStringLiteral("txtCantidad"), frmSupervisor);
    txtMesa = valor(QStringLiteral("txtMesa"), frmSupervisor);
    txtMesero = valor(QStringLiteral("txtMesero"), frmSupervisor);
    txtHora = valor(QStringLiteral("txtHora"), frmSupervisor);
    txtValor = valor(QStringLiteral("txtValor"), frmSupervisor);
    auto *datos = new QGridLayout;
    int fila = 0;
    for (const auto &[titulo, etiqueta] : {std::pair{QStringLiteral("Producto"), txtProducto},
                                           std::pair{QStringLiteral("Cantidad"), txtCantidad},
                                           std::pair{QStringLiteral("Mesa"), txtMesa},
                                           std::pair{QStringLiteral("Mesero"), txtMesero},
                                           std::pair{QStringLiteral("Hora Pedido"), txtHora},
                                           std::pair{QStringLiteral("Valor"), txtValor}}) {
        auto *rotulo = new QLabel(titulo, frmSupervisor);
        QFont f = rotulo->font();
        f.setPointSize(11);
        rotulo->setFont(f);
        datos->addWidget(rotulo, fila, 0);
        datos->addWidget(etiqueta, fila, 1);
        ++fila;
    }
    datos->setColumnStretch(1, 1);
    datos->setVerticalSpacing(10);
    datos->setHorizontalSpacing(24);

    lblEstadoCocina = valor(QStringLiteral("lblEstadoCocina"), frmSupervisor);
    lblEstadoMesa = valor(QStringLiteral("lblEstadoMesa"), frmSupervisor);
    lblDespachado = new QLabel(frmSupervisor);
    lblDespachado->setObjectName(QStringLiteral("lblDespachado"));
    QFont grande = lblDespachado->font();
    grande.setPointSize(18);
    grande.setBold(true);
    lblDespachado->setFont(grande);

    auto navegar = [this](const QString &nombre, const QString &texto) {
        auto *b = new QPushButton(texto, frmSupervisor);
        b->setObjectName(nombre);
        b->setMinimumSize(72, 57);
        return b;
    };
    Command1 = navegar(QStringLiteral("Command1"), QStringLiteral("<<"));
    Command2 = navegar(QStringLiteral("Command2"), QStringLiteral("<"));
    Command3 = navegar(QStringLiteral("Command3"), QStringLiteral(">"));
    Command4 = navegar(QStringLiteral("Command4"), QStringLiteral(">>"));
    cmdEliminar = new BtnGeneral(BtnGeneral::Eliminar, QStringLiteral("Eliminar"), frmSupervisor);
    cmdEliminar->setObjectName(QStringLiteral("cmdEliminar"));

    lblClave = new QLabel(QStringLiteral("Contraseña Mesero"), frmSupervisor);
    lblClave->setObjectName(QStringLiteral("lblClave"));
    txtClaveAutorizacion = new QLineEdit(frmSupervisor);
    txtClaveAutorizacion->setObjectName(QStringLiteral("txtClaveAutorizacion"));
    txtClaveAutorizacion->setEchoMode(QLineEdit::Password);
    txtClaveAutorizacion->setMinimumHeight(48);
    cmdAceptar = new BtnGeneral(BtnGeneral::Aceptar, QStringLiteral("Aceptar"), frmSupervisor);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    // The password controls stay hidden until eliminar asks for them.
    for (QWidget *w :
         {static_cast<QWidget *>(lblClave), static_cast<QWidget *>(txtClaveAutorizacion),
          static_cast<QWidget *>(cmdAceptar)}) {
        w->hide();
    }

    auto *botones = new QHBoxLayout;
    for (QWidget *w : {Command1, Command2, Command3, Command4}) {
        botones->addWidget(w);
    }
    botones->addStretch(1);
    botones->addWidget(cmdEliminar);
    auto *clave = new QHBoxLayout;
    clave->addWidget(lblClave);
    clave->addWidget(txtClaveAutorizacion, 1);
    clave->addWidget(cmdAceptar);

    auto *l = new QVBoxLayout(frmSupervisor);
    l->setContentsMargins(0, 0, 0, 0);
    l->addLayout(datos);
    l->addWidget(lblEstadoCocina);
    l->addWidget(lblEstadoMesa);
    l->addWidget(lblDespachado, 0, Qt::AlignCenter);
    l->addStretch(1);
    l->addLayout(botones);
    l->addLayout(clave);

    connect(Command1, &QPushButton::clicked, this,
            [this] { mostrar(m_correccion.PrimeraPendiente()); });
    // Moving back or forward starts from the id of the line shown, so it needs one; the jumps to
    // the first and last line do not.
    connect(Command2, &QPushButton::clicked, this, [this] {
        if (m_linea) {
            mostrar(m_correccion.AnteriorPendiente(m_linea->id()));
        }
    });
    connect(Command3, &QPushButton::clicked, this, [this] {
        if (m_linea) {
            mostrar(m_correccion.SiguientePendiente(m_linea->id()));
        }
    });
    connect(Command4, &QPushButton::clicked, this, [this] { mostrar(m_correccion.UltimaFila()); });
    connect(cmdEliminar, &BtnGeneral::Click, this, &FrmCorr::eliminar);
    connect(cmdAceptar, &BtnGeneral::Click, this, &FrmCorr::aceptar);
    connect(txtClaveAutorizacion, &QLineEdit::textChanged, this, [this](const QString &texto) {
        // At the seventh character the focus moves to the accept button, so that the next key can
        // press it. The password is not submitted by itself. The focus goes to the push button
        // found inside BtnGeneral, not to BtnGeneral itself.
        if (texto.size() == kLargoClave) {
            cmdAceptar->findChild<QPushButton *>()->setFocus();
        }
    });
}

void FrmCorr::setImpresionAnulaciones(CorreccionComandas::ImpresionAnulaciones imprimir)
{
    // Replaces the default printing for both views. The function is read at the moment of
    // deletion, so it has to be set before one starts.
    m_imprimir = std::move(imprimir);
}

void FrmCorr::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The right is checked and the data read again at each showing, so marks made in an earlier
    // one are lost.
    VerificarPermiso();
}

void FrmCorr::VerificarPermiso()
{
    // With the right, the user gets the grid, which asks for a justification but no password;
    // without it, the panel, where each deletion asks for a password.
    m_derecho = UsuarioActual().FuncionActiva(kDerecho);
    frmMaestro->setVisible(m_derecho);
    cmdBorrar->setVisible(m_derecho);
    frmSupervisor->setVisible(!m_derecho);
    if (m_derecho) {
        CargarListas();
    } else {
        ContarPendientes();
    }
}

// ---- The list view ----

void FrmCorr::CargarListas()
{
    QTableWidget *g = msgListaPendientes;
    // Repainting stops while the grid is rebuilt and must be turned on again at the end of the
    // fill, or the grid would stay frozen.
    g->setUpdatesEnabled(false);
    g->clear();
    g->setRowCount(0);
    g->setColumnCount(int(kEncabezados.size()));
    QList<QStringList> filas;
    for (const clsComandas &c : DAO_Comandas().getPendientes(QString())) {
        filas << QStringList{c.idmesa(),
                             numero(c.cantidad()),
                             c.NombreProducto(),
                             numero(c.valor()),
                             c.Mesero(),
                             c.Hora().toString(QStringLiteral("HH:mm:ss")),
                             QString::number(c.Tdc()),
                             QString::number(c.Tdm()),
                             QString::number(c.id()),
                             c.Negocio()};
    }
    // The sort is stable, so the lines of one account keep the order in which they were read.
    std::stable_sort(filas.begin(), filas.end(), [](const QStringList &a, const QStringList &b) {
        return antesQue(a.at(kColumnaMesa), b.at(kColumnaMesa));
    });
    for (const QStringList &f : filas) {
        // Filas counts the header, so its value is the number of the next free row: 1 on an empty
        // grid. The grid must grow before text is put there.
        const int fila = modTabla::Filas(g);
        modTabla::PonerFilas(g, fila + 1);
        for (int c = 0; c < f.size(); ++c) {
            modTabla::PonerTexto(g, fila, c, f.at(c));
        }
    }
    // The labels are set after the fill because clear() above removed the header items too.
    g->setHorizontalHeaderLabels(kEncabezados);
    g->show();
    modTabla::FormatoEncabezadoGrilla(g, 8);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(kAltoFila);
    // A column is never narrower than its header: the short ones hold a few digits each.
    const QFontMetrics medida(g->horizontalHeader()->font());
    for (int c = 0; c < kAnchos.size(); ++c) {
        g->setColumnHidden(c, kAnchos.at(c) == 0);
        if (kAnchos.at(c) > 0) {
            g->setColumnWidth(c, std::max(modTabla::aPixeles(kAnchos.at(c)),
                                          medida.horizontalAdvance(kEncabezados.at(c)) + 16));
        }
    }
    // The product name, column 2, takes whatever width the other columns leave.
    g->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    g->setUpdatesEnabled(true);

    QTableWidget *p = msgListaPedidos;
    p->clear();
    p->setRowCount(0);
    p->setColumnCount(1);
    p->setHorizontalHeaderLabels({QStringLiteral("Pedidos")});
    // In the order of the lines grid.
    QStringList pedidos;
    for (const clsMesa &m : DAO_Comandas().getMesasPendientes(false)) {
        pedidos << m.Nombre;
    }
    // The same order as in the lines grid, so an account sits in the same relative place in both
    // lists.
    std::stable_sort(pedidos.begin(), pedidos.end(), antesQue);
    for (const QString &pedido : pedidos) {
        const int fila = modTabla::Filas(p);
        modTabla::PonerFilas(p, fila + 1);
        modTabla::PonerTexto(p, fila, 0, pedido);
    }
}

void FrmCorr::marcarLinea(int fila)
{
    // Valid rows run from 1 to Filas - 1: with three lines Filas gives 4, and 1 to 3 are accepted.
    if (fila < 1 || fila >= modTabla::Filas(msgListaPendientes)) {
        return;
    }
    // The state comes from the hidden Control cell, the same one lineasMarcadas tests, so painting
    // must cover the whole row, hidden cells included.
    const bool marcar = !marcada(msgListaPendientes->item(fila - 1, kColumnaControl));
    modTabla::ColorearFila(msgListaPendientes, marcar ? kMarca : kSinMarca, fila);
}

void FrmCorr::marcarCuenta(int fila)
{
    if (fila < 1 || fila >= modTabla::Filas(msgListaPedidos)) {
        return;
    }
    QTableWidgetItem *cuenta = msgListaPedidos->item(fila - 1, 0);
    // The account's own cell decides the new state, and every line of the account is set to it,
    // not flipped: a line already marked by hand stays red when its account is marked. marcarLinea
    // does not touch this cell, so an account stays red after one of its lines is unmarked, and
    // the next click on it clears them all.
    const bool marcar = !marcada(cuenta);
    msgListaPendientes->setUpdatesEnabled(false);
    cuenta->setBackground(marcar ? kMarca : kSinMarca);
    for (int f = 1; f < modTabla::Filas(msgListaPendientes); ++f) {
        if (modTabla::Texto(msgListaPendientes, f, kColumnaMesa) == cuenta->text()) {
            modTabla::ColorearFila(msgListaPendientes, marcar ? kMarca : kSinMarca, f);
        }
    }
    msgListaPendientes->setUpdatesEnabled(true);
}

QList<CorreccionComandas::LineaMarcada> FrmCorr::lineasMarcadas() const
{
    // Built from the grid alone: a red account in the right-hand list adds nothing by itself, its
    // lines count because marcarCuenta painted them.
    QList<CorreccionComandas::LineaMarcada> lineas;
    for (int f = 1; f < modTabla::Filas(msgListaPendientes); ++f) {
        if (marcada(msgListaPendientes->item(f - 1, kColumnaControl))) {
            // The fields are filled by position: line id, account, product name. The id was
            // written as text by CargarListas and is turned back into a number here.
            lineas.append({modTabla::Texto(msgListaPendientes, f, kColumnaControl).toInt(),
                           modTabla::Texto(msgListaPendientes, f, kColumnaMesa),
                           modTabla::Texto(msgListaPendientes, f, 2)});
        }
    }
    return lineas;
}

void FrmCorr::borrar()
{
    // The operator is told about an empty selection here; EliminarMarcados only answers false for
    // it.
    if (lineasMarcadas().isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("No hay elementos seleccionados"),
                                cfg().cfgNombreEstablecimiento);
        return;
    }
    EliminarMarcados();
}

std::optional<QString> FrmCorr::pedirJustificacion()
{
    // Asks again until the text passes JustificacionValida or the box is cancelled, so a returned
    // text is always a valid one.
    for (;;) {
        const std::optional<QString> texto =
            ModuleMsg::PedirTexto(QStringLiteral("Justifique la eliminacion de estos productos"),
                                  cfg().cfgNombreEstablecimiento);
        // Cancelling the box gives the deletion up: nothing is marked, printed or deleted.
        if (!texto) {
            return std::nullopt;
        }
        if (CorreccionComandas::JustificacionValida(*texto)) {
            return texto;
        }
        ModuleMsg::MensajeError(QStringLiteral("Debe escribir una justificacción más clara"),
                                cfg().cfgNombreEstablecimiento);
    }
}

bool FrmCorr::EliminarMarcados()
{
    // False means that nothing was attempted, for lack of marks or of a justification, and the
    // window stays open. True means that the deletion ran, not that every line went: lines that
    // were not deleted are reported from the result.
    const QList<CorreccionComandas::LineaMarcada> lineas = lineasMarcadas();
    if (lineas.isEmpty()) {
        return false;
    }
    const std::optional<QString> justificacion = pedirJustificacion();
    if (!justificacion) {
        return false;
    }
    const CorreccionComandas::Resultado r =
        m_correccion.EliminarMarcados(lineas, *justificacion, m_imprimir);
    avisarSinVale(r.cuentasSinVale);
    CorreccionComandas::avisarNoEliminadas(r);
    // Closes the window after the messages; the grid is not refreshed here, since the next showing
    // reads it again.
    accept();
    return true;
}

// ---- The single-line panel ----

void FrmCorr::ContarPendientes()
{
    const int pendientes = m_correccion.ContarPendientes();
    // With nothing pending, the line kept from before is dropped as well as its labels; otherwise
    // the buttons that use m_linea could still act on it.
    if (pendientes == 0) {
        m_linea.reset();
        for (QLabel *l : {txtProducto, txtCantidad, txtMesa, txtMesero, txtHora, txtValor,
                          lblEstadoCocina, lblEstadoMesa, lblDespachado}) {
            l->clear();
        }
        ModuleMsg::MensajeSimple(QStringLiteral("No hay registros pendientes"),
                                 cfg().cfgNombreEstablecimiento);
        navegacion(false);
        cmdEliminar->setEnabled(false);
        return;
    }
    // With a single pending line there is nowhere to move, so the arrows stay disabled.
    navegacion(pendientes > 1);
    // This must come before mostrar, which disables the button again when the line shown is
    // already dispatched.
    cmdEliminar->setEnabled(true);
    mostrar(m_correccion.PrimeraPendiente());
}

void FrmCorr::navegacion(bool habilitada)
{
    for (QWidget *b : {Command1, Command2, Command3, Command4}) {
        b->setEnabled(habilitada);
    }
}

void FrmCorr::mostrar(const std::optional<clsComandas> &linea)
{
    // A move that finds no line changes nothing: the panel keeps the line it shows, and m_linea
    // still matches it.
    if (!linea) {
        return;
    }
    m_linea = linea;
    MostrarRegistro(*linea);
}

void FrmCorr::MostrarRegistro(const clsComandas &linea)
{
    txtProducto->setText(linea.NombreProducto());
    // The panel shows the quantity with its sign reversed, so 2 reads as -2; the grid shows it as
    // read.
    txtCantidad->setText(numero(linea.cantidad() * -1));
    txtMesa->setText(linea.idmesa());
    txtMesero->setText(linea.Mesero());
    txtHora->setText(linea.Hora().toString(QStringLiteral("HH:mm:ss")));
    txtValor->setText(DAO_Correcciones::formatoMiles(linea.valor()));
    // "S" marks a stage as done. The label then turns red and gives the minutes, Tdc for the
    // kitchen and Tdm for the table; any other value reads as pending.
    const bool cocina = linea.despCoc() == QLatin1String("S");
    const bool mesa = linea.desp() == QLatin1String("S");
    pintar(lblEstadoCocina,
           cocina ? QStringLiteral("Despacho Cocina ") + QString::number(linea.Tdc()) +
                        QStringLiteral(" Minutos Despues")
                  : QStringLiteral("Pendiente Cocina "),
           cocina);
    pintar(lblEstadoMesa,
           mesa ? QStringLiteral("Servido a la Mesa ") + QString::number(linea.Tdm()) +
                      QStringLiteral(" Minutos Despues")
                : QStringLiteral("Pendiente en La Mesa"),
           mesa);
    const bool despachado = CorreccionComandas::Despachada(linea);
    pintar(lblDespachado,
           despachado ? QStringLiteral("DESPACHADO") : QStringLiteral("NO DESPACHADO"), despachado);
    // A dispatched line cannot be deleted from this panel. The button follows each line shown, so
    // moving to one not yet dispatched enables it again.
    cmdEliminar->setEnabled(!despachado);
}

void FrmCorr::eliminar()
{
    // Deletes nothing yet: it opens the password step. The arrows are disabled so that the line
    // cannot change between this request and aceptar, which deletes whatever m_linea holds.
    navegacion(false);
    cmdEliminar->setEnabled(false);
    lblClave->show();
    txtClaveAutorizacion->show();
    cmdAceptar->show();
    txtClaveAutorizacion->setFocus();
}

void FrmCorr::aceptar()
{
    if (m_linea) {
        const CorreccionComandas::ResultadoLinea r =
            m_correccion.EliminarConClave(m_linea->id(), txtClaveAutorizacion->text(), m_imprimir);
        // A ticket that did not print is reported on its own, whatever the state of the deletion.
        if (r.valeSinImpresora) {
            avisarSinVale({m_linea->idmesa()});
        }
        if (r.estado == CorreccionComandas::Eliminacion::Eliminada) {
            ModuleMsg::MensajeSimple(QStringLiteral("Reversion Realizada"),
                                     QStringLiteral("Correcto"));
            txtClaveAutorizacion->clear();
        }
    }
    // The panel starts again from the first pending line, whatever happened.
    navegacion(true);
    cmdEliminar->setEnabled(true);
    // Counts again, so a deleted line drops out, and sets the arrows and the delete button from
    // the new count and line. This overrides the enabling just above; with no line left, all of
    // them end disabled.
    ContarPendientes();
}
