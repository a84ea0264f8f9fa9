/*
 * Builds the widgets that show one account and gives the order screen the methods to fill and
 * resize them. The constructor stacks captions, order grid, totals and customer blocks in one
 * column, after construirGrillas and construirCliente have made them. Widths arrive in twips and
 * pass through ControlesPedido::px. The calls depend on their order: configurarAnchos hides every
 * grid column before showing the basic ones, so mostrarDetalle has to come after it when the
 * detail is wanted, and altoFilaNota after mostrarDetalle, which resets all row heights.
 */
#include "PanelCuenta.h"

#include "ControlesPedido.h"

#include "ordertaking/GrillaPedido.h"

#include "data/Utilidades.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Pixel height of one totals row. The grid's row size and the total height worked out in
// mostrarTotales both use it, so that the rows fit exactly.
constexpr int kAltoFilaTotal = 26;

} // namespace

PanelCuenta::PanelCuenta(GrillaPedido *modelo, QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("pctCuenta"));
    auto *caja = new QVBoxLayout(this);
    caja->setContentsMargins(2, 2, 2, 2);
    caja->setSpacing(2);

    m_lblMesa = ControlesPedido::etiqueta(QStringLiteral("lblMesa"),
                                          QStringLiteral("Mesa seleccioanda"), this);
    QFont grande = m_lblMesa->font();
    grande.setPointSize(14);
    grande.setBold(true);
    m_lblMesa->setFont(grande);
    m_lblMesa->setMinimumHeight(30);
    m_lblMesero =
        ControlesPedido::etiqueta(QStringLiteral("lblMesero"), QStringLiteral("Mesero"), this);
    QFont mediana = m_lblMesero->font();
    mediana.setPointSize(11);
    m_lblMesero->setFont(mediana);
    caja->addWidget(m_lblMesa);
    caja->addWidget(m_lblMesero);

    // The builders assign the member pointers that the addWidget calls below them use, so each has
    // to run before its widgets are placed. Only the order grid gets a stretch factor, so spare
    // height goes to it and not to the totals or the customer blocks.
    construirGrillas(modelo);
    caja->addWidget(m_msgPedido, 1);
    caja->addWidget(m_cmdDetallePedido);
    caja->addWidget(m_msgTotalesCuenta);

    construirCliente();
    caja->addWidget(m_pctDatosCliente);
    caja->addWidget(m_pctDatosRecomendado);
}

void PanelCuenta::construirGrillas(GrillaPedido *modelo)
{
    m_msgPedido = new QTableView(this);
    m_msgPedido->setObjectName(QStringLiteral("msgPedido"));
    // The model goes in before the header is set up: giving "Nombre" a resize mode of its own
    // needs that column to exist in the header already.
    m_msgPedido->setModel(modelo);
    m_msgPedido->verticalHeader()->hide();
    m_msgPedido->verticalHeader()->setDefaultSectionSize(ControlesPedido::kAltoTactil);
    m_msgPedido->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_msgPedido->horizontalHeader()->setHighlightSections(false);
    m_msgPedido->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The name takes whatever the other columns and the scroll bar leave.
    m_msgPedido->horizontalHeader()->setSectionResizeMode(
        GrillaPedido::Columna(QStringLiteral("Nombre")), QHeaderView::Stretch);
    m_msgPedido->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_msgPedido->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_msgPedido->setSelectionMode(QAbstractItemView::SingleSelection);
    m_msgPedido->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Long names take two lines of a row; the scroll bar is wide enough for a finger.
    m_msgPedido->setWordWrap(true);
    m_msgPedido->setTextElideMode(Qt::ElideRight);
    m_msgPedido->setStyleSheet(QStringLiteral("QTableView { background: white; } "
                                              "QScrollBar:vertical { width: 28px; }"));
    // The current colour is kept as a property because pintarFondoGrilla compares against it
    // before restyling. It has to name the same colour as the style sheet set just above.
    m_msgPedido->setProperty("BackColorBkg", QColor(Qt::white));
    QFont f = m_msgPedido->font();
    f.setPointSize(11);
    m_msgPedido->setFont(f);

    m_cmdDetallePedido = ControlesPedido::boton(QStringLiteral("cmdDetallePedido"),
                                                QStringLiteral("Ver Detalle"), this);

    // The note editor lies over a "Detalle" cell while a note is typed; a note may take
    // several lines.
    m_txtOp = new QPlainTextEdit(this);
    m_txtOp->setObjectName(QStringLiteral("TxtOp"));
    // Tab moves the focus on instead of putting a tab into the note. The editor is a child of the
    // panel but in no layout, so whoever shows it must also place it.
    m_txtOp->setTabChangesFocus(true);
    m_txtOp->hide();

    m_msgTotalesCuenta = new QTableWidget(0, 2, this);
    m_msgTotalesCuenta->setObjectName(QStringLiteral("msgTotalesCuenta"));
    m_msgTotalesCuenta->horizontalHeader()->hide();
    m_msgTotalesCuenta->verticalHeader()->hide();
    m_msgTotalesCuenta->verticalHeader()->setDefaultSectionSize(kAltoFilaTotal);
    m_msgTotalesCuenta->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_msgTotalesCuenta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_msgTotalesCuenta->setSelectionMode(QAbstractItemView::NoSelection);
    // The totals can be neither edited, selected nor focused, so a tap on them leaves the keyboard
    // focus where it was.
    m_msgTotalesCuenta->setFocusPolicy(Qt::NoFocus);
    m_msgTotalesCuenta->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_msgTotalesCuenta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_msgTotalesCuenta->setShowGrid(false);
    QFont t = m_msgTotalesCuenta->font();
    t.setPointSize(11);
    m_msgTotalesCuenta->setFont(t);
    // Without rows the grid takes no height; mostrarTotales gives it one.
    m_msgTotalesCuenta->setFixedHeight(0);
}

void PanelCuenta::construirCliente()
{
    m_pctDatosCliente = new QFrame(this);
    m_pctDatosCliente->setObjectName(QStringLiteral("pctDatosCliente"));
    auto *c = new QVBoxLayout(m_pctDatosCliente);
    c->setContentsMargins(0, 0, 0, 0);
    c->setSpacing(1);
    m_labelNombre = ControlesPedido::etiqueta(QStringLiteral("LabelNombre"), {}, m_pctDatosCliente);
    m_labelTelefono =
        ControlesPedido::etiqueta(QStringLiteral("LabelTelefono"), {}, m_pctDatosCliente);
    m_labelDireccion =
        ControlesPedido::etiqueta(QStringLiteral("LabelDireccion"), {}, m_pctDatosCliente);
    m_cmdAsignarCliente = ControlesPedido::boton(
        QStringLiteral("cmdAsignarCliente"), QStringLiteral("Asignar Cliente"), m_pctDatosCliente);
    // The customer's lines take room only when there is a customer.
    for (QLabel *l : {m_labelNombre, m_labelTelefono, m_labelDireccion}) {
        l->hide();
        c->addWidget(l);
    }
    c->addWidget(m_cmdAsignarCliente);

    m_pctDatosRecomendado = new QFrame(this);
    m_pctDatosRecomendado->setObjectName(QStringLiteral("pctDatosRecomendado"));
    auto *r = new QVBoxLayout(m_pctDatosRecomendado);
    r->setContentsMargins(0, 0, 0, 0);
    r->setSpacing(1);
    // Unlike the customer's labels, these two are not hidden while empty; mostrarRecomendador only
    // changes their text.
    m_lblNombreRecomendador = ControlesPedido::etiqueta(QStringLiteral("lblNombreRecomendador"), {},
                                                        m_pctDatosRecomendado);
    m_lblDocumentoRecomendador = ControlesPedido::etiqueta(
        QStringLiteral("lblDocumentoRecomendador"), {}, m_pctDatosRecomendado);
    m_cmdAsignaRecomendador =
        ControlesPedido::boton(QStringLiteral("cmdAsignaRecomendador"),
                               QStringLiteral("Asignar Recomendador"), m_pctDatosRecomendado);
    r->addWidget(m_lblNombreRecomendador);
    r->addWidget(m_lblDocumentoRecomendador);
    r->addWidget(m_cmdAsignaRecomendador);
}

void PanelCuenta::configurarAnchos(int anchoCuenta, bool industrial)
{
    const int ancho = ControlesPedido::px(anchoCuenta);
    // A fixed width sets minimum and maximum together, so this also ends the free width that
    // mostrarDetalle gives the panel.
    setFixedWidth(ancho);
    // Everything is hidden first, so a change of layout leaves no column of the former one on
    // show, such as "Impuesto Nombre". "Detalle" and "Descuento" are hidden by this too.
    for (int c = 0; c < GrillaPedido::kColumnas; ++c) {
        m_msgPedido->setColumnHidden(c, true);
    }
    // A width of zero or less hides the column. For "Nombre" the number decides only whether it
    // shows: its section stretches, so the header works out the real width.
    const auto mostrar = [this](const QString &encabezado, int twips) {
        const int c = GrillaPedido::Columna(encabezado);
        m_msgPedido->setColumnHidden(c, twips <= 0);
        m_msgPedido->setColumnWidth(c, ControlesPedido::px(twips));
    };
    if (industrial) {
        mostrar(QStringLiteral("Cnt"), 1000);
        mostrar(QStringLiteral("Nombre"), anchoCuenta - 4600);
        mostrar(QStringLiteral("Valor"), 1500);
        mostrar(QStringLiteral("Impuesto Nombre"), 1000);
        // The two totals columns together stay 200 twips under the account width: 8000 gives 4300
        // and 3500, which is 7800.
        m_msgTotalesCuenta->setColumnWidth(0, ControlesPedido::px(anchoCuenta - 3700));
        m_msgTotalesCuenta->setColumnWidth(1, ControlesPedido::px(3500));
    } else {
        mostrar(QStringLiteral("Cnt"), 700);
        // The absolute value keeps the name visible in an account narrower than 2500 twips: 2000
        // gives 500 instead of -500, which would hide the column.
        mostrar(QStringLiteral("Nombre"), std::abs(anchoCuenta - 2500));
        mostrar(QStringLiteral("Valor"), 1500);
        m_msgTotalesCuenta->setColumnWidth(0, ControlesPedido::px(std::abs(anchoCuenta - 1700)));
        m_msgTotalesCuenta->setColumnWidth(1, ControlesPedido::px(1500));
    }
}

void PanelCuenta::mostrarCliente(const QString &nombre, const QString &telefono,
                                 const QString &direccion)
{
    const QList<QPair<QLabel *, QString>> lineas{
        {m_labelNombre, nombre}, {m_labelTelefono, telefono}, {m_labelDireccion, direccion}};
    // Each line is handled alone: a customer with a name but no telephone shows the name, and the
    // empty line gives up its room in the layout.
    for (const auto &[etiqueta, texto] : lineas) {
        etiqueta->setText(texto);
        etiqueta->setVisible(!texto.isEmpty());
    }
}

void PanelCuenta::mostrarTotales(const QList<FilaTotal> &filas)
{
    // The old cells are deleted here and the grid takes ownership of each new item in setItem, so
    // the method can be called again for every change of the account.
    m_msgTotalesCuenta->clearContents();
    m_msgTotalesCuenta->setRowCount(int(filas.size()));
    for (int i = 0; i < filas.size(); ++i) {
        const FilaTotal &f = filas.at(i);
        auto *concepto = new QTableWidgetItem(f.concepto);
        auto *valor = new QTableWidgetItem(Utilidades::FormatoMoneda(f.valor));
        valor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The bold row is recognised by its exact text, so a change of that wording where the rows
        // are made has to be repeated here.
        if (f.concepto == QStringLiteral("Total Cuenta")) {
            QFont negrita = m_msgTotalesCuenta->font();
            negrita.setBold(true);
            concepto->setFont(negrita);
            valor->setFont(negrita);
        }
        m_msgTotalesCuenta->setItem(i, 0, concepto);
        m_msgTotalesCuenta->setItem(i, 1, valor);
    }
    // The scroll bars are off, so the height must hold every row plus the frame above and below: 3
    // rows with a frame of 1 pixel need 3 * 26 + 2 = 80. An empty list leaves only the frame.
    m_msgTotalesCuenta->setFixedHeight(int(filas.size()) * kAltoFilaTotal +
                                       2 * m_msgTotalesCuenta->frameWidth());
}

void PanelCuenta::mostrarRecomendador(const QString &nombre, const QString &documento)
{
    m_lblNombreRecomendador->setText(nombre);
    m_lblDocumentoRecomendador->setText(documento);
    // No method of this class shows the button again; a caller that wants it back uses the
    // accessor.
    m_cmdAsignaRecomendador->hide();
}

void PanelCuenta::mostrarDetalle(bool detalle, int anchoCuenta)
{
    const int detalleCol = GrillaPedido::Columna(QStringLiteral("Detalle"));
    const int descuentoCol = GrillaPedido::Columna(QStringLiteral("Descuento"));
    if (detalle) {
        // The detail takes the centre's place, at least 5000 twips wider than the account, so
        // the window never grows past its screen.
        setMinimumWidth(ControlesPedido::px(anchoCuenta + 5000));
        setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        setFixedWidth(ControlesPedido::px(anchoCuenta));
    }
    m_msgPedido->setColumnHidden(detalleCol, !detalle);
    m_msgPedido->setColumnWidth(detalleCol, detalle ? ControlesPedido::px(3900) : 0);
    if (detalle) {
        m_msgPedido->setColumnHidden(descuentoCol, false);
        m_msgPedido->setColumnWidth(descuentoCol, ControlesPedido::px(1200));
    }
    // Taller rows leave room for notes, but a row never goes under the touch height, whatever the
    // twips come to in pixels.
    const int alto =
        std::max(ControlesPedido::px(detalle ? 1000 : 500), ControlesPedido::kAltoTactil);
    m_msgPedido->verticalHeader()->setDefaultSectionSize(alto);
    // The default size serves rows added later; the loop sets the present ones, including those
    // that altoFilaNota had made taller.
    for (int r = 0; r < m_msgPedido->model()->rowCount(); ++r) {
        m_msgPedido->setRowHeight(r, alto);
    }
}

void PanelCuenta::altoFilaNota(int fila, const QString &nota)
{
    // Only a "\r\n" pair counts as a line break. An empty note still splits into one piece, and
    // the maximum with 0 keeps one or two lines at 800 twips; four lines give 800 + 300 * 2 =
    // 1400.
    const qsizetype lineas = nota.split(QStringLiteral("\r\n")).size();
    const int twips = 800 + 300 * int(std::max<qsizetype>(0, lineas - 2));
    // Callers count the lines from 1, while the view counts its rows from 0.
    m_msgPedido->setRowHeight(fila - 1,
                              std::max(ControlesPedido::px(twips), ControlesPedido::kAltoTactil));
}

void PanelCuenta::pintarFondoGrilla(const QColor &color)
{
    // Setting a style sheet makes Qt restyle the view, so a repeated call with the same colour
    // ends here.
    if (m_msgPedido->property("BackColorBkg").value<QColor>() == color) {
        return;
    }
    m_msgPedido->setProperty("BackColorBkg", color);
    // A new style sheet replaces the whole former one, so the scroll bar rule has to be repeated
    // or the bar would fall back to its usual width.
    m_msgPedido->setStyleSheet(QStringLiteral("QTableView { background: %1; } "
                                              "QScrollBar:vertical { width: 28px; }")
                                   .arg(color.name()));
}
