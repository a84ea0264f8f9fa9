/*
 * Shows the pending order lines in a grid and acts on the row touched. Activation of the window
 * and the timer both lead to CargarPendientes, which empties the grid, picks one of two layouts by
 * the configured mode and leaves the filling to cargarFormulacion or cargarLineas. A touch reads
 * its data back from the grid's own cells, hidden columns included, so the column tables and the
 * code that fills and reads them must change together. Once a touch has been acted on, the list is
 * loaded again.
 */
#include "frmPendientesComanda.h"

#include "controls/BtnGeneral.h"
#include "controls/ImagenesPrograma.h"
#include "controls/modTabla.h"

#include "orders/DAO_Comandas.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/TextoNumerico.h"
#include "data/UsuarioActual.h"
#include "data/clsUsuario.h"

#include "platform/Clock.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kAltoFila = 48;

// Columns of the pending list: header and width in pixels (wide enough for the header at the
// grid's font; the hidden id 0).
struct Columna {
    const char *encabezado;
    int ancho;
};
// Columns 4 (line id), 5 (user) and 6 (state colour) are used by number further down; a column
// inserted before them shifts those numbers.
const Columna kPendientes[] = {{"Mesa", 100},
                               {"Cant", 60},
                               {"         Producto", 280},
                               {"Tiempo (min)", 110},
                               {"", 0},
                               {"Mesero", 140},
                               {"", 36},
                               {"Estado", 110}};
const Columna kFormulacion[] = {
    {"ID", 0}, {"Producto", 200}, {"Estilista", 200}, {"Hora", 110}, {"Codigo", 0}};

// N is deduced from the table, so the grid gets one column for each entry. A width of 0 hides the
// column but keeps its cells readable, which is how an id travels with its row. The column count
// is set first because labels go only to columns that exist.
template <size_t N> void disponer(QTableWidget *g, const Columna (&columnas)[N])
{
    g->setColumnCount(int(N));
    QStringList encabezados;
    for (const Columna &c : columnas) {
        encabezados << QString::fromUtf8(c.encabezado);
    }
    g->setHorizontalHeaderLabels(encabezados);
    for (int i = 0; i < int(N); ++i) {
        g->setColumnHidden(i, columnas[i].ancho == 0);
        g->setColumnWidth(i, columnas[i].ancho);
    }
}

QTableWidgetItem *celda(const QString &texto)
{
    auto *item = new QTableWidgetItem(texto);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

// The handler lives in a static local, made at the first call, and is returned by reference so
// that the program can assign its own. Until then a touch only reports the function as not
// available. An empty function must not be installed, since calling one throws.
frmPendientesComanda::Formulacion &frmPendientesComanda::formulacion()
{
    static Formulacion instalada = [](QWidget *, const QString &, const QString &) {
        ModuleMsg::NoDisponible(QStringLiteral("Modificar Formulacion"));
    };
    return instalada;
}

frmPendientesComanda::frmPendientesComanda(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPendientesComanda"));
    setWindowTitle(QStringLiteral("Lista de Pendientes"));
    setWindowIcon(ImagenesPrograma::icono());
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    construir();
}

frmPendientesComanda::~frmPendientesComanda() = default;

void frmPendientesComanda::construir()
{
    resize(880, 600);
    auto *caja = new QVBoxLayout(this);
    caja->setContentsMargins(8, 8, 8, 8);
    m_grilla = new QTableWidget(this);
    m_grilla->setObjectName(QStringLiteral("msgListaPendientes"));
    m_grilla->verticalHeader()->hide();
    m_grilla->verticalHeader()->setDefaultSectionSize(kAltoFila);
    m_grilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grilla->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grilla->setStyleSheet(QStringLiteral("QScrollBar:vertical { width: 28px; }"));
    QFont f = m_grilla->font();
    f.setPointSize(11);
    m_grilla->setFont(f);
    m_grilla->hide();
    caja->addWidget(m_grilla, 1);

    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    caja->addWidget(cmdCerrar, 0, Qt::AlignRight);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("trmRefresca"));
    m_timer->setInterval(kIntervalo);

    connect(m_timer, &QTimer::timeout, this, &frmPendientesComanda::CargarPendientes);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::close);
    // Qt counts rows from 0 and the click method from 1, so a touch on the first line arrives
    // there as 1.
    connect(m_grilla, &QTableWidget::cellClicked, this,
            [this](int fila, int) { msgListaPendientes_Click(fila + 1); });
}

// Activation loads at once because the first tick comes only after kIntervalo; otherwise an old
// list would stay in view for 9 s. Deactivation stops the timer, so a window left behind another
// makes no periodic queries. The event still goes on to QDialog.
bool frmPendientesComanda::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate) {
        CargarPendientes();
        m_timer->start();
    } else if (e->type() == QEvent::WindowDeactivate) {
        m_timer->stop();
    }
    return QDialog::event(e);
}

void frmPendientesComanda::CargarPendientes()
{
    // A message box of a refresh lets the timer and the window's activation run meanwhile.
    if (m_refrescando) {
        return;
    }
    m_refrescando = true;
    // clear() drops the header items too but keeps the column count, which is why the click method
    // checks that a header is there.
    m_grilla->clear();
    m_grilla->setRowCount(0);
    m_grilla->hide();
    // Kept for the click method, so a touch is read by the layout on the screen even if the
    // setting changes before the next load.
    m_salon = cfg().cfgModoFuncionamiento == 3;
    if (m_salon) {
        cargarFormulacion();
    } else {
        cargarLineas();
    }
    m_refrescando = false;
}

void frmPendientesComanda::cargarFormulacion()
{
    const QList<clsComandas> lineas = DAO_Comandas().getProductosPendientesFormulacion();
    if (lineas.isEmpty()) {
        return;
    }
    disponer(m_grilla, kFormulacion);
    m_grilla->setRowCount(int(lineas.size()));
    for (int i = 0; i < lineas.size(); ++i) {
        const clsComandas &l = lineas.at(i);
        const QStringList textos{QString::number(l.id()), l.NombreProducto(), l.Mesero(),
                                 l.Hora().toString(QStringLiteral("HH:mm:ss")), l.CodigoAB()};
        for (int c = 0; c < textos.size(); ++c) {
            m_grilla->setItem(i, c, celda(textos.at(c)));
        }
    }
    mostrarGrilla();
}

void frmPendientesComanda::mostrarGrilla()
{
    modTabla::FormatoEncabezadoGrilla(m_grilla, 8);
    // Rows a finger can touch, whatever the header's style gave them.
    for (int r = 0; r < m_grilla->rowCount(); ++r) {
        m_grilla->setRowHeight(r, kAltoFila);
    }
    m_grilla->show();
}

void frmPendientesComanda::cargarLineas()
{
    // Every user sees every pending line; who may mark one is settled when it is touched.
    const QList<clsComandas> lineas = DAO_Comandas().getPendientes(QString());
    disponer(m_grilla, kPendientes);
    if (lineas.isEmpty()) {
        return;
    }
    const QList<ListaPendientes::Fila> filas =
        ListaPendientes::Filas(lineas, cfg().FechaTrabajo, platform::Clock::now().time());
    // The row count comes from filas, not from lineas: the lines read and the rows to show are
    // checked for emptiness separately.
    m_grilla->setRowCount(int(filas.size()));
    for (int i = 0; i < filas.size(); ++i) {
        const ListaPendientes::Fila &f = filas.at(i);
        const QStringList textos{f.mesa,
                                 TextoNumerico::textoPorDefecto(f.cantidad),
                                 f.producto,
                                 TextoNumerico::textoPorDefecto(f.minutos),
                                 QString::number(f.idComanda),
                                 f.nick,
                                 QString(),
                                 f.estado.texto};
        for (int c = 0; c < textos.size(); ++c) {
            m_grilla->setItem(i, c, celda(textos.at(c)));
        }
        // Column 6 carries no text, only the colour of the state named in column 7. Its item
        // exists because the loop above also makes one for the empty string.
        m_grilla->item(i, 6)->setBackground(QColor(f.estado.color));
    }
    // Each line of no value once per opening of the window, not at every refresh.
    for (const QString &mesa : m_lista.InconsistentesNuevas(lineas)) {
        ModuleMsg::MensajeSimple(ListaPendientes::TextoInconsistente(mesa),
                                 cfg().cfgNombreEstablecimiento);
    }
    if (filas.isEmpty()) {
        return;
    }
    mostrarGrilla();
}

// Row 0, rows past the end and a grid without headers are ignored. In salon mode the installed
// handler gets the product code and line id; otherwise the line is marked only if PuedeMarcar
// allows it for the row's user and the current one. A refusal returns without reloading.
void frmPendientesComanda::msgListaPendientes_Click(int fila)
{
    if (fila < 1 || fila > m_grilla->rowCount() || m_grilla->columnCount() == 0 ||
        !m_grilla->horizontalHeaderItem(0) || m_grilla->horizontalHeaderItem(0)->text().isEmpty()) {
        return;
    }
    const auto texto = [this, fila](const char *encabezado) {
        QString nombre = QString::fromUtf8(encabezado);
        const int c = modTabla::ColumnaPorNombre(nombre, m_grilla);
        return c < 0 ? QString() : modTabla::Texto(m_grilla, fila, c);
    };
    if (m_salon) {
        formulacion()(this, texto("Codigo"), texto("Id"));
    } else {
        const QString nick = modTabla::Texto(m_grilla, fila, 5);
        if (!ListaPendientes::PuedeMarcar(nick, UsuarioActual().nick(),
                                          cfg().cfgDespacharComandasSinValidacion)) {
            ModuleMsg::MensajeError(QStringLiteral("no se puede afectar un producto de otro "
                                                   "usuario"));
            return;
        }
        DAO_Comandas().setDespachadoMesero(modTabla::Texto(m_grilla, fila, 4).toInt());
    }
    CargarPendientes();
}
