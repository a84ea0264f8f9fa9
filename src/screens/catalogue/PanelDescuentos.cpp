/*
 * Builds three settings pages, for a permanent discount, a happy hour and discount agreements, and
 * moves their values between widgets and plain data. cargar has to run before the pages are used,
 * since it creates the grid rows; datos reads the first two pages back for the caller, while
 * agreements go to ConfiguracionDescuentos as soon as their buttons are pressed. Grid cells hold
 * the values as text and are edited through an hour list or a text box laid over the clicked cell.
 * Both day grids share one record of the cell being edited, so the change handlers check which
 * grid it belongs to.
 */
#include "PanelDescuentos.h"

#include "controls/FiltroTeclaNumero.h"
#include "controls/TextValidador.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Row n of the day grids and dias[n] stand for the day at position n, 0 being Domingo and 6
// Sabado. Reordering this list would put stored values under the wrong day.
const QStringList kDias = {QStringLiteral("Domingo"), QStringLiteral("Lunes"),
                           QStringLiteral("Martes"),  QStringLiteral("Miercoles"),
                           QStringLiteral("Jueves"),  QStringLiteral("Viernes"),
                           QStringLiteral("Sabado")};
// These texts are both the visible headers and the keys by which columna finds a column, so
// headers and lookups must go on sharing the constants.
const QString kColDia = QStringLiteral("Día");
const QString kColInicio = QStringLiteral("Hora Inicial");
const QString kColFin = QStringLiteral("Hora Final");
const QString kColDescuento = QStringLiteral("Descuento %");
const QString kColCategoria = QStringLiteral("Categoria");
const QString kColAplica = QStringLiteral("Aplica");
// The caption of the button is also the state: cargar sets it from horaFelizActiva, and datos
// takes the happy hour as active when the button offers to disable it.
const QString kHabilitar = QStringLiteral("Habilitar Hora Feliz");
const QString kDeshabilitar = QStringLiteral("Deshabilitar Hora Feliz");
const QString kAmarillo = QStringLiteral("background: #FFFFC0; border: 1px solid #C0C080;");
constexpr int kAltoFila = 44;
constexpr int kAlto = 48;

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

// A help text in light yellow, shown while the box it helps with has the focus.
QLabel *ayuda(const QString &nombre, const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setFont(fuente(10));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(kAmarillo);
    l->hide();
    return l;
}

// Said where the owner sets these discounts: no sale applies them.
QLabel *avisoSinAplicar(const QString &nombre, const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setFont(fuente(11, true));
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: #8B0000; background: #FFF4D6; "
                                    "border: 1px solid #D0A040; padding: 6px;"));
    return l;
}

// Builds a centred box that starts at 00. It serves for the two hours and also for the happy hour
// percentage.
QLineEdit *cajaHora(const QString &nombre, QWidget *padre)
{
    auto *c = new QLineEdit(QStringLiteral("00"), padre);
    c->setObjectName(nombre);
    c->setFont(fuente(14));
    c->setMinimumHeight(kAlto);
    c->setMaximumWidth(80);
    c->setAlignment(Qt::AlignCenter);
    return c;
}

QPushButton *botonTactil(const QString &nombre, const QString &texto, QWidget *padre)
{
    auto *b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setFont(fuente(11));
    b->setMinimumHeight(52);
    return b;
}

// Fills the list with 00 to 23, padded to two digits, so 7 becomes 07. colocarEditor selects an
// entry by its text, so a cell has to use the same form to be found.
QComboBox *listaHoras(const QString &nombre, QWidget *padre)
{
    auto *c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setFont(fuente(11));
    for (int h = 0; h < 24; ++h) {
        c->addItem(QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')));
    }
    c->setMaxVisibleItems(12);
    c->hide();
    return c;
}

QTabWidget *tiraInterna(const QString &nombre, QWidget *padre)
{
    auto *t = new QTabWidget(padre);
    t->setObjectName(nombre);
    t->setFont(fuente(11));
    t->setStyleSheet(QStringLiteral("QTabBar::tab { min-height: 48px; padding: 0 18px; }"));
    return t;
}

// The grid column whose header is that text, as the old grids found columns by their header.
int columna(const QTableWidget *tabla, const QString &encabezado)
{
    for (int c = 0; c < tabla->columnCount(); ++c) {
        const QTableWidgetItem *h = tabla->horizontalHeaderItem(c);
        if (h && h->text().trimmed().compare(encabezado.trimmed(), Qt::CaseInsensitive) == 0) {
            return c;
        }
    }
    // No such column: alternarAplica stops on this value, and celda ends up with an empty text.
    return -1;
}

// An unknown header, a row out of range and a cell without an item all read as empty text, so a
// caller can't tell them from a cell left blank.
QString celda(const QTableWidget *tabla, int fila, const QString &encabezado)
{
    const QTableWidgetItem *i = tabla->item(fila, columna(tabla, encabezado));
    return i ? i->text() : QString();
}

// Writes a cell and creates its item the first time. The item is left without the editable flag,
// and the table takes ownership of it through setItem.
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

// Creates a grid with no parent; addTab gives it one later. Its viewport exists from the start, so
// the cell editors can already be made children of it. Built-in editing is off because values
// change through those editors or by toggling a mark.
QTableWidget *tabla(const QString &nombre)
{
    auto *t = new QTableWidget;
    t->setObjectName(nombre);
    t->setFont(fuente(11));
    t->horizontalHeader()->setFont(fuente(10, true));
    t->horizontalHeader()->setMinimumHeight(40);
    t->verticalHeader()->setVisible(false);
    t->verticalHeader()->setDefaultSectionSize(kAltoFila);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setGridStyle(Qt::SolidLine);
    t->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: rgb(190, 190, 190); }"));
    return t;
}

// Accepts exactly one ASCII digit: 7 passes, while an empty text, 12 or a digit of another script
// does not.
bool esDigito(const QString &texto)
{
    return texto.size() == 1 && texto.at(0) >= QLatin1Char('0') && texto.at(0) <= QLatin1Char('9');
}

} // namespace

// The object is not a widget itself: the window owns it and also lends the palette that
// construirTablaDias uses. After construction the grids still have no rows; cargar creates them.
PanelDescuentos::PanelDescuentos(QWidget *ventana) : QObject(ventana), m_ventana(ventana)
{
    m_permanente = crearPermanente();
    m_horaFeliz = crearHoraFeliz();
    m_convenios = crearConvenios();
}

// Builds the permanent discount page, a check box and a percentage box with a key filter. The page
// has no parent yet and gets one where it is placed.
QWidget *PanelDescuentos::crearPermanente()
{
    auto *p = new QWidget;
    chkDescuento = new QCheckBox(QStringLiteral("Activar Descuento Permanentemente"), p);
    chkDescuento->setObjectName(QStringLiteral("chkDescuento"));
    chkDescuento->setFont(fuente(12));
    chkDescuento->setMinimumHeight(kAlto);
    chkDescuento->setStyleSheet(
        QStringLiteral("QCheckBox::indicator { width: 32px; height: 32px; }"));
    TextValorDescuento = new QLineEdit(p);
    TextValorDescuento->setObjectName(QStringLiteral("TextValorDescuento"));
    TextValorDescuento->setFont(fuente(14));
    TextValorDescuento->setMinimumHeight(kAlto);
    TextValorDescuento->setMaximumWidth(140);
    TextValorDescuento->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TextValorDescuento->setStyleSheet(QStringLiteral("background: white;"));
    FiltroTeclaNumero::instalar(TextValorDescuento);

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

// Builds the happy hour page: general hours, percentage and description on the left, the grids per
// day and per category on the right. The general values and those of the days are separate;
// nothing here copies one into the other.
QWidget *PanelDescuentos::crearHoraFeliz()
{
    auto *p = new QWidget;
    chkHoraFeliz = botonTactil(QStringLiteral("chkHoraFeliz"), kHabilitar, p);
    TxtDesde = cajaHora(QStringLiteral("TxtDesde"), p);
    TxtHasta = cajaHora(QStringLiteral("TxtHasta"), p);
    const QString consejo = QStringLiteral("Hora de 24 donde Las 00 son las 12 de la noche");
    for (QLineEdit *c : {TxtDesde, TxtHasta}) {
        c->setToolTip(consejo);
        c->setMaxLength(2);
    }
    TxtHFDcto = cajaHora(QStringLiteral("TxtHFDcto"), p);
    TxtHFDcto->setMaxLength(2);
    TxtDetalleHoraFeliz = new QPlainTextEdit(p);
    TxtDetalleHoraFeliz->setObjectName(QStringLiteral("TxtDetalleHoraFeliz"));
    TxtDetalleHoraFeliz->setFont(fuente(11));
    TxtDetalleHoraFeliz->setMinimumHeight(70);
    LblCon = etiqueta(QStringLiteral("Caracteres 0"), p);
    LblCon->setObjectName(QStringLiteral("LblCon"));
    LblAy1 = ayuda(QStringLiteral("LblAy1"), QStringLiteral("Maximo 50 Caracteres"), p);
    LblAy = ayuda(QStringLiteral("LblAy"),
                  QStringLiteral("Escriba la Hora en formato de 24 teniendo en cuenta que las 24 "
                                 "son las 12 de la noche.  La 01 la 1 de la mañana y las 13 la 1 "
                                 "de la tarde."),
                  p);

    auto *valores = new QGridLayout;
    valores->setHorizontalSpacing(10);
    valores->setVerticalSpacing(8);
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

    auto *detalle = new QHBoxLayout;
    detalle->addWidget(etiqueta(QStringLiteral("Aplica a"), p));
    detalle->addStretch(1);
    detalle->addWidget(LblCon);

    auto *izquierda = new QVBoxLayout;
    izquierda->setSpacing(8);
    izquierda->addWidget(chkHoraFeliz);
    izquierda->addLayout(valores);
    izquierda->addWidget(LblAy);
    izquierda->addLayout(detalle);
    izquierda->addWidget(TxtDetalleHoraFeliz, 1);
    izquierda->addWidget(LblAy1);

    stbDescuentos = tiraInterna(QStringLiteral("stbDescuentos"), p);
    msgHoraFelizDiaSemana = tabla(QStringLiteral("msgHoraFelizDiaSemana"));
    // The editors are children of the viewport and not of the table, because visualRect gives cell
    // rectangles in viewport coordinates.
    cboHoraFeliz = listaHoras(QStringLiteral("cboHoraFeliz"), msgHoraFelizDiaSemana->viewport());
    txtHoraFelizTabla = new QLineEdit(msgHoraFelizDiaSemana->viewport());
    txtHoraFelizTabla->setObjectName(QStringLiteral("txtHoraFelizTabla"));
    txtHoraFelizTabla->setFont(fuente(11));
    txtHoraFelizTabla->hide();
    FiltroTeclaNumero::instalar(txtHoraFelizTabla);
    msgHoraFelizCategorias = tabla(QStringLiteral("msgHoraFelizCategorias"));
    msgHoraFelizCategorias->setSelectionBehavior(QAbstractItemView::SelectRows);
    stbDescuentos->addTab(msgHoraFelizDiaSemana, QStringLiteral("Día de la semana"));
    stbDescuentos->addTab(msgHoraFelizCategorias, QStringLiteral("Categoria Productos"));

    auto *columnas = new QHBoxLayout;
    columnas->setSpacing(14);
    columnas->addLayout(izquierda, 2);
    columnas->addWidget(stbDescuentos, 3);
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(10, 10, 10, 10);
    l->setSpacing(8);
    l->addWidget(avisoSinAplicar(
        QStringLiteral("LblAvisoHoraFeliz"),
        QStringLiteral("La hora feliz se guarda y se calcula, pero las ventas de esta estación "
                       "no la aplican: ninguna cuenta recibe este descuento."),
        p));
    l->addLayout(columnas, 1);

    // Installed once the help labels exist, because eventFilter shows and hides them. The casts
    // give the list one common element type.
    for (QObject *o :
         {static_cast<QObject *>(TxtDesde), static_cast<QObject *>(TxtHasta),
          static_cast<QObject *>(TxtHFDcto), static_cast<QObject *>(TxtDetalleHoraFeliz)}) {
        o->installEventFilter(this);
    }

    // The button names the action it offers; it stays where the operator can press it.
    connect(chkHoraFeliz, &QPushButton::clicked, this, [this] {
        chkHoraFeliz->setText(chkHoraFeliz->text() == kHabilitar ? kDeshabilitar : kHabilitar);
    });
    connect(TxtDetalleHoraFeliz, &QPlainTextEdit::textChanged, this, [this] {
        // Spaces and line breaks at either end are not counted: two spaces followed by ab count as
        // 2.
        LblCon->setText(QStringLiteral("Caracteres %1")
                            .arg(TxtDetalleHoraFeliz->toPlainText().trimmed().size()));
    });
    connect(msgHoraFelizDiaSemana, &QTableWidget::cellClicked, this, [this](int fila, int col) {
        colocarEditor(msgHoraFelizDiaSemana, fila, col, cboHoraFeliz, txtHoraFelizTabla);
    });
    // activated comes from a choice by the operator and not from setCurrentText, so filling the
    // list in colocarEditor doesn't write to the cell. Choosing the same hour again still closes
    // the list.
    connect(cboHoraFeliz, &QComboBox::activated, this, [this] {
        if (m_tablaEditada == msgHoraFelizDiaSemana) {
            ponerCelda(msgHoraFelizDiaSemana, m_filaEditada, m_columnaEditada,
                       cboHoraFeliz->currentText());
        }
        cboHoraFeliz->hide();
    });
    // A typed percentage reaches its cell at once: nothing typed is lost when the operator moves
    // on without Enter. Enter checks it.
    connect(txtHoraFelizTabla, &QLineEdit::textChanged, this, [this](const QString &texto) {
        // isVisible keeps out the text that colocarEditor puts in before showing the box; the grid
        // check keeps out a cell position that belongs to the agreements grid.
        if (m_tablaEditada == msgHoraFelizDiaSemana && txtHoraFelizTabla->isVisible()) {
            ponerCelda(msgHoraFelizDiaSemana, m_filaEditada, m_columnaEditada, texto);
        }
    });
    connect(txtHoraFelizTabla, &QLineEdit::returnPressed, this,
            &PanelDescuentos::txtHoraFelizTabla_Enter);
    // The handler takes the row alone, so a click on either column toggles the mark.
    connect(msgHoraFelizCategorias, &QTableWidget::cellClicked, this,
            [this](int fila) { alternarAplica(msgHoraFelizCategorias, fila); });
    return p;
}

// Builds the agreements page: the names and their three actions on the left, the grids of the
// chosen agreement on the right. The grids are one working copy shared by all agreements: choosing
// a name overwrites them, and saving reads them.
QWidget *PanelDescuentos::crearConvenios()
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

    sstDescuentoConvenio = tiraInterna(QStringLiteral("sstDescuentoConvenio"), p);
    msgDtoConvenioDia = tabla(QStringLiteral("msgDtoConvenioDia"));
    cboDtoConvenio = listaHoras(QStringLiteral("cboDtoConvenio"), msgDtoConvenioDia->viewport());
    txtDtoConvenio = new TextValidador(msgDtoConvenioDia->viewport());
    txtDtoConvenio->setObjectName(QStringLiteral("txtDtoConvenio"));
    txtDtoConvenio->tipo(1);
    txtDtoConvenio->Caption(QStringLiteral("Dto %"));
    txtDtoConvenio->hide();
    msgDtoConvenioCategorias = tabla(QStringLiteral("msgDtoConvenioCategorias"));
    sstDescuentoConvenio->addTab(msgDtoConvenioDia, QStringLiteral("Día de la Semana"));
    sstDescuentoConvenio->addTab(msgDtoConvenioCategorias,
                                 QStringLiteral("Categorias de Productos"));

    auto *columnas = new QHBoxLayout;
    columnas->setSpacing(14);
    columnas->addLayout(izquierda, 2);
    columnas->addWidget(sstDescuentoConvenio, 3);
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(10, 10, 10, 10);
    l->setSpacing(8);
    l->addWidget(avisoSinAplicar(
        QStringLiteral("LblAvisoConvenios"),
        QStringLiteral("Los convenios se guardan y se calculan, pero las ventas de esta estación "
                       "no los aplican: ninguna cuenta recibe estos descuentos."),
        p));
    l->addLayout(columnas, 1);

    // itemClicked is not sent by setCurrentItem, so restoring the choice in code leaves the grids
    // as they are. Clicking the same name again reloads it and replaces edits not yet saved.
    connect(msgDtoConvenioNombres, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { MostrarConvenio(item->text()); });
    connect(cmdDtoConvenioSumar, &QPushButton::clicked, this,
            &PanelDescuentos::cmdDtoConvenioSumar_Click);
    connect(cmdDtoConvenioModificar, &QPushButton::clicked, this,
            &PanelDescuentos::cmdDtoConvenioModificar_Click);
    connect(cmdDtoConvenioEliminar, &QPushButton::clicked, this,
            &PanelDescuentos::cmdDtoConvenioEliminar_Click);
    connect(msgDtoConvenioDia, &QTableWidget::cellClicked, this, [this](int fila, int col) {
        colocarEditor(msgDtoConvenioDia, fila, col, cboDtoConvenio, txtDtoConvenio);
    });
    connect(cboDtoConvenio, &QComboBox::activated, this, [this] {
        // The recorded cell may belong to the happy hour grid; without this check its position
        // would be written to in this one.
        if (m_tablaEditada == msgDtoConvenioDia) {
            ponerCelda(msgDtoConvenioDia, m_filaEditada, m_columnaEditada,
                       cboDtoConvenio->currentText());
        }
        cboDtoConvenio->hide();
    });
    connect(txtDtoConvenio, &TextValidador::Change, this, [this] {
        if (m_tablaEditada == msgDtoConvenioDia && txtDtoConvenio->isVisible()) {
            ponerCelda(msgDtoConvenioDia, m_filaEditada, m_columnaEditada, txtDtoConvenio->Text());
        }
    });
    // 13 is the code of Enter. The Change handler has already copied the text to the cell, so
    // closing the box is enough.
    connect(txtDtoConvenio, &TextValidador::KeyPress, this, [this](int &tecla) {
        if (tecla == 13) {
            txtDtoConvenio->hide();
        }
    });
    connect(msgDtoConvenioCategorias, &QTableWidget::cellClicked, this,
            [this](int fila) { alternarAplica(msgDtoConvenioCategorias, fila); });
    return p;
}

// Watches the two hour boxes, the percentage box and the description. Key presses may be swallowed
// by teclaHoraFeliz; focus changes are just observed and still reach the widget through the return
// at the end.
bool PanelDescuentos::eventFilter(QObject *objeto, QEvent *evento)
{
    const bool esHora = objeto == TxtDesde || objeto == TxtHasta;
    switch (evento->type()) {
    case QEvent::KeyPress:
        // The casts below hold because these three objects are line edits and a KeyPress event is
        // a QKeyEvent.
        if (esHora || objeto == TxtHFDcto) {
            return teclaHoraFeliz(static_cast<QLineEdit *>(objeto),
                                  static_cast<QKeyEvent *>(evento));
        }
        break;
    case QEvent::FocusIn:
        if (esHora) {
            LblAy->show();
        } else if (objeto == TxtDetalleHoraFeliz) {
            LblAy1->show();
        }
        break;
    case QEvent::FocusOut:
        if (esHora) {
            LblAy->hide();
            // The hours are compared when a box is left and not on each key, since a half-typed
            // hour would raise a false warning: with a start of 09, the 1 typed on the way to 18
            // is already lower.
            revisarRango();
        } else if (objeto == TxtDetalleHoraFeliz) {
            LblAy1->hide();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(objeto, evento);
}

// Returns true to swallow the key and false to let the box handle it. A digit goes through, Enter
// is dropped, and another printable character shows a message and empties the box, including the
// digits already typed.
bool PanelDescuentos::teclaHoraFeliz(QLineEdit *caja, QKeyEvent *tecla)
{
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
        return true;
    }
    const QString texto = tecla->text();
    // Keys that type nothing (Backspace, arrows, Tab) keep their own work.
    if (texto.size() != 1 || !texto.at(0).isPrint() || esDigito(texto)) {
        return false;
    }
    ModuleMsg::MensajeSimple(QStringLiteral("Por favor ingrese solamente numeros "),
                             cfg().cfgNombreEstablecimiento);
    caja->clear();
    return true;
}

// Warns when the end hour is below the start hour, as with 22 to 02, and changes nothing. Equal
// hours raise no message, and neither does an empty or non-numeric box, because toInt then reports
// failure.
void PanelDescuentos::revisarRango()
{
    bool desdeOk = false;
    bool hastaOk = false;
    const int desde = TxtDesde->text().trimmed().toInt(&desdeOk);
    const int hasta = TxtHasta->text().trimmed().toInt(&hastaOk);
    // A window across midnight is valid: the operator is only asked to look again.
    if (desdeOk && hastaOk && hasta < desde) {
        ModuleMsg::MensajeSimple(QStringLiteral("La Hora feliz debe iniciar a una hora \n"
                                                "menor de la que termina Revise!"),
                                 cfg().cfgNombreEstablecimiento);
    }
}

// Ends the editing of a happy hour percentage on Enter. A text that is no number leaves the box
// open, a refused percentage sets the cell to 00, and a valid one is stored and closes the box.
void PanelDescuentos::txtHoraFelizTabla_Enter()
{
    const auto valor = ConfiguracionDescuentos::numero(txtHoraFelizTabla->text());
    if (!valor) {
        return;
    }
    if (!ConfiguracionDescuentos::porcentajeValido(txtHoraFelizTabla->text())) {
        txtHoraFelizTabla->hide();
        // The change handler has already copied the refused text into the cell, so it has to be
        // overwritten here and not just left alone.
        ponerCelda(msgHoraFelizDiaSemana, m_filaEditada, m_columnaEditada, QStringLiteral("00"));
        ModuleMsg::MensajeError(
            QStringLiteral("No es posible aplicar un descuento superiror o igual a 90%"));
        return;
    }
    ponerCelda(msgHoraFelizDiaSemana, m_filaEditada, m_columnaEditada, txtHoraFelizTabla->text());
    txtHoraFelizTabla->hide();
}

// Rebuilds a day grid with a row per day and its hours and percentage at 00. clear() drops the
// headers too, so they are set again after it. The column order matters: cargar and
// MostrarConvenio write start, end and discount to columns 1, 2 and 3 by position.
void PanelDescuentos::construirTablaDias(QTableWidget *t, bool columnaFija)
{
    t->clear();
    t->setColumnCount(4);
    t->setRowCount(7);
    t->setHorizontalHeaderLabels({kColDia, kColInicio, kColFin, kColDescuento});
    for (int fila = 0; fila < 7; ++fila) {
        ponerCelda(t, fila, 0, kDias.at(fila));
        for (int c = 1; c < 4; ++c) {
            ponerCelda(t, fila, c, QStringLiteral("00"));
        }
        if (columnaFija) {
            // The item exists because ponerCelda has just created it. The button colour of the
            // window sets the day names apart from the cells that take values.
            t->item(fila, 0)->setBackground(m_ventana->palette().button());
        }
    }
    t->setColumnWidth(0, 130);
    t->setColumnWidth(1, 110);
    t->setColumnWidth(2, 110);
    t->horizontalHeader()->setStretchLastSection(true);
}

// Creates one row per entry of m_categorias, which therefore has to be set before the call. A row
// gets its X when the name is in marcadas, compared with exact case; a name in marcadas that
// matches no category gets no row.
void PanelDescuentos::construirTablaCategorias(QTableWidget *t, const QStringList &marcadas)
{
    t->clear();
    t->setColumnCount(2);
    t->setRowCount(int(m_categorias.size()));
    t->setHorizontalHeaderLabels({kColCategoria, kColAplica});
    for (int fila = 0; fila < m_categorias.size(); ++fila) {
        const QString &categoria = m_categorias.at(fila);
        ponerCelda(t, fila, 0, categoria);
        ponerCelda(t, fila, 1, marcadas.contains(categoria) ? QStringLiteral("X") : QString());
        t->item(fila, 1)->setTextAlignment(Qt::AlignCenter);
    }
    t->setColumnWidth(0, 260);
    t->horizontalHeader()->setStretchLastSection(true);
}

// Switches the mark between X and empty. Those two texts are the whole state of a category: datos
// and convenioEnPantalla take a row as chosen when its cell is exactly X.
void PanelDescuentos::alternarAplica(QTableWidget *t, int fila)
{
    const int c = columna(t, kColAplica);
    if (fila < 0 || c < 0) {
        return;
    }
    ponerCelda(t, fila, c,
               celda(t, fila, kColAplica) == QStringLiteral("X") ? QString() : QStringLiteral("X"));
}

// Puts the given settings on the pages and rebuilds the four grids. The grids get their first rows
// here, so this has to come before datos or an agreement action.
void PanelDescuentos::cargar(const DatosDescuentos &d, const QStringList &categorias)
{
    // The editors are closed first because the cells beneath them are about to be replaced.
    cerrarEditores();
    chkDescuento->setChecked(d.descuento);
    TextValorDescuento->setText(d.valorDescuento);
    chkHoraFeliz->setText(d.horaFelizActiva ? kDeshabilitar : kHabilitar);
    TxtDesde->setText(d.desde);
    TxtHasta->setText(d.hasta);
    TxtHFDcto->setText(d.descuentoHoraFeliz);
    TxtDetalleHoraFeliz->setPlainText(d.detalleHoraFeliz);
    chkHoraFeliz->show();

    construirTablaDias(msgHoraFelizDiaSemana, false);
    for (int i = 0; i < 7; ++i) {
        ponerCelda(msgHoraFelizDiaSemana, i, 1, d.dias[i].inicio);
        ponerCelda(msgHoraFelizDiaSemana, i, 2, d.dias[i].fin);
        ponerCelda(msgHoraFelizDiaSemana, i, 3, d.dias[i].descuento);
    }
    // Both category grids are built from this list, so it is replaced before either of them.
    m_categorias = categorias;
    construirTablaCategorias(msgHoraFelizCategorias, d.categoriasHoraFeliz);

    CargarConvenios();
    // The agreement grids start at 00 and without marks; a click on a name fills them through
    // MostrarConvenio.
    construirTablaDias(msgDtoConvenioDia, true);
    construirTablaCategorias(msgDtoConvenioCategorias, {});
}

// Reads the first two pages back. The texts are returned as they stand in the widgets, with no
// conversion or range check, and agreements are left out because they are saved on their own. It
// is not const because it closes the editors; what was typed in them is already in the cells.
DatosDescuentos PanelDescuentos::datos()
{
    cerrarEditores();
    DatosDescuentos d;
    d.descuento = chkDescuento->isChecked();
    d.valorDescuento = TextValorDescuento->text();
    d.horaFelizActiva = chkHoraFeliz->text() == kDeshabilitar;
    d.desde = TxtDesde->text();
    d.hasta = TxtHasta->text();
    d.descuentoHoraFeliz = TxtHFDcto->text();
    d.detalleHoraFeliz = TxtDetalleHoraFeliz->toPlainText();
    for (int i = 0; i < 7; ++i) {
        d.dias[i] = {celda(msgHoraFelizDiaSemana, i, kColInicio),
                     celda(msgHoraFelizDiaSemana, i, kColFin),
                     celda(msgHoraFelizDiaSemana, i, kColDescuento)};
    }
    // Chosen categories come out in grid order, which is that of m_categorias, and not in the
    // order in which they were marked.
    for (int fila = 0; fila < msgHoraFelizCategorias->rowCount(); ++fila) {
        if (celda(msgHoraFelizCategorias, fila, kColAplica) == QStringLiteral("X")) {
            d.categoriasHoraFeliz << celda(msgHoraFelizCategorias, fila, kColCategoria);
        }
    }
    return d;
}

// Brings the named control into view and gives it the focus. The argument is an object name:
// TextValorDescuento lies on page 0 and other names are looked for on page 1, so TxtDesde is
// focused there with its text selected. A name that isn't found just shows page 1.
void PanelDescuentos::enfocar(const QString &control)
{
    if (control == QStringLiteral("TextValorDescuento")) {
        emit mostrarPagina(0);
        TextValorDescuento->setFocus();
        TextValorDescuento->selectAll();
        return;
    }
    emit mostrarPagina(1);
    if (control == QStringLiteral("msgHoraFelizDiaSemana")) {
        // The grid may be behind the categories tab, so its own tab is selected before it gets the
        // focus.
        stbDescuentos->setCurrentWidget(msgHoraFelizDiaSemana);
        msgHoraFelizDiaSemana->setFocus();
    } else if (auto *caja = m_horaFeliz->findChild<QLineEdit *>(control)) {
        caja->setFocus();
        caja->selectAll();
    }
}

// Hides the editors of both grids without writing anything: their handlers copy a value to its
// cell as it is typed or chosen.
void PanelDescuentos::cerrarEditores()
{
    for (QWidget *w :
         {static_cast<QWidget *>(cboHoraFeliz), static_cast<QWidget *>(txtHoraFelizTabla),
          static_cast<QWidget *>(cboDtoConvenio), static_cast<QWidget *>(txtDtoConvenio)}) {
        w->hide();
    }
}

// Lays the right editor over the clicked cell: the text box for the discount column, the hour list
// for the two hour columns. Both are hidden first, so one of the two at most is open, and a click
// on a day name simply closes them.
void PanelDescuentos::colocarEditor(QTableWidget *t, int fila, int col, QComboBox *horas,
                                    QWidget *texto)
{
    horas->hide();
    texto->hide();
    // The day names are no values.
    if (fila < 0 || col <= 0) {
        return;
    }
    // The cell is recorded before the editor is filled and shown, so the handlers aim at the new
    // cell and not at the one edited before.
    m_tablaEditada = t;
    m_filaEditada = fila;
    m_columnaEditada = col;
    const QRect r = t->visualRect(t->model()->index(fila, col));
    const QString actual = t->item(fila, col) ? t->item(fila, col)->text() : QString();
    if (col == columna(t, kColDescuento)) {
        texto->setGeometry(r);
        // The happy hour grid passes a plain QLineEdit and the agreements grid a TextValidador,
        // and each is filled through its own methods.
        if (auto *linea = qobject_cast<QLineEdit *>(texto)) {
            linea->setText(actual);
            linea->selectAll();
        } else if (auto *validado = qobject_cast<TextValidador *>(texto)) {
            validado->Text(actual);
            validado->cajaTexto()->selectAll();
        }
        texto->show();
        texto->raise();
        texto->setFocus();
    } else {
        horas->setGeometry(r);
        // The list can't be typed into, so setCurrentText ignores a text that matches no entry: a
        // cell with 7 instead of 07 leaves the previous choice showing.
        horas->setCurrentText(actual);
        horas->show();
        horas->raise();
        horas->setFocus();
    }
}

// Refills the list with the stored names, followed by those in m_conveniosNuevos that storage does
// not return, so an added name stays available either way. The comparison ignores case to keep one
// name from showing twice.
void PanelDescuentos::CargarConvenios()
{
    // Read before clear(), which deletes the items and the choice with them.
    const QString elegido = convenioElegido();
    msgDtoConvenioNombres->clear();
    const QStringList guardados = ConfiguracionDescuentos().nombresConvenios();
    msgDtoConvenioNombres->addItems(guardados);
    for (const QString &nuevo : std::as_const(m_conveniosNuevos)) {
        if (!guardados.contains(nuevo, Qt::CaseInsensitive)) {
            msgDtoConvenioNombres->addItem(nuevo);
        }
    }
    msgDtoConvenioNombres->setCurrentRow(-1);
    // The agreement being filled in stays chosen.
    const auto hallados = msgDtoConvenioNombres->findItems(elegido, Qt::MatchFixedString);
    // MatchFixedString ignores case by default, so the name is found again even if it comes back
    // in another case.
    if (!elegido.isEmpty() && !hallados.isEmpty()) {
        msgDtoConvenioNombres->setCurrentItem(hallados.first());
    }
}

// Replaces the contents of both agreement grids with what is loaded for that name; edits not yet
// saved are lost.
void PanelDescuentos::MostrarConvenio(const QString &nombre)
{
    // Closed before the cells change, as an open editor would go on showing the value of the
    // previous agreement.
    cboDtoConvenio->hide();
    txtDtoConvenio->hide();
    const ConvenioDescuento c = ConfiguracionDescuentos().cargarConvenio(nombre);
    for (int i = 0; i < 7; ++i) {
        ponerCelda(msgDtoConvenioDia, i, 1, c.dias[i].inicio);
        ponerCelda(msgDtoConvenioDia, i, 2, c.dias[i].fin);
        ponerCelda(msgDtoConvenioDia, i, 3, c.dias[i].descuento);
    }
    const int aplica = columna(msgDtoConvenioCategorias, kColAplica);
    // Each row is written, marked or not, so no mark remains from the agreement shown before.
    for (int fila = 0; fila < msgDtoConvenioCategorias->rowCount(); ++fila) {
        ponerCelda(msgDtoConvenioCategorias, fila, aplica,
                   c.categorias.contains(celda(msgDtoConvenioCategorias, fila, kColCategoria))
                       ? QStringLiteral("X")
                       : QString());
    }
}

// Collects both grids into an agreement. The name comes from the caller because a new agreement
// isn't in the list yet when it is saved.
ConvenioDescuento PanelDescuentos::convenioEnPantalla(const QString &nombre) const
{
    ConvenioDescuento c;
    c.nombre = nombre;
    for (int i = 0; i < 7; ++i) {
        c.dias[i] = {celda(msgDtoConvenioDia, i, kColInicio), celda(msgDtoConvenioDia, i, kColFin),
                     celda(msgDtoConvenioDia, i, kColDescuento)};
    }
    for (int fila = 0; fila < msgDtoConvenioCategorias->rowCount(); ++fila) {
        if (celda(msgDtoConvenioCategorias, fila, kColAplica) == QStringLiteral("X")) {
            c.categorias << celda(msgDtoConvenioCategorias, fila, kColCategoria);
        }
    }
    return c;
}

// A list can keep a current item that is not selected, so both conditions are asked for. Empty
// means that no agreement is chosen.
QString PanelDescuentos::convenioElegido() const
{
    const QListWidgetItem *item = msgDtoConvenioNombres->currentItem();
    return item && item->isSelected() ? item->text().trimmed() : QString();
}

// Saves what the grids show under the given name and refreshes the list.
// cmdDtoConvenioModificar_Click takes the same steps itself because its message depends on the
// result of the save.
void PanelDescuentos::GrabarConvenio(const QString &nombre)
{
    cboDtoConvenio->hide();
    txtDtoConvenio->hide();
    ConfiguracionDescuentos().grabarConvenio(convenioEnPantalla(nombre));
    CargarConvenios();
}

// Saves the grids under a name the operator types, so a new agreement starts as a copy of whatever
// they show. A cancelled or blank entry changes nothing.
void PanelDescuentos::cmdDtoConvenioSumar_Click()
{
    const auto nombre = ModuleMsg::PedirTexto(QStringLiteral("Nombre del Convenio"),
                                              cfg().cfgNombreEstablecimiento);
    if (!nombre || nombre->trimmed().isEmpty()) {
        return;
    }
    // Names are kept in upper case without outer spaces: socios typed with a space before it
    // becomes SOCIOS.
    const QString limpio = nombre->toUpper().trimmed();
    // Adding under a stored name replaces that agreement: the operator says so first.
    const QStringList guardados = ConfiguracionDescuentos().nombresConvenios();
    if (guardados.contains(limpio, Qt::CaseInsensitive) &&
        !ModuleMsg::Pregunta(QStringLiteral("Ya existe el convenio %1. ¿Desea reemplazarlo con "
                                            "lo que muestran las tablas?")
                                 .arg(limpio))) {
        return;
    }
    // Added before GrabarConvenio, whose refresh of the list reads m_conveniosNuevos. The check
    // avoids a second entry when a name is used again.
    if (!m_conveniosNuevos.contains(limpio)) {
        m_conveniosNuevos << limpio;
    }
    GrabarConvenio(limpio);
    // GrabarConvenio restores the earlier choice, so the new name is chosen after it. This sends
    // no itemClicked, and the grids keep what they show.
    const auto hallados = msgDtoConvenioNombres->findItems(limpio, Qt::MatchFixedString);
    if (!hallados.isEmpty()) {
        msgDtoConvenioNombres->setCurrentItem(hallados.first());
    }
}

// Overwrites the chosen agreement with the grids without asking first; with none chosen it does
// nothing. The list is refreshed whether or not grabarConvenio reports success.
void PanelDescuentos::cmdDtoConvenioModificar_Click()
{
    const QString nombre = convenioElegido();
    if (nombre.isEmpty()) {
        return;
    }
    cboDtoConvenio->hide();
    txtDtoConvenio->hide();
    const bool guardado = ConfiguracionDescuentos().grabarConvenio(convenioEnPantalla(nombre));
    CargarConvenios();
    if (guardado) {
        ModuleMsg::MensajeInformacion(QStringLiteral("Convenio ") + nombre +
                                      QStringLiteral("Modificado correctamente"));
    }
}

// Removes the chosen agreement once the operator confirms. The grids keep their values, which can
// still be saved under another name.
void PanelDescuentos::cmdDtoConvenioEliminar_Click()
{
    const QString nombre = convenioElegido();
    if (nombre.isEmpty()) {
        return;
    }
    if (!ModuleMsg::Pregunta(QStringLiteral("¿Desea eliminar el convenio %1?").arg(nombre))) {
        return;
    }
    ConfiguracionDescuentos().eliminarConvenio(nombre);
    // cmdDtoConvenioSumar_Click stores these names in upper case, so the same form is needed to
    // remove one. A name left here would be listed again by CargarConvenios.
    m_conveniosNuevos.removeAll(nombre.toUpper());
    // With the choice cleared first, CargarConvenios has no deleted name to look for and choose
    // again.
    msgDtoConvenioNombres->setCurrentRow(-1);
    CargarConvenios();
}
