/*
 * Builds the two tabs of the table map, fills and colours them from the lists it is handed, and
 * turns presses into signals that carry an index or a row. ModuleMesasPantalla works on the button
 * arrays, so a load or a new layout ends in conectarBotones, which stamps new buttons with their
 * index and wires them. Clicks arrive through each button's own connection, right clicks through
 * eventFilter and held presses through PulsacionLarga; the last two read the stamped index. A
 * change of size only leaves as a signal: the class does not lay the map out again by itself.
 */
#include "VistaMapaMesas.h"

#include "ControlesPedido.h"
#include "ModuleMesasPantalla.h"

#include "ordertaking/ModuleMesas.h"

#include "orders/clsMesa.h"

#include "domain/LineaComanda.h"

#include "controls/PulsacionLarga.h"

#include "data/clsUsuario.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

// Dynamic property holding a button's index in its array. conectarBotones sets it, and its
// presence also marks the button as already wired; eventFilter and the long press read it back.
constexpr char kIndice[] = "indiceBoton";
const QString kPista = QStringLiteral("Click Derecho Traslado de Mesa");
// Must go through ControlesPedido::px before it serves as a widget width.
constexpr int kAnchoMostrador = 3200; // twips

// Takes no focus, so pressing a table or a zone leaves the keyboard focus where it was.
QPushButton *botonMapa(const QString &texto, QWidget *padre)
{
    auto *b = new QPushButton(texto, padre);
    QFont f = b->font();
    f.setPointSize(12);
    f.setBold(true);
    b->setFont(f);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Paints a button and remembers the colour in its "BackColor" property for the next call to
// compare. A button without the property yields an invalid colour, which matches no real one, so
// it gets painted. The empty style sheet test covers a button that has the property but not yet
// the look.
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

// A square of colour and its meaning, the legend of the delivery list.
QWidget *leyenda(const QColor &color, const QString &texto, QWidget *padre)
{
    auto *w = new QWidget(padre);
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    auto *cuadro = new QLabel(w);
    cuadro->setFixedSize(18, 18);
    cuadro->setStyleSheet(
        QStringLiteral("background: %1; border: 1px solid gray;").arg(color.name()));
    h->addWidget(cuadro);
    h->addWidget(new QLabel(texto, w));
    h->addStretch();
    return w;
}

} // namespace

VistaMapaMesas::VistaMapaMesas(QWidget *parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("SSTMapaMesas"));
    // A finger held on a table is the right button: the account on screen moves there.
    m_pulsacionLarga = new PulsacionLarga(this);
    connect(m_pulsacionLarga, &PulsacionLarga::larga, this,
            [this](QWidget *boton) { emit mesaClicDerecho(boton->property(kIndice).toInt()); });
    // Tabs a finger can take.
    setStyleSheet(QStringLiteral("QTabBar::tab { min-height: 44px; min-width: 160px; "
                                 "font-size: 12pt; font-weight: bold; }"));
    // The order fixes the tab indexes: 0 for the map, 1 for the deliveries.
    addTab(construirMapa(), QStringLiteral("MAPA DE MESAS"));
    addTab(construirDomicilios(), QStringLiteral("DOMICILIOS"));
}

VistaMapaMesas::~VistaMapaMesas() = default;

// Text and alignment of the hint are both put back because Txtoo() hands the label out and others
// can change either. The lists, the marked zone and the map's colour stay as they are.
void VistaMapaMesas::restablecer()
{
    m_txtoo->setText(kPista);
    m_txtoo->setAlignment(Qt::AlignCenter);
    for (QLabel *l : {m_labelNombre, m_labelDireccion, m_labelTelefono}) {
        l->clear();
    }
    m_textDetalleDomicilio->clear();
}

// Only the map area stretches; the zone row and the hint keep their own height. The counter grid
// is a child of the page but belongs to no layout, so colocarMostrador has to place it. The page
// has no tables to show until cargarMapa runs.
QWidget *VistaMapaMesas::construirMapa()
{
    m_paginaMapa = new QWidget(this);
    auto *v = new QVBoxLayout(m_paginaMapa);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(4);

    m_frmZonas = new QGroupBox(QStringLiteral("Zonas o Pisos del Negocio"), m_paginaMapa);
    m_frmZonas->setObjectName(QStringLiteral("frmZonas"));
    auto *z = new QVBoxLayout(m_frmZonas);
    z->setContentsMargins(2, 2, 2, 2);
    m_areaZonas = new QWidget(m_frmZonas);
    m_areaZonas->setFixedHeight(ControlesPedido::kAltoTactil + 4);
    z->addWidget(m_areaZonas);
    // The array of zone buttons starts from this button, hidden so that its placeholder text is
    // not seen before the map is loaded.
    auto *zona0 = botonMapa(QStringLiteral("Nombre de la Zona"), m_areaZonas);
    zona0->hide();
    m_cmdZona = std::make_unique<ArregloBotones>(zona0, QStringLiteral("cmdZona"));
    v->addWidget(m_frmZonas);

    m_pctZona = new QLabel(m_paginaMapa);
    m_pctZona->setObjectName(QStringLiteral("pctZona"));
    m_pctZona->setAutoFillBackground(true);
    // The selector names the label itself; a bare background rule would also reach the table
    // buttons, which are its children.
    m_pctZona->setStyleSheet(QStringLiteral("QLabel#pctZona { background: white; }"));
    // Must agree with the colour in the style sheet above: pintarZona trusts this property to
    // decide whether there is anything to repaint.
    m_pctZona->setProperty("BackColor", QColor(Qt::white));
    m_pctZona->setMinimumSize(1, 1);
    auto *mesa0 = botonMapa(QStringLiteral("00"), m_pctZona);
    mesa0->hide();
    m_cmdMesa = std::make_unique<ArregloBotones>(mesa0, QStringLiteral("cmdMesa"));
    v->addWidget(m_pctZona, 1);

    m_txtoo = ControlesPedido::etiqueta(QStringLiteral("Txtoo"), kPista, m_paginaMapa);
    m_txtoo->setAlignment(Qt::AlignCenter);
    v->addWidget(m_txtoo);

    // Drawn over the map, at its bottom right.
    m_msgMostrador = ControlesPedido::grilla(QStringLiteral("msgMostrador"),
                                             {QStringLiteral("Hora"), QStringLiteral("Mostrador")},
                                             m_paginaMapa);
    QFont f = m_msgMostrador->font();
    f.setPointSize(14);
    m_msgMostrador->setFont(f);
    m_msgMostrador->horizontalHeader()->setStretchLastSection(true);
    m_msgMostrador->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_msgMostrador->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_msgMostrador->hide();
    // The table widget counts rows from 0 and the signal from 1, so a click on the first account
    // sends 1.
    connect(m_msgMostrador, &QTableWidget::cellClicked, this,
            [this](int fila, int) { emit filaMostradorPulsada(fila + 1); });

    // Installed last because a resize caught by the filter runs colocarMostrador, which uses both
    // the map area and the counter grid.
    m_pctZona->installEventFilter(this);
    m_areaZonas->installEventFilter(this);
    m_paginaMapa->installEventFilter(this);
    return m_paginaMapa;
}

QWidget *VistaMapaMesas::construirDomicilios()
{
    auto *pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("frmDomicilios"));
    auto *v = new QVBoxLayout(pagina);
    v->setContentsMargins(4, 4, 4, 4);

    m_msgListaDomicilios =
        ControlesPedido::grilla(QStringLiteral("msgListaDomicilios"),
                                {QStringLiteral("id"), QStringLiteral("Domicilio"),
                                 QStringLiteral("Proceso\n(Min)"), QStringLiteral("Salida")},
                                pagina);
    // The hidden column keeps the bare id of the delivery beside the visible "Domicilio <id>", so
    // a row can be traced to its delivery without parsing text.
    m_msgListaDomicilios->setColumnHidden(0, true);
    m_msgListaDomicilios->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    connect(m_msgListaDomicilios, &QTableWidget::cellClicked, this,
            [this](int fila, int) { emit filaDomicilioPulsada(fila + 1); });
    v->addWidget(m_msgListaDomicilios, 1);
    // The two legend colours repeat those that mostrarDomicilios gives the rows; change them
    // together.
    v->addWidget(leyenda(QColor(255, 128, 128), QStringLiteral("Domicilio despachado"), pagina));
    v->addWidget(leyenda(Qt::white, QStringLiteral("Domicilio en proceso"), pagina));

    auto *datos = new QGroupBox(pagina);
    datos->setObjectName(QStringLiteral("FrameDatosDomicilio"));
    auto *g = new QGridLayout(datos);
    m_labelNombre =
        ControlesPedido::etiqueta(QStringLiteral("LabelNombreClienteDomicilio"), {}, datos);
    m_labelDireccion =
        ControlesPedido::etiqueta(QStringLiteral("LabelDireccionClienteDomicilio"), {}, datos);
    m_labelTelefono =
        ControlesPedido::etiqueta(QStringLiteral("LabelTelefonoClienteDomicilio"), {}, datos);
    m_textDetalleDomicilio = new QLineEdit(datos);
    m_textDetalleDomicilio->setObjectName(QStringLiteral("TextDetalleDomicilio"));
    m_textDetalleDomicilio->setPlaceholderText(QStringLiteral("Detalle del Domicilio"));
    m_textDetalleDomicilio->setMinimumHeight(ControlesPedido::kAltoTactil);
    g->addWidget(m_labelNombre, 0, 0);
    g->addWidget(m_labelTelefono, 0, 1);
    g->addWidget(m_labelDireccion, 1, 0, 1, 2);
    g->addWidget(m_textDetalleDomicilio, 2, 0, 1, 2);
    v->addWidget(datos);

    m_btnSalidaDomicilio = ControlesPedido::boton(QStringLiteral("BtnSalidaDomicilio"),
                                                  QStringLiteral("Salida del Domicilio"), pagina);
    v->addWidget(m_btnSalidaDomicilio);
    return pagina;
}

// Can be called any number of times: a button that already has the index property is skipped, so
// no click is connected twice and one press gives one signal. Table buttons also get the event
// filter and the long press; zone buttons only the click.
void VistaMapaMesas::conectarBotones()
{
    const auto atender = [this](ArregloBotones &arreglo, bool mesa) {
        for (int i : arreglo.indices()) {
            QPushButton *b = arreglo.elemento(i);
            if (!b || b->property(kIndice).isValid()) {
                continue;
            }
            // Set before the filter and the long press are attached, since both read the index
            // from it.
            b->setProperty(kIndice, i);
            if (mesa) {
                connect(b, &QPushButton::clicked, this, [this, i] { emit mesaPulsada(i); });
                b->installEventFilter(this);
                m_pulsacionLarga->vigilar(b);
            } else {
                connect(b, &QPushButton::clicked, this, [this, i] { emit zonaPulsada(i); });
            }
        }
    };
    atender(*m_cmdMesa, true);
    atender(*m_cmdZona, false);
}

// The builder may have added buttons, and these stay mute until conectarBotones has seen them.
void VistaMapaMesas::cargarMapa()
{
    ModuleMesasPantalla::CargarMapaMesas(m_pctZona, *m_cmdMesa, m_areaZonas, *m_cmdZona);
    conectarBotones();
}

void VistaMapaMesas::redistribuir()
{
    ModuleMesasPantalla::DistribuirMapa(m_pctZona, *m_cmdMesa, m_areaZonas, *m_cmdZona, false);
    conectarBotones();
}

// The same number is used as the zone's text for the map and as the index of its button in
// cmdZona, so the two must go on matching.
void VistaMapaMesas::mostrarZona(int zona)
{
    ModuleMesasPantalla::MostrarMesasZona(QString::number(zona), *m_cmdMesa, m_pctZona);
    marcarZona(zona);
}

// Accounts are matched to buttons by name: the button's text must equal the account's Nombre. A
// table without an account gets the state of a null account and, with habilitar, is enabled.
// Without habilitar the enabled state is left untouched.
void VistaMapaMesas::pintarMesas(const QList<clsMesa> &cuentas, bool habilitar,
                                 const clsUsuario &usuario, bool registroAbierto)
{
    // Points into cuentas, so it is good only during this call. If two accounts share a name the
    // first in the list wins.
    QHash<QString, const clsMesa *> porNombre;
    for (const clsMesa &m : cuentas) {
        if (!porNombre.contains(m.Nombre)) {
            porNombre.insert(m.Nombre, &m);
        }
    }
    for (int i : m_cmdMesa->indices()) {
        QPushButton *b = m_cmdMesa->elemento(i);
        if (!b) {
            continue;
        }
        const clsMesa *cuenta = porNombre.value(b->text());
        pintarBoton(b, ModuleMesas::ColorEstado(ModuleMesas::Estado(cuenta)));
        b->setIcon(QIcon());
        if (habilitar) {
            b->setEnabled(!cuenta ||
                          !ModuleMesas::MesaDeshabilitada(*cuenta, usuario, registroAbierto));
        }
    }
}

// An empty list, or a first account numbered "0", means there is nothing pending and hides the
// grid. Only the first entry is tested.
void VistaMapaMesas::mostrarMostrador(const QList<LineaComanda> &cuentas)
{
    if (cuentas.isEmpty() || cuentas.first().idmesa == QStringLiteral("0")) {
        m_msgMostrador->hide();
        return;
    }
    m_msgMostrador->clearContents();
    m_msgMostrador->setRowCount(int(cuentas.size()));
    for (int i = 0; i < cuentas.size(); ++i) {
        auto *hora = new QTableWidgetItem(LineaComanda::textoDeHora(cuentas.at(i).Hora));
        auto *numero = new QTableWidgetItem(cuentas.at(i).idmesa);
        hora->setTextAlignment(Qt::AlignCenter);
        numero->setTextAlignment(Qt::AlignCenter);
        m_msgMostrador->setItem(i, 0, hora);
        m_msgMostrador->setItem(i, 1, numero);
    }
    // Shown before it is placed: colocarMostrador returns at once for a hidden grid, which would
    // then keep its old size.
    m_msgMostrador->show();
    colocarMostrador();
}

// Empties the list first, so a list with no entries, or whose first id is not a number above 0,
// leaves no old rows behind.
void VistaMapaMesas::mostrarDomicilios(const QList<LineaComanda> &domicilios)
{
    QTableWidget *g = m_msgListaDomicilios;
    g->clearContents();
    g->setRowCount(0);
    if (domicilios.isEmpty() || domicilios.first().idmesa.toInt() <= 0) {
        return;
    }
    g->setRowCount(int(domicilios.size()));
    for (int i = 0; i < domicilios.size(); ++i) {
        const LineaComanda &d = domicilios.at(i);
        // The sign of both minute counts is dropped. With minutosEnCamino at -12 the last column
        // reads 12 and the row is red; with 0 it reads 0 and the row is white.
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

// An index that no button has simply clears the mark from all of them.
void VistaMapaMesas::marcarZona(int indice)
{
    for (int i : m_cmdZona->indices()) {
        QPushButton *b = m_cmdZona->elemento(i);
        const QString estilo =
            i == indice ? QStringLiteral("QPushButton { background: #ffcc66; }") : QString();
        // A style sheet set again restyles the button and lays the map's page out again, and
        // the map is painted twice: only a change of zone pays it.
        if (b && b->styleSheet() != estilo) {
            b->setStyleSheet(estilo);
        }
    }
}

// Works in the page's coordinates, which the map area and the grid share as its children. It is
// called after the rows change and after a resize, as no layout moves the grid.
void VistaMapaMesas::colocarMostrador()
{
    // isVisibleTo asks whether the grid would show if its page did, so it is placed even while the
    // other tab is in front.
    if (!m_msgMostrador->isVisibleTo(m_paginaMapa)) {
        return;
    }
    const int filas = m_msgMostrador->rowCount();
    // Header, rows and both frame edges, capped at the map's height. With a 30 px header, five
    // rows of 40 and a frame of 1 that is 30 + 200 + 2 = 232; on a map 180 px high it stays at 180
    // and the rest is reached by scrolling.
    const int alto = std::min(m_msgMostrador->horizontalHeader()->height() +
                                  filas * m_msgMostrador->verticalHeader()->defaultSectionSize() +
                                  2 * m_msgMostrador->frameWidth(),
                              m_pctZona->height());
    const int ancho = ControlesPedido::px(kAnchoMostrador);
    const QRect mapa = m_pctZona->geometry();
    m_msgMostrador->setGeometry(mapa.right() - ancho - 8, mapa.bottom() - alto - 8, ancho, alto);
    // Table buttons are inside the map area, so raising the grid above that one sibling keeps it
    // over them all.
    m_msgMostrador->raise();
}

// Resizes are only observed and go on to their widget. A right release on a stamped button is
// consumed; on the map area or the page, which have no index, it passes through like any other
// event.
bool VistaMapaMesas::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == m_pctZona || watched == m_areaZonas) {
            emit mapaRedimensionado();
        }
        if (watched == m_paginaMapa || watched == m_pctZona) {
            colocarMostrador();
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto *m = static_cast<QMouseEvent *>(event);
        const QVariant indice = watched->property(kIndice);
        if (m->button() == Qt::RightButton && indice.isValid()) {
            emit mesaClicDerecho(indice.toInt());
            return true;
        }
    }
    return QTabWidget::eventFilter(watched, event);
}

void VistaMapaMesas::pintarZona(const QColor &color)
{
    // A new style sheet restyles every table button on the map: only a change pays it.
    if (m_pctZona->property("BackColor").value<QColor>() == color) {
        return;
    }
    // Property and style sheet change together, or the comparison above would skip a repaint that
    // is needed.
    m_pctZona->setProperty("BackColor", color);
    m_pctZona->setStyleSheet(
        QStringLiteral("QLabel#pctZona { background: %1; }").arg(color.name()));
}
