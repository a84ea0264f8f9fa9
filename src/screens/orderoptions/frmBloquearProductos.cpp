/*
 * Edits two kinds of blocking in one dialog: a mark per product and a window of hours per
 * category. Both tables are their own working copies, read back by marcasMostradas and
 * ventanasMostradas when something is saved. Choosing another filter first saves the product marks
 * on screen and then loads the new rows, so marks are pending for one filter at a time; the hour
 * windows wait for aceptar, which saves both and reloads everything. Row numbers given to modTabla
 * count the header as row 0, while QTableWidget counts from the first data row.
 */
#include "frmBloquearProductos.h"

#include "catalogue/DAO_Productos.h"
#include "controls/BtnGeneral.h"
#include "controls/UtilidadesPantalla.h"
#include "controls/modTabla.h"
#include "orderoptions/BloqueoProductos.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kSinElegir = QStringLiteral("Seleccione la categoria");
const QString kBloquearTodo = QStringLiteral("Bloquear Todo");
const QString kDesbloquearTodo = QStringLiteral("Desbloquear Todo");
// Written to the hidden fourth column of a category row that has a window; ventanasMostradas
// collects the rows by this text and not by their colour.
const QString kActiva = QStringLiteral("X");
const QColor kGris(224, 224, 224);
const QColor kVerdeClaro(192, 255, 192);
const QColor kVerde(0, 255, 0);
const QColor kBlanco(255, 255, 255);
constexpr int kColumnaMarca = 2;
constexpr int kAltoFila = 44; // pixels: rows are touched with a finger

// clear() drops the header texts as well, so each load passes them again, and the columns are
// created before the labels that need them.
void prepararGrilla(QTableWidget *grilla, const QStringList &encabezados)
{
    grilla->clear();
    grilla->setRowCount(0);
    grilla->setColumnCount(int(encabezados.size()));
    grilla->setHorizontalHeaderLabels(encabezados);
}

void estiloGrilla(QTableWidget *grilla)
{
    modTabla::FormatoEncabezadoGrilla(grilla, 8);
    // Rows are read and touched at arm's length: the data a little larger than the header.
    QFont datos = grilla->font();
    datos.setPointSize(10);
    grilla->setFont(datos);
    grilla->verticalHeader()->setDefaultSectionSize(kAltoFila);
}

} // namespace

// The two symbols are the stored state of a row, not just its picture: alternarProducto and
// marcasMostradas compare the cell with kBloqueado.
const QString frmBloquearProductos::kBloqueado = QStringLiteral("☑");
const QString frmBloquearProductos::kDisponible = QStringLiteral("☐");
const QString frmBloquearProductos::kTodas = QStringLiteral("TODAS");

frmBloquearProductos::frmBloquearProductos(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBloquearProductos"));
    setWindowTitle(QStringLiteral("Bloquear Productos"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QApplication::windowIcon());

    cboBloqueo = new QComboBox(this);
    cboBloqueo->setObjectName(QStringLiteral("cboBloqueo"));
    cboBloqueo->setPlaceholderText(kSinElegir);
    cboBloqueo->setMinimumHeight(48);
    cboBloqueo->setMinimumWidth(300);
    cmdTodo = new QPushButton(kBloquearTodo, this);
    cmdTodo->setObjectName(QStringLiteral("cmdTodo"));
    cmdTodo->setMinimumSize(180, 48);

    stbProductosCategorias = new QTabWidget(this);
    stbProductosCategorias->setObjectName(QStringLiteral("stbProductosCategorias"));
    stbProductosCategorias->setStyleSheet(
        QStringLiteral("QTabBar::tab { min-height: 44px; min-width: 160px; }"));
    // The page is created without a parent because addTab moves it into the tab widget, which owns
    // it from then on.
    auto *porProducto = new QWidget;
    construirProductos(porProducto);
    stbProductosCategorias->addTab(porProducto, QStringLiteral("Por Producto"));
    auto *porCategoria = new QWidget;
    construirCategorias(porCategoria);
    stbProductosCategorias->addTab(porCategoria, QStringLiteral("Por Categoria"));

    cmdAceptar = new BtnGeneral(BtnGeneral::Aceptar, QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));

    auto *arriba = new QHBoxLayout;
    arriba->addWidget(cboBloqueo, 1);
    arriba->addWidget(cmdTodo);
    auto *abajo = new QHBoxLayout;
    abajo->addStretch(1);
    abajo->addWidget(cmdAceptar);
    abajo->addWidget(cmdCerrar);
    auto *l = new QVBoxLayout(this);
    l->addLayout(arriba);
    l->addWidget(stbProductosCategorias, 1);
    l->addLayout(abajo);
    resize(760, 640);

    connect(cboBloqueo, &QComboBox::currentIndexChanged, this, &frmBloquearProductos::elegirFiltro);
    connect(cmdTodo, &QPushButton::clicked, this, &frmBloquearProductos::marcarTodo);
    connect(cmdAceptar, &BtnGeneral::Click, this, &frmBloquearProductos::aceptar);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::reject);

    // Runs last, when both tables, the filter and their connections exist.
    CargarPantalla();
}

void frmBloquearProductos::construirProductos(QWidget *pagina)
{
    TablaBloqueoProductos = new QTableWidget(pagina);
    TablaBloqueoProductos->setObjectName(QStringLiteral("TablaBloqueoProductos"));
    TablaBloqueoProductos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TablaBloqueoProductos->setSelectionMode(QAbstractItemView::NoSelection);
    auto *l = new QVBoxLayout(pagina);
    l->addWidget(TablaBloqueoProductos);
    connect(TablaBloqueoProductos, &QTableWidget::cellClicked, this,
            [this](int fila, int) { alternarProducto(fila + 1); });
}

void frmBloquearProductos::construirCategorias(QWidget *pagina)
{
    msgBloqueoCategorias = new QTableWidget(pagina);
    msgBloqueoCategorias->setObjectName(QStringLiteral("msgBloqueoCategorias"));
    msgBloqueoCategorias->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // As a child of the viewport the combo can be laid over a cell in the table's own coordinates.
    // One combo serves every hour cell, so the cell being edited has to be remembered apart.
    cboHoraBloqueo = new QComboBox(msgBloqueoCategorias->viewport());
    cboHoraBloqueo->setObjectName(QStringLiteral("cboHoraBloqueo"));
    for (int h = 0; h < 24; ++h) {
        // Pads to two digits, so 7 becomes "07", and the index of each entry equals its hour.
        cboHoraBloqueo->addItem(QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')));
    }
    cboHoraBloqueo->setMaxVisibleItems(12);
    cboHoraBloqueo->hide();
    auto *l = new QVBoxLayout(pagina);
    l->addWidget(msgBloqueoCategorias);
    connect(msgBloqueoCategorias, &QTableWidget::cellClicked, this,
            [this](int fila, int columna) { editarHora(fila + 1, columna); });
    // activated is emitted only for a choice by the user, also when the same entry is picked
    // again, so setting the combo from code does not write an hour.
    connect(cboHoraBloqueo, &QComboBox::activated, this, &frmBloquearProductos::elegirHora);
}

void frmBloquearProductos::CargarPantalla()
{
    CargarProductos(QString());
    {
        // Filling the combo changes its current index, which would otherwise call elegirFiltro and
        // start a save and another load. The inner block ends the silence before the categories
        // are loaded.
        const QSignalBlocker sinEventos(cboBloqueo);
        Utilidades::LlenarComboCategorias(cboBloqueo);
        cboBloqueo->addItem(kTodas);
        cboBloqueo->setCurrentIndex(-1);
    }
    cargarCategorias();
}

void frmBloquearProductos::CargarProductos(const QString &filtro)
{
    // Remembers which filter the rows belong to, so elegirFiltro can put the combo back when a
    // save fails.
    m_filtro = filtro;
    QTableWidget *g = TablaBloqueoProductos;
    g->setUpdatesEnabled(false);
    prepararGrilla(g, {QStringLiteral("CATEGORIA"), QStringLiteral("PRODUCTO"),
                       QStringLiteral("BLOQUEADO S/N")});
    Recordset rs = DAO_Productos().ProductosBloqueados(filtro);
    // A failed query ends the loop at once and leaves the grid with its headers only.
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        const int fila = modTabla::Filas(g);
        modTabla::PonerFilas(g, fila + 1);
        modTabla::PonerTexto(g, fila, 0, rs.texto(QStringLiteral("Categoria")));
        modTabla::PonerTexto(g, fila, 1, rs.texto(QStringLiteral("NombreProducto")));
        const bool bloqueado = rs.Fields(QStringLiteral("Bloquear")).toBool();
        modTabla::PonerTexto(g, fila, kColumnaMarca, bloqueado ? kBloqueado : kDisponible);
        // item() counts data rows from 0, hence fila - 1. The cell must have received its text
        // first, since that is what puts an item there.
        g->item(fila - 1, kColumnaMarca)->setTextAlignment(Qt::AlignCenter);
        if (bloqueado) {
            modTabla::ColorearFila(g, kGris, fila);
        }
    }
    estiloGrilla(g);
    // Copied after estiloGrilla so that the mark keeps the grid's font and differs only in size,
    // 16 points against 10. It is set on each item, which overrides the font of the table.
    QFont marca = g->font();
    marca.setPointSize(16);
    for (int fila = 1; fila < modTabla::Filas(g); ++fila) {
        g->item(fila - 1, kColumnaMarca)->setFont(marca);
    }
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    g->setUpdatesEnabled(true);
}

void frmBloquearProductos::cargarCategorias()
{
    const QStringList categorias = DAO_Productos().getCategorias(QString());
    const QList<BloqueoCategoria> ventanas = BloqueoProductos().getVentanas(categorias);
    QTableWidget *g = msgBloqueoCategorias;
    // The combo may still lie over a cell of the rows about to be removed, and clearing the table
    // does not hide it.
    cboHoraBloqueo->hide();
    prepararGrilla(g, {QStringLiteral("Categoria"), QStringLiteral("Hora Inicial"),
                       QStringLiteral("Hora Final"), QStringLiteral("Habilidado")});
    for (const QString &categoria : categorias) {
        if (categoria.isEmpty()) {
            continue;
        }
        const int fila = modTabla::Filas(g);
        modTabla::PonerFilas(g, fila + 1);
        modTabla::PonerTexto(g, fila, 0, categoria);
        // Each category starts without a window; the loop below overwrites these cells when one is
        // stored.
        modTabla::PonerTexto(g, fila, 1, BloqueoProductos::kSinHora);
        modTabla::PonerTexto(g, fila, 2, BloqueoProductos::kSinHora);
        modTabla::PonerTexto(g, fila, 3, QString());
        // Names are matched exactly, including upper and lower case. Should a category have
        // several windows in the list, the last one is what the row shows.
        for (const BloqueoCategoria &v : ventanas) {
            if (v.categoria != categoria) {
                continue;
            }
            modTabla::PonerTexto(g, fila, 1, v.horaInicio);
            modTabla::PonerTexto(g, fila, 2, v.horaFin);
            modTabla::PonerTexto(g, fila, 3, kActiva);
            modTabla::ColorearFila(g, kVerde, fila);
        }
    }
    estiloGrilla(g);
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setColumnWidth(0, modTabla::aPixeles(3500));
    g->setColumnWidth(1, 140);
    g->setColumnWidth(2, 140);
    // The column is hidden, not removed: elegirHora and ventanasMostradas still read and write it.
    g->setColumnHidden(3, true);
}

void frmBloquearProductos::elegirFiltro(int indice)
{
    // Index -1 means that no filter is chosen, so there is nothing to load.
    if (indice < 0) {
        return;
    }
    // The marks shown are stored before another list replaces them; when they cannot be, the
    // list and the filter stay as they were (the operator has been told why).
    if (!BloqueoProductos().Guardar(marcasMostradas())) {
        // Putting the old entry back is itself a change of index; without the blocker it would try
        // the failed save again. findText gives -1 for a text that is not in the combo, which
        // brings the placeholder back.
        const QSignalBlocker sinEventos(cboBloqueo);
        cboBloqueo->setCurrentIndex(cboBloqueo->findText(m_filtro, Qt::MatchFixedString));
        return;
    }
    CargarProductos(cboBloqueo->itemText(indice));
}

void frmBloquearProductos::alternarProducto(int fila)
{
    if (fila < 1 || fila >= modTabla::Filas(TablaBloqueoProductos)) {
        return;
    }
    // The state is read from the cell itself, so the touch reverses what the operator sees.
    const bool bloqueado =
        modTabla::Texto(TablaBloqueoProductos, fila, kColumnaMarca) == kBloqueado;
    marcarProducto(fila, !bloqueado, true);
}

void frmBloquearProductos::marcarProducto(int fila, bool bloqueado, bool cambiado)
{
    modTabla::PonerTexto(TablaBloqueoProductos, fila, kColumnaMarca,
                         bloqueado ? kBloqueado : kDisponible);
    // A blocked row turns grey and a freed one light green, which sets it apart from rows that
    // were already free when loaded. A free row that did not change keeps the colour it has.
    if (bloqueado || cambiado) {
        modTabla::ColorearFila(TablaBloqueoProductos, bloqueado ? kGris : kVerdeClaro, fila);
    }
}

void frmBloquearProductos::marcarTodo()
{
    // The caption doubles as the state of the button: it names what the next press will do, and
    // each press swaps it. The marks of single rows play no part in the choice.
    const bool bloquear = cmdTodo->text() == kBloquearTodo;
    // Only the rows of the filter on screen are marked, and nothing is stored until the filter
    // changes or aceptar runs.
    for (int fila = 1; fila < modTabla::Filas(TablaBloqueoProductos); ++fila) {
        marcarProducto(fila, bloquear, true);
    }
    cmdTodo->setText(bloquear ? kDesbloquearTodo : kBloquearTodo);
}

void frmBloquearProductos::editarHora(int fila, int columna)
{
    // Columns 1 and 2 hold the first and last hour; a touch on the category name opens nothing.
    if (fila < 1 || (columna != 1 && columna != 2)) {
        return;
    }
    // The combo's signal carries only an index, so elegirHora depends on these two fields to know
    // which cell to write.
    m_filaHora = fila;
    m_columnaHora = columna;
    // Keeps the combo silent while it is being placed over the cell, so that preparing it is not
    // taken for a choice.
    const QSignalBlocker sinEventos(cboHoraBloqueo);
    cboHoraBloqueo->resize(cboHoraBloqueo->width(), kAltoFila);
    modTabla::EditarCeldaCombo(msgBloqueoCategorias, cboHoraBloqueo, fila, columna);
}

void frmBloquearProductos::elegirHora(int indice)
{
    if (indice < 0 || m_filaHora < 1) {
        return;
    }
    QTableWidget *g = msgBloqueoCategorias;
    modTabla::PonerTexto(g, m_filaHora, m_columnaHora, cboHoraBloqueo->itemText(indice));
    cboHoraBloqueo->hide();
    // One hour is enough to make the window active: with "08" as the start and kSinHora as the end
    // the row turns green and will be collected. Only when both cells hold kSinHora does it lose
    // its marker and go back to white.
    const bool activa = modTabla::Texto(g, m_filaHora, 1) != BloqueoProductos::kSinHora ||
                        modTabla::Texto(g, m_filaHora, 2) != BloqueoProductos::kSinHora;
    modTabla::PonerTexto(g, m_filaHora, 3, activa ? kActiva : QString());
    modTabla::ColorearFila(g, activa ? kVerde : kBlanco, m_filaHora);
}

QList<QPair<QString, bool>> frmBloquearProductos::marcasMostradas() const
{
    QList<QPair<QString, bool>> marcas;
    // Column 1 is the product name, which serves as the key for saving. Free rows are included
    // too, so that removing a block is also written.
    for (int fila = 1; fila < modTabla::Filas(TablaBloqueoProductos); ++fila) {
        marcas.append({modTabla::Texto(TablaBloqueoProductos, fila, 1),
                       modTabla::Texto(TablaBloqueoProductos, fila, kColumnaMarca) == kBloqueado});
    }
    return marcas;
}

QList<BloqueoCategoria> frmBloquearProductos::ventanasMostradas() const
{
    QList<BloqueoCategoria> ventanas;
    const QTableWidget *g = msgBloqueoCategorias;
    for (int fila = 1; fila < modTabla::Filas(g); ++fila) {
        // Categories without the marker are left out of the list instead of being sent with empty
        // hours.
        if (modTabla::Texto(g, fila, 3) == kActiva) {
            ventanas.append({modTabla::Texto(g, fila, 0), modTabla::Texto(g, fila, 1),
                             modTabla::Texto(g, fila, 2)});
        }
    }
    return ventanas;
}

void frmBloquearProductos::aceptar()
{
    // Nothing is stored unless everything is: the operator has then been told why, and the
    // marks stay on the screen for another try.
    if (!BloqueoProductos().Guardar(marcasMostradas(), ventanasMostradas())) {
        return;
    }
    ModuleMsg::MensajeInformacion(QStringLiteral("Proceso completo"),
                                  cfg().cfgNombreEstablecimiento);
    // The dialog stays open and starts over from the stored data, with no filter chosen and the
    // change colours gone.
    CargarPantalla();
}
