/*
 * Window where the operator sets up a permanent discount, a happy hour and named discount
 * agreements, each on its own tab. The widgets are built in the constructor, but their values are
 * read from ConfiguracionDescuentos the first time the window is shown. The grids hold the working
 * data: small editors floating over a day cell write into it as the operator types or picks, and
 * storing reads the cells back, not the editors. The Guardar button stores the first two tabs
 * together, while agreements are stored by the buttons of their own tab. Both day grids share one
 * record of which cell is being edited.
 */
#include "frmConfiguracionDescuentos.h"

#include "catalogue/ConfiguracionDescuentos.h"
#include "catalogue/DAO_Productos.h"
#include "controls/BtnGeneral.h"
#include "controls/TextValidador.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Position is the weekday index everywhere here: grid row i, kDias[i] and dias[i] of the stored
// data mean the same day, Domingo being 0 and Sabado 6. Reordering this list would show stored
// hours under the wrong day.
const QStringList kDias = {QStringLiteral("Domingo"), QStringLiteral("Lunes"),
                           QStringLiteral("Martes"),  QStringLiteral("Miercoles"),
                           QStringLiteral("Jueves"),  QStringLiteral("Viernes"),
                           QStringLiteral("Sabado")};
// These header texts are also the keys by which columna and celda find a column, so the grids must
// be built with these same constants.
const QString kColDia = QStringLiteral("Día");
const QString kColInicio = QStringLiteral("Hora Inicial");
const QString kColFin = QStringLiteral("Hora Final");
const QString kColDescuento = QStringLiteral("Descuento %");
const QString kColCategoria = QStringLiteral("Categoria");
const QString kColAplica = QStringLiteral("Aplica");
// The two captions double as the on/off state of the happy hour. The button names the action it
// offers, so kDeshabilitar showing means that the happy hour is on.
const QString kHabilitar = QStringLiteral("Habilitar Hora Feliz");
const QString kDeshabilitar = QStringLiteral("Deshabilitar Hora Feliz");
constexpr int kAltoFila = 44;
constexpr int kAltoBoton = 52;

QFont fuente(double puntos, bool negrita = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

QLabel *etiqueta(const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    l->setFont(fuente(11));
    return l;
}

// Starts at "00" and takes two characters at most; a caller needing longer values raises the limit
// afterwards, as the happy hour percentage does.
QLineEdit *cajaHora(const QString &nombre, QWidget *padre)
{
    auto *c = new QLineEdit(QStringLiteral("00"), padre);
    c->setObjectName(nombre);
    c->setFont(fuente(14));
    c->setMinimumHeight(48);
    c->setMaximumWidth(80);
    c->setMaxLength(2);
    c->setAlignment(Qt::AlignCenter);
    return c;
}

QPushButton *botonTactil(const QString &nombre, const QString &texto, QWidget *padre)
{
    auto *b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setFont(fuente(11));
    b->setMinimumHeight(kAltoBoton);
    return b;
}

// Fills the list with "00" to "23", padded to two digits, so hour 8 is the entry "08". It starts
// hidden because colocarEditor places it over a cell when one is clicked.
QComboBox *listaHoras(const QString &nombre, QWidget *padre)
{
    auto *c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setFont(fuente(11));
    for (int h = 0; h < 24; ++h)
        c->addItem(QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')));
    c->setMaxVisibleItems(12);
    c->hide();
    return c;
}

// The grid column whose header is that text, as the old grids found columns by their header.
int columna(const QTableWidget *tabla, const QString &encabezado)
{
    for (int c = 0; c < tabla->columnCount(); ++c) {
        const QTableWidgetItem *h = tabla->horizontalHeaderItem(c);
        if (h && h->text().trimmed().compare(encabezado.trimmed(), Qt::CaseInsensitive) == 0)
            return c;
    }
    // Callers must expect -1 when no header matches, which is also the answer for a grid whose
    // columns have not been built yet.
    return -1;
}

// Reads as empty when the cell has no item or the header is unknown, since item() gives null for a
// column of -1.
QString celda(const QTableWidget *tabla, int fila, const QString &encabezado)
{
    const QTableWidgetItem *i = tabla->item(fila, columna(tabla, encabezado));
    return i ? i->text() : QString();
}

// Creates the item on first use and afterwards only changes its text, so alignment and background
// set on a cell survive later writes. The flags leave out editing, so cells change through this
// function and not by typing in them.
void ponerCelda(QTableWidget *tabla, int fila, int col, const QString &texto)
{
    QTableWidgetItem *i = tabla->item(fila, col);
    if (!i) {
        i = new QTableWidgetItem;
        i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        tabla->setItem(fila, col, i);
    }
    i->setText(texto);
}

void estiloTabla(QTableWidget *tabla)
{
    tabla->setFont(fuente(11));
    tabla->horizontalHeader()->setFont(fuente(10, true));
    tabla->horizontalHeader()->setMinimumHeight(40);
    tabla->verticalHeader()->setVisible(false);
    tabla->verticalHeader()->setDefaultSectionSize(kAltoFila);
    tabla->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // In-place editing is off because the day grids use floating editors and the category grids
    // toggle a mark on click.
    tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    tabla->setGridStyle(Qt::SolidLine);
    tabla->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: rgb(190, 190, 190); }"));
}

} // namespace

// Builds the widgets and connections only; no configuration is read here. The tab pages are
// created without a parent and become owned by the tab widget when added.
frmConfiguracionDescuentos::frmConfiguracionDescuentos(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmConfiguracionDescuentos"));
    setWindowTitle(QStringLiteral("Configuración Descuentos"));

    sstabDescuentos = new QTabWidget(this);
    sstabDescuentos->setObjectName(QStringLiteral("sstabDescuentos"));
    sstabDescuentos->setFont(fuente(11));
    sstabDescuentos->setStyleSheet(
        QStringLiteral("QTabBar::tab { min-height: 40px; padding: 0 18px; }"));
    sstabDescuentos->addTab(crearPestanaPermanente(), QStringLiteral("Descuento Permanente"));
    sstabDescuentos->addTab(crearPestanaHoraFeliz(), QStringLiteral("Hora Fefiz"));
    sstabDescuentos->addTab(crearPestanaConvenios(), QStringLiteral("Convenios"));
    // Opens on the happy hour tab, so this index depends on the order of the addTab calls above.
    sstabDescuentos->setCurrentIndex(1);

    ButtonAplicar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Guardar"), this);
    ButtonAplicar->setObjectName(QStringLiteral("ButtonAplicar"));
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));

    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(ButtonAplicar);
    botones->addWidget(ButtonSalir);
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(10, 10, 10, 8);
    todo->addWidget(sstabDescuentos, 1);
    todo->addLayout(botones);
    resize(1000, 700);

    // Stores the permanent discount and the happy hour. Edits in the agreement grids are not part
    // of it; they need Agregar Nuevo or Modificar.
    connect(ButtonAplicar, &BtnGeneral::Click, this, &frmConfiguracionDescuentos::Grabar);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);
}

QWidget *frmConfiguracionDescuentos::crearPestanaPermanente()
{
    auto *p = new QWidget;
    chkDescuento = new QCheckBox(QStringLiteral("Activar Descuento Permanentemente"), p);
    chkDescuento->setObjectName(QStringLiteral("chkDescuento"));
    chkDescuento->setFont(fuente(12));
    chkDescuento->setMinimumHeight(48);
    chkDescuento->setStyleSheet(
        QStringLiteral("QCheckBox::indicator { width: 32px; height: 32px; }"));
    TextValorDescuento = new QLineEdit(p);
    TextValorDescuento->setObjectName(QStringLiteral("TextValorDescuento"));
    TextValorDescuento->setFont(fuente(14));
    TextValorDescuento->setMinimumHeight(48);
    TextValorDescuento->setMaximumWidth(140);
    TextValorDescuento->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *tope = new QHBoxLayout;
    tope->addWidget(etiqueta(QStringLiteral("Porcentaje tope de Descuentos"), p));
    tope->addWidget(TextValorDescuento);
    tope->addWidget(etiqueta(QStringLiteral("%"), p));
    tope->addStretch(1);
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(24, 24, 24, 24);
    l->setSpacing(20);
    l->addWidget(chkDescuento);
    l->addLayout(tope);
    l->addStretch(1);
    return p;
}

// Builds the general happy hour values on the left and the grids by weekday and by category on the
// right. The grids stay without rows or columns until CargarConfiguracion runs.
QWidget *frmConfiguracionDescuentos::crearPestanaHoraFeliz()
{
    auto *p = new QWidget;
    chkHoraFeliz = botonTactil(QStringLiteral("chkHoraFeliz"), kHabilitar, p);
    TxtDesde = cajaHora(QStringLiteral("TxtDesde"), p);
    TxtHasta = cajaHora(QStringLiteral("TxtHasta"), p);
    const QString ayuda = QStringLiteral("Hora de 24 donde Las 00 son las 12 de la noche");
    for (QLineEdit *c : {TxtDesde, TxtHasta}) {
        c->setToolTip(ayuda);
        // The validator limits what is typed to 0 to 23, but not text set from code, so a stored
        // value is displayed as it comes. The box owns its validator.
        c->setValidator(new QIntValidator(0, 23, c));
    }
    TxtHFDcto = cajaHora(QStringLiteral("TxtHFDcto"), p);
    // The shared hour box stops at two characters; six leave room for a percentage with decimals
    // such as 12.5.
    TxtHFDcto->setMaxLength(6);
    TxtDetalleHoraFeliz = new QPlainTextEdit(p);
    TxtDetalleHoraFeliz->setObjectName(QStringLiteral("TxtDetalleHoraFeliz"));
    TxtDetalleHoraFeliz->setFont(fuente(11));

    auto *valores = new QGridLayout;
    valores->setHorizontalSpacing(10);
    valores->setVerticalSpacing(10);
    valores->addWidget(etiqueta(QStringLiteral("Desde las"), p), 0, 0);
    valores->addWidget(TxtDesde, 0, 1);
    valores->addWidget(etiqueta(QStringLiteral("Horas"), p), 0, 2);
    valores->addWidget(etiqueta(QStringLiteral("Hasta las"), p), 1, 0);
    valores->addWidget(TxtHasta, 1, 1);
    valores->addWidget(etiqueta(QStringLiteral("Horas"), p), 1, 2);
    valores->addWidget(etiqueta(QStringLiteral("Descuento a Aplicar"), p), 2, 0);
    valores->addWidget(TxtHFDcto, 2, 1);
    valores->addWidget(etiqueta(QStringLiteral("%"), p), 2, 2);
    valores->setColumnStretch(3, 1);

    auto *izquierda = new QVBoxLayout;
    izquierda->setSpacing(12);
    izquierda->addWidget(chkHoraFeliz);
    izquierda->addLayout(valores);
    izquierda->addWidget(etiqueta(QStringLiteral("Descripción"), p));
    izquierda->addWidget(TxtDetalleHoraFeliz, 1);

    stbDescuentos = new QTabWidget(p);
    stbDescuentos->setObjectName(QStringLiteral("stbDescuentos"));
    msgHoraFelizDiaSemana = new QTableWidget;
    msgHoraFelizDiaSemana->setObjectName(QStringLiteral("msgHoraFelizDiaSemana"));
    estiloTabla(msgHoraFelizDiaSemana);
    // Both editors are children of the grid's viewport, so the rectangle that visualRect returns
    // can be used directly as their geometry.
    cboHoraFeliz = listaHoras(QStringLiteral("cboHoraFeliz"), msgHoraFelizDiaSemana->viewport());
    txtHoraFelizTabla = new QLineEdit(msgHoraFelizDiaSemana->viewport());
    txtHoraFelizTabla->setObjectName(QStringLiteral("txtHoraFelizTabla"));
    txtHoraFelizTabla->setFont(fuente(11));
    txtHoraFelizTabla->hide();
    msgHoraFelizCategorias = new QTableWidget;
    msgHoraFelizCategorias->setObjectName(QStringLiteral("msgHoraFelizCategorias"));
    estiloTabla(msgHoraFelizCategorias);
    stbDescuentos->addTab(msgHoraFelizDiaSemana, QStringLiteral("Día de la semana"));
    stbDescuentos->addTab(msgHoraFelizCategorias, QStringLiteral("Categoria Productos"));

    auto *l = new QHBoxLayout(p);
    l->setContentsMargins(12, 12, 12, 12);
    l->setSpacing(16);
    l->addLayout(izquierda, 2);
    l->addWidget(stbDescuentos, 3);

    // The caption is the only place where the on/off state lives until Grabar reads it; the click
    // itself stores nothing.
    connect(chkHoraFeliz, &QPushButton::clicked, this, [this] {
        chkHoraFeliz->setText(chkHoraFeliz->text() == kHabilitar ? kDeshabilitar : kHabilitar);
    });
    connect(msgHoraFelizDiaSemana, &QTableWidget::cellClicked, this,
            &frmConfiguracionDescuentos::msgHoraFelizDiaSemana_Click);
    // The activated signal comes from a choice by the operator, not from setCurrentText, so
    // preparing the list for a cell does not write to it. It also comes when the same hour is
    // picked again, which still closes the list.
    connect(cboHoraFeliz, &QComboBox::activated, this, [this] {
        if (m_tablaEditada == msgHoraFelizDiaSemana)
            ponerCelda(msgHoraFelizDiaSemana, m_filaEditada, m_columnaEditada,
                       cboHoraFeliz->currentText());
        cboHoraFeliz->hide();
    });
    connect(txtHoraFelizTabla, &QLineEdit::textChanged, this, [this](const QString &texto) {
        // textChanged also fires when colocarEditor loads the cell's text. The editor is hidden at
        // that moment, so the visibility test lets through only changes made while it is open over
        // a cell.
        if (m_tablaEditada == msgHoraFelizDiaSemana && txtHoraFelizTabla->isVisible())
            ponerCelda(msgHoraFelizDiaSemana, m_filaEditada, m_columnaEditada, texto);
    });
    // Qt lets the slot take fewer arguments than the signal, so the column is dropped and a click
    // anywhere in the row toggles its mark.
    connect(msgHoraFelizCategorias, &QTableWidget::cellClicked, this,
            [this](int fila) { alternarAplica(msgHoraFelizCategorias, fila); });
    return p;
}

// Builds the list of agreements with its buttons on the left, and on the right the day and
// category grids. Those two grids are shared by all agreements and show one at a time.
QWidget *frmConfiguracionDescuentos::crearPestanaConvenios()
{
    auto *p = new QWidget;
    msgDtoConvenioNombres = new QListWidget(p);
    msgDtoConvenioNombres->setObjectName(QStringLiteral("msgDtoConvenioNombres"));
    msgDtoConvenioNombres->setFont(fuente(12));
    msgDtoConvenioNombres->setStyleSheet(
        QStringLiteral("QListWidget::item { min-height: 44px; padding-left: 6px; }"));
    cmdDtoConvenioSumar =
        botonTactil(QStringLiteral("cmdDtoConvenioSumar"), QStringLiteral("Agregar Nuevo"), p);
    cmdDtoConvenioEliminar =
        botonTactil(QStringLiteral("cmdDtoConvenioEliminar"), QStringLiteral("Eliminar"), p);
    cmdDtoConvenioModificar =
        botonTactil(QStringLiteral("cmdDtoConvenioModificar"), QStringLiteral("Modificar"), p);

    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(msgDtoConvenioNombres, 1);
    izquierda->addWidget(cmdDtoConvenioSumar);
    izquierda->addWidget(cmdDtoConvenioModificar);
    izquierda->addWidget(cmdDtoConvenioEliminar);

    sstDescuentoConvenio = new QTabWidget(p);
    sstDescuentoConvenio->setObjectName(QStringLiteral("sstDescuentoConvenio"));
    msgDtoConvenioDia = new QTableWidget;
    msgDtoConvenioDia->setObjectName(QStringLiteral("msgDtoConvenioDia"));
    estiloTabla(msgDtoConvenioDia);
    cboDtoConvenio = listaHoras(QStringLiteral("cboDtoConvenio"), msgDtoConvenioDia->viewport());
    txtDtoConvenio = new TextValidador(msgDtoConvenioDia->viewport());
    txtDtoConvenio->setObjectName(QStringLiteral("txtDtoConvenio"));
    txtDtoConvenio->tipo(3);
    txtDtoConvenio->Caption(QStringLiteral("Dto %"));
    txtDtoConvenio->hide();
    msgDtoConvenioCategorias = new QTableWidget;
    msgDtoConvenioCategorias->setObjectName(QStringLiteral("msgDtoConvenioCategorias"));
    estiloTabla(msgDtoConvenioCategorias);
    sstDescuentoConvenio->addTab(msgDtoConvenioDia, QStringLiteral("Día de la Semana"));
    sstDescuentoConvenio->addTab(msgDtoConvenioCategorias,
                                 QStringLiteral("Categorias de Productos"));

    auto *l = new QHBoxLayout(p);
    l->setContentsMargins(12, 12, 12, 12);
    l->setSpacing(16);
    l->addLayout(izquierda, 2);
    l->addWidget(sstDescuentoConvenio, 3);

    // itemClicked reports clicks only, not selection made from code. CargarConvenios can therefore
    // choose an agreement again without reloading the grids and losing what was typed in them.
    connect(msgDtoConvenioNombres, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { MostrarConvenio(item->text()); });
    connect(cmdDtoConvenioSumar, &QPushButton::clicked, this,
            &frmConfiguracionDescuentos::cmdDtoConvenioSumar_Click);
    connect(cmdDtoConvenioModificar, &QPushButton::clicked, this,
            &frmConfiguracionDescuentos::cmdDtoConvenioModificar_Click);
    connect(cmdDtoConvenioEliminar, &QPushButton::clicked, this,
            &frmConfiguracionDescuentos::cmdDtoConvenioEliminar_Click);
    connect(msgDtoConvenioDia, &QTableWidget::cellClicked, this,
            &frmConfiguracionDescuentos::msgDtoConvenioDia_Click);
    connect(cboDtoConvenio, &QComboBox::activated, this, [this] {
        // m_tablaEditada is shared with the happy hour tab. The test keeps this editor from
        // writing into the row and column last clicked in the other grid.
        if (m_tablaEditada == msgDtoConvenioDia)
            ponerCelda(msgDtoConvenioDia, m_filaEditada, m_columnaEditada,
                       cboDtoConvenio->currentText());
        cboDtoConvenio->hide();
    });
    connect(txtDtoConvenio, &TextValidador::Change, this, [this] {
        if (m_tablaEditada == msgDtoConvenioDia && txtDtoConvenio->isVisible())
            ponerCelda(msgDtoConvenioDia, m_filaEditada, m_columnaEditada, txtDtoConvenio->Text());
    });
    connect(msgDtoConvenioCategorias, &QTableWidget::cellClicked, this,
            [this](int fila) { alternarAplica(msgDtoConvenioCategorias, fila); });
    return p;
}

void frmConfiguracionDescuentos::showEvent(QShowEvent *event)
{
    // Loads once per window object. Hiding and showing the same window again keeps the values on
    // screen, including those not stored yet.
    if (!m_cargado) {
        m_cargado = true;
        setWindowIcon(QApplication::windowIcon());
        CargarConfiguracion();
    }
    QWidget::showEvent(event);
}

// Rebuilds a grid of seven days with every value at "00"; callers write stored values over it
// afterwards. With columnaFija the day names get the button colour, to look like a fixed column.
void frmConfiguracionDescuentos::construirTablaDias(QTableWidget *tabla, bool columnaFija)
{
    // clear() removes the headers as well as the cells, so the labels have to be set again below.
    tabla->clear();
    tabla->setColumnCount(4);
    tabla->setRowCount(7);
    tabla->setHorizontalHeaderLabels({kColDia, kColInicio, kColFin, kColDescuento});
    for (int fila = 0; fila < 7; ++fila) {
        ponerCelda(tabla, fila, 0, kDias.at(fila));
        for (int c = 1; c < 4; ++c)
            ponerCelda(tabla, fila, c, QStringLiteral("00"));
        if (columnaFija)
            tabla->item(fila, 0)->setBackground(palette().button());
    }
    tabla->setColumnWidth(0, 130);
    tabla->setColumnWidth(1, 110);
    tabla->setColumnWidth(2, 110);
    tabla->horizontalHeader()->setStretchLastSection(true);
}

// Makes one row for each entry of m_categorias, which must be filled beforehand, and puts an "X"
// where marcadas contains that exact name, upper and lower case included. An "X" is the mark that
// Grabar and convenioEnPantalla look for.
void frmConfiguracionDescuentos::construirTablaCategorias(QTableWidget *tabla,
                                                          const QStringList &marcadas)
{
    tabla->clear();
    tabla->setColumnCount(2);
    tabla->setRowCount(int(m_categorias.size()));
    tabla->setHorizontalHeaderLabels({kColCategoria, kColAplica});
    for (int fila = 0; fila < m_categorias.size(); ++fila) {
        const QString &categoria = m_categorias.at(fila);
        ponerCelda(tabla, fila, 0, categoria);
        ponerCelda(tabla, fila, 1, marcadas.contains(categoria) ? QStringLiteral("X") : QString());
        tabla->item(fila, 1)->setTextAlignment(Qt::AlignCenter);
    }
    tabla->setColumnWidth(0, 260);
    tabla->horizontalHeader()->setStretchLastSection(true);
}

// Switches the row between "X" and blank. The change stays in the grid until the matching store
// operation reads it.
void frmConfiguracionDescuentos::alternarAplica(QTableWidget *tabla, int fila)
{
    const int c = columna(tabla, kColAplica);
    if (fila < 0 || c < 0)
        return;
    ponerCelda(tabla, fila, c,
               celda(tabla, fila, kColAplica) == QStringLiteral("X") ? QString()
                                                                     : QStringLiteral("X"));
}

// Fills all three tabs from the stored configuration. The order matters: each grid is built before
// its cells are written, and the categories are read before either category grid is built from
// them.
void frmConfiguracionDescuentos::CargarConfiguracion()
{
    const DatosDescuentos d = ConfiguracionDescuentos().cargar();
    chkDescuento->setChecked(d.descuento);
    TextValorDescuento->setText(d.valorDescuento);
    // When the happy hour is on the button must offer to turn it off, hence the seemingly inverted
    // captions.
    chkHoraFeliz->setText(d.horaFelizActiva ? kDeshabilitar : kHabilitar);
    TxtDesde->setText(d.desde);
    TxtHasta->setText(d.hasta);
    TxtHFDcto->setText(d.descuentoHoraFeliz);
    TxtDetalleHoraFeliz->setPlainText(d.detalleHoraFeliz);

    construirTablaDias(msgHoraFelizDiaSemana, false);
    for (int i = 0; i < 7; ++i) {
        ponerCelda(msgHoraFelizDiaSemana, i, 1, d.dias[i].inicio);
        ponerCelda(msgHoraFelizDiaSemana, i, 2, d.dias[i].fin);
        ponerCelda(msgHoraFelizDiaSemana, i, 3, d.dias[i].descuento);
    }
    m_categorias.clear();
    for (const QString &c : DAO_Productos().getCategorias(QString()))
        if (!c.isEmpty())
            m_categorias << c;
    construirTablaCategorias(msgHoraFelizCategorias, d.categoriasHoraFeliz);

    CargarConvenios();
    // The agreement grids start at "00" and unmarked, as no agreement is chosen yet. They are
    // built only here; MostrarConvenio just rewrites their cells and relies on these rows and
    // columns.
    construirTablaDias(msgDtoConvenioDia, true);
    construirTablaCategorias(msgDtoConvenioCategorias, {});
}

// Gathers the first two tabs into one DatosDescuentos and hands it over whole. Nothing typed in a
// floating editor is lost by hiding it, because each change has already reached its cell.
void frmConfiguracionDescuentos::Grabar()
{
    cboHoraFeliz->hide();
    txtHoraFelizTabla->hide();
    DatosDescuentos d;
    d.descuento = chkDescuento->isChecked();
    d.valorDescuento = TextValorDescuento->text();
    // The button shows kDeshabilitar while the happy hour is on, so that caption is read as
    // active.
    d.horaFelizActiva = chkHoraFeliz->text() == kDeshabilitar;
    d.desde = TxtDesde->text();
    d.hasta = TxtHasta->text();
    d.descuentoHoraFeliz = TxtHFDcto->text();
    d.detalleHoraFeliz = TxtDetalleHoraFeliz->toPlainText();
    // Row i goes to dias[i]: with "18", "20" and "10" in row 5, dias[5], Viernes, gets start 18,
    // end 20 and discount 10.
    for (int i = 0; i < 7; ++i)
        d.dias[i] = {celda(msgHoraFelizDiaSemana, i, kColInicio),
                     celda(msgHoraFelizDiaSemana, i, kColFin),
                     celda(msgHoraFelizDiaSemana, i, kColDescuento)};
    for (int fila = 0; fila < msgHoraFelizCategorias->rowCount(); ++fila)
        if (celda(msgHoraFelizCategorias, fila, kColAplica) == QStringLiteral("X"))
            d.categoriasHoraFeliz << celda(msgHoraFelizCategorias, fila, kColCategoria);
    // When storing reports failure, the focus goes to the top percentage box and the window keeps
    // its values.
    if (!ConfiguracionDescuentos().grabar(d))
        TextValorDescuento->setFocus();
}

// Opens the right editor over the clicked cell: the text box for the discount column, the hour
// list for the two hour columns. Both are hidden first, so at most one of the pair is open and a
// click on a day name simply closes them.
void frmConfiguracionDescuentos::colocarEditor(QTableWidget *tabla, int fila, int col,
                                               QComboBox *horas, QWidget *texto)
{
    horas->hide();
    texto->hide();
    // The day names are no values.
    if (fila < 0 || col <= 0)
        return;
    // The target cell is recorded before the editor is filled and shown, since the editors'
    // handlers use these three fields to know where to write.
    m_tablaEditada = tabla;
    m_filaEditada = fila;
    m_columnaEditada = col;
    const QRect r = tabla->visualRect(tabla->model()->index(fila, col));
    const QString actual = tabla->item(fila, col) ? tabla->item(fila, col)->text() : QString();
    // With the headers of construirTablaDias the discount is column 3, so columns 1 and 2 fall to
    // the hour list.
    if (col == columna(tabla, kColDescuento)) {
        texto->setGeometry(r);
        // The two tabs use different text editors: a plain QLineEdit for the happy hour and a
        // TextValidador for agreements, whose inner box has to be reached to select its text.
        if (auto *linea = qobject_cast<QLineEdit *>(texto)) {
            linea->setText(actual);
            linea->selectAll();
        } else if (auto *validado = qobject_cast<TextValidador *>(texto)) {
            validado->Text(actual);
            validado->cajaTexto()->selectAll();
        }
        // Shown only after its text is set; shown earlier, loading the value would count as an
        // edit by the operator.
        texto->show();
        texto->raise();
        texto->setFocus();
    } else {
        horas->setGeometry(r);
        // The list is not editable, so it moves only when the cell text equals one of its entries,
        // such as "08". With any other text it keeps its previous position, and the cell stays
        // unchanged until an hour is picked.
        horas->setCurrentText(actual);
        horas->show();
        horas->raise();
        horas->setFocus();
    }
}

void frmConfiguracionDescuentos::msgHoraFelizDiaSemana_Click(int fila, int col)
{
    colocarEditor(msgHoraFelizDiaSemana, fila, col, cboHoraFeliz, txtHoraFelizTabla);
}

void frmConfiguracionDescuentos::msgDtoConvenioDia_Click(int fila, int col)
{
    colocarEditor(msgDtoConvenioDia, fila, col, cboDtoConvenio, txtDtoConvenio);
}

// Rebuilds the list from the stored names plus those added in this window that the store does not
// return, compared without regard to case so that none appears twice. It does not touch the grids.
void frmConfiguracionDescuentos::CargarConvenios()
{
    // Must be read before clear(), which removes the selection along with the items.
    const QString elegido = convenioElegido();
    msgDtoConvenioNombres->clear();
    const QStringList guardados = ConfiguracionDescuentos().nombresConvenios();
    msgDtoConvenioNombres->addItems(guardados);
    for (const QString &nuevo : std::as_const(m_conveniosNuevos))
        if (!guardados.contains(nuevo, Qt::CaseInsensitive))
            msgDtoConvenioNombres->addItem(nuevo);
    msgDtoConvenioNombres->setCurrentRow(-1);
    // The agreement being filled in stays chosen.
    const auto hallados = msgDtoConvenioNombres->findItems(elegido, Qt::MatchFixedString);
    // MatchFixedString ignores case, so the agreement is found again even if its stored name
    // differs in case. An empty name means that nothing was chosen, and the list is left without a
    // selection.
    if (!elegido.isEmpty() && !hallados.isEmpty())
        msgDtoConvenioNombres->setCurrentItem(hallados.first());
}

// Replaces the contents of both grids with those of the agreement; changes not stored for the one
// shown before are dropped. The editors are closed first, so that none stays open over a cell with
// the previous agreement's value.
void frmConfiguracionDescuentos::MostrarConvenio(const QString &nombre)
{
    cboDtoConvenio->hide();
    txtDtoConvenio->hide();
    const ConvenioDescuento c = ConfiguracionDescuentos().cargarConvenio(nombre);
    for (int i = 0; i < 7; ++i) {
        ponerCelda(msgDtoConvenioDia, i, 1, c.dias[i].inicio);
        ponerCelda(msgDtoConvenioDia, i, 2, c.dias[i].fin);
        ponerCelda(msgDtoConvenioDia, i, 3, c.dias[i].descuento);
    }
    const int aplica = columna(msgDtoConvenioCategorias, kColAplica);
    for (int fila = 0; fila < msgDtoConvenioCategorias->rowCount(); ++fila)
        ponerCelda(msgDtoConvenioCategorias, fila, aplica,
                   c.categorias.contains(celda(msgDtoConvenioCategorias, fila, kColCategoria))
                       ? QStringLiteral("X")
                       : QString());
}

// Collects the agreement from the grids under the given name, without asking which one is chosen
// in the list. This lets a new agreement start from whatever the grids show.
ConvenioDescuento frmConfiguracionDescuentos::convenioEnPantalla(const QString &nombre) const
{
    ConvenioDescuento c;
    c.nombre = nombre;
    for (int i = 0; i < 7; ++i)
        c.dias[i] = {celda(msgDtoConvenioDia, i, kColInicio), celda(msgDtoConvenioDia, i, kColFin),
                     celda(msgDtoConvenioDia, i, kColDescuento)};
    for (int fila = 0; fila < msgDtoConvenioCategorias->rowCount(); ++fila)
        if (celda(msgDtoConvenioCategorias, fila, kColAplica) == QStringLiteral("X"))
            c.categorias << celda(msgDtoConvenioCategorias, fila, kColCategoria);
    return c;
}

// An item can be current without being selected, so both are required. Empty means no agreement,
// and callers stop on it.
QString frmConfiguracionDescuentos::convenioElegido() const
{
    const QListWidgetItem *item = msgDtoConvenioNombres->currentItem();
    return item && item->isSelected() ? item->text().trimmed() : QString();
}

// Stores the grids under that name and refreshes the list whatever the result. Modificar does not
// go through here because it needs the result for its message.
void frmConfiguracionDescuentos::GrabarConvenio(const QString &nombre)
{
    cboDtoConvenio->hide();
    txtDtoConvenio->hide();
    ConfiguracionDescuentos().grabarConvenio(convenioEnPantalla(nombre));
    CargarConvenios();
}

// Asks for a name and stores the grids as they stand under it, so values left from the agreement
// shown before carry over into the new one. A cancelled or blank answer changes nothing.
void frmConfiguracionDescuentos::cmdDtoConvenioSumar_Click()
{
    const auto nombre = ModuleMsg::PedirTexto(QStringLiteral("Nombre del Convenio"),
                                              cfg().cfgNombreEstablecimiento);
    if (!nombre || nombre->trimmed().isEmpty())
        return;
    // Names are kept trimmed and in capitals: " navidad " becomes "NAVIDAD". Eliminar relies on
    // this form when it looks the name up in m_conveniosNuevos.
    const QString limpio = nombre->toUpper().trimmed();
    // Noted before storing, because GrabarConvenio rebuilds the list and takes names the store
    // does not return from here.
    if (!m_conveniosNuevos.contains(limpio))
        m_conveniosNuevos << limpio;
    GrabarConvenio(limpio);
    // The rebuild chose the previous agreement again, if there was one, so the new one is selected
    // explicitly. Modificar and Eliminar then act on it.
    const auto hallados = msgDtoConvenioNombres->findItems(limpio, Qt::MatchFixedString);
    if (!hallados.isEmpty())
        msgDtoConvenioNombres->setCurrentItem(hallados.first());
}

// Stores the grids over the chosen agreement and confirms only if storing succeeded. The list is
// rebuilt in either case, and the agreement stays chosen if it is still listed.
void frmConfiguracionDescuentos::cmdDtoConvenioModificar_Click()
{
    const QString nombre = convenioElegido();
    if (nombre.isEmpty())
        return;
    cboDtoConvenio->hide();
    txtDtoConvenio->hide();
    const bool guardado = ConfiguracionDescuentos().grabarConvenio(convenioEnPantalla(nombre));
    CargarConvenios();
    if (guardado)
        ModuleMsg::MensajeInformacion(QStringLiteral("Convenio ") + nombre +
                                      QStringLiteral("Modificado correctamente"));
}

// Removes the chosen agreement from the store and from the names added in this window. The grids
// are left as they were, so its values stay on screen until another agreement is clicked.
void frmConfiguracionDescuentos::cmdDtoConvenioEliminar_Click()
{
    const QString nombre = convenioElegido();
    if (nombre.isEmpty())
        return;
    ConfiguracionDescuentos().eliminarConvenio(nombre);
    // Without this, CargarConvenios would put an agreement added in this window back in the list
    // after its removal.
    m_conveniosNuevos.removeAll(nombre.toUpper());
    // Drops the selection before the rebuild, so CargarConvenios has no name to choose again.
    msgDtoConvenioNombres->setCurrentRow(-1);
    CargarConvenios();
}
