/*
 * Shows the rows of a Recordset as a report table and exports them. The rows live in
 * ModeloGrillaReporte, the QTableView reads them through ProxyGrillaReporte, and the exports read
 * the same view through Visible. A load empties the model, LlenarTabla refills it in one step, and
 * then the widths are applied. Callers count rows with the header as 0 and columns without the
 * hidden link column, so cell access goes through filaModelo and columnaGrilla first. m_anchos
 * keeps the widths asked for in twips, while the view gets pixels, widened or narrowed to fit.
 */
#include "FlexGridReport.h"

#include "BarraAvance.h"
#include "ColumnasFijas.h"
#include "ColumnasVisibles.h"
#include "DelegadoMarcadores.h"
#include "EstiloTactil.h"
#include "ExportacionGrilla.h"
#include "FlexGridReportComun.h"
#include "IconosGrilla.h"
#include "ModeloGrillaReporte.h"
#include "ProxyGrillaReporte.h"
#include "TextValidador.h"
#include "UtilidadesPantalla.h"
#include "clsMW.h"
#include "modTabla.h"

#include "excel/GrillaExportable.h"
#include "excel/modExcel.h"

#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/Utilidades.h"

#include "platform/Clock.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetricsF>
#include <QHash>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

Q_LOGGING_CATEGORY(lcGrilla, "zafiro.controls.grid")

namespace {

// The width of one line of a cell. A line of Latin letters, digits and signs is the sum of its
// characters' advances, each asked of the font once: shaping every text of a thousand rows cost a
// month's list half its time, and the sum is never narrower than the shaped text (kerning and
// ligatures only take room away). Any other line is shaped as the grid draws it.
class AnchoDeLinea {
public:
    explicit AnchoDeLinea(const QFont &fuente) : m_medida(fuente) {}

    int operator()(QStringView linea)
    {
        qreal suma = 0;
        for (const QChar c : linea) {
            if (c.unicode() >= kPrimeraMarcaCombinable) {
                return int(std::ceil(m_medida.horizontalAdvance(linea.toString())));
            }
            // Asked of the font on first meeting and kept for this object's life. An instance
            // therefore belongs to one font, and medirTextos makes a new one for each column it
            // measures.
            auto it = m_avances.constFind(c.unicode());
            if (it == m_avances.cend()) {
                it = m_avances.insert(c.unicode(), m_medida.horizontalAdvance(c));
            }
            suma += *it;
        }
        // Rounded up once, on the whole sum: 40.2 pixels ask for 41, so the last character isn't
        // cut, while rounding character by character would widen long lines for nothing.
        return int(std::ceil(suma));
    }

private:
    // Combining accents and every script after Latin Extended-B.
    static constexpr char16_t kPrimeraMarcaCombinable = 0x0300;
    QFontMetricsF m_medida;
    QHash<char16_t, qreal> m_avances;
};

constexpr int kAnchoInicial = 1200; // twips of a column nobody sized yet
constexpr int kAltoBoton = 48;      // touch buttons

using FlexGridReportComun::esNumeroVariant;

// Whether a cell of the grid (its first thousand rows) holds a marker ("(v)", "(x)", "(a)"): a
// button of its row that a finger touches.
bool tieneMarcadores(const ModeloGrillaReporte &modelo)
{
    constexpr int kFilasMedidas = 1000;
    // The search ends at the thousandth row or at the first marker, so a long list without markers
    // has a bounded cost each time the widths are applied.
    const int filas = std::min(modelo.rowCount(), kFilasMedidas);
    for (int f = 0; f < filas; ++f) {
        for (int c = 0; c < modelo.columnCount(); ++c) {
            if (ModeloGrillaReporte::esMarcador(modelo.texto(f, c))) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// A string counts as a number when TextoNumerico reads it as one, any other type when QVariant
// converts it to double. columnaGrilla relies on the answer to tell a column number from a column
// title.
bool FlexGridReportComun::esNumeroVariant(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString) {
        return TextoNumerico::esNumerico(v.toString());
    }
    bool ok = false;
    v.toDouble(&ok);
    return ok && v.isValid() && !v.isNull();
}

// Returns pixel widths that fit total without cutting a text, where that is possible. anchos holds
// the widths asked, 0 for a hidden column; necesarios what the texts need; resto the column that
// takes what the others leave, or -1. With widths 0, 100, 50, needs 0, 60, 40, resto 2 and total
// 300, column 1 keeps 100 and column 2 gets 200. With total 130 just 30 would be left, so column 2
// gets its 40 and column 1 gives up 10, ending at 90.
QList<int> FlexGridReportComun::repartirAnchos(QList<int> anchos, const QList<int> &necesarios,
                                               int resto, int total)
{
    const auto visible = [&anchos](int c) { return anchos.at(c) > 0; };
    // A rest column that is hidden or out of range is treated as no rest column at all.
    const bool conResto = resto >= 0 && resto < anchos.size() && visible(resto);
    int otras = 0;     // the columns other than the rest one, each at least its texts
    int necesidad = 0; // every text, the rest column's included
    int holgura = 0;   // what the others have beyond their texts
    for (int c = 0; c < anchos.size(); ++c) {
        if (!visible(c)) {
            continue;
        }
        const int necesario = necesarios.value(c);
        anchos[c] = std::max(anchos.at(c), necesario);
        necesidad += necesario;
        if (!conResto || c != resto) {
            otras += anchos.at(c);
            holgura += anchos.at(c) - necesario;
        }
    }
    // The pixels by which the columns overrun total when there is no rest column; zero or less
    // means they fit.
    int falta = otras - total;
    if (conResto) {
        const int queda = total - otras;
        if (queda >= necesarios.value(resto)) {
            anchos[resto] = queda;
            return anchos;
        }
        falta = necesarios.value(resto) - queda;
    }
    // Past this test falta is above 0 and at most holgura, because necesidad fits in total. The
    // division below therefore has a divisor other than zero, and no column is taken below its
    // texts.
    if (falta <= 0 || necesidad > total) {
        return anchos;
    }
    if (conResto) {
        anchos[resto] = necesarios.value(resto);
    }
    // Shares rounded on the running sums: they add up to what is missing exactly.
    qint64 acumulada = 0;
    int quitado = 0;
    for (int c = 0; c < anchos.size(); ++c) {
        const int sobra =
            visible(c) && (!conResto || c != resto) ? anchos.at(c) - necesarios.value(c) : 0;
        if (sobra <= 0) {
            continue;
        }
        acumulada += sobra;
        // Widths 100, 200 and 50 with needs 60, 100 and 50, no rest column and total 300 give
        // falta 50 and holgura 140. The first column's running share is 40 * 50 / 140, rounded up
        // to 15; the second's is 140 * 50 / 140 = 50, of which 15 are already taken. They end at
        // 85 and 165, the third has nothing to spare, and 85 + 165 + 50 is 300.
        const int hasta = int((acumulada * falta + holgura - 1) / holgura);
        anchos[c] -= hasta - quitado;
        quitado = hasta;
    }
    return anchos;
}

// The visible grid as the workbook export reads it: every grid column, the link column included.
class FlexGridReport::Visible : public GrillaExportable {
public:
    explicit Visible(const FlexGridReport *grilla) : m_grilla(grilla) {}
    int filas() const override { return m_grilla->rows(); }
    int columnas() const override { return m_grilla->ContadorColumnas(); }
    QString texto(int fila, int columna) const override
    {
        return m_grilla->textoVisible(fila, columna);
    }
    int anchoColumna(int columna) const override
    {
        // In twips, as asked for and not as drawn; 0 for a column that has no entry.
        return columna >= 0 && columna < m_grilla->m_anchos.size() ? m_grilla->m_anchos.at(columna)
                                                                   : 0;
    }

private:
    const FlexGridReport *m_grilla;
};

FlexGridReport::FlexGridReport(QWidget *parent)
    : QWidget(parent), m_modelo(new ModeloGrillaReporte(this)),
      m_proxy(new ProxyGrillaReporte(m_modelo, this)), m_visible(std::make_unique<Visible>(this))
{
    m_modelo->setObjectName(QStringLiteral("TablaAuxiliar"));
    // construirTabla hands m_fuente to the view and to the model, so the font must be complete
    // before construirPartes runs.
    m_fuente = font();
    m_fuente.setFamily(QStringLiteral("Arial"));
    m_fuente.setPointSizeF(8);
    m_anchos = {0, kAnchoInicial};
    construirPartes();
    // The wheel scrolls the visible grid one line per step, for the control's whole life.
    m_rueda = new clsMW(this);
    m_rueda->InitMouseWheel(m_tabla);
    resize(modTabla::aPixeles(6180), modTabla::aPixeles(3780));
    AcomodarControles();
}

// Defined here because destroying m_visible needs Visible as a complete type, which it is in this
// file.
FlexGridReport::~FlexGridReport() = default;

// The reference is good as long as this widget lives. It reads the grid at the moment of each
// call, so a filter or sort in between changes what it gives.
const GrillaExportable &FlexGridReport::grillaVisible() const
{
    return *m_visible;
}

void FlexGridReport::construirPartes()
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    construirEncabezado();
    construirTabla();
    construirBarraEstado();

    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    columna->addWidget(m_header);
    columna->addWidget(m_tabla, 1);
    columna->addWidget(m_statusBar);

    // Created last: sibling widgets stack in the order they are created, so the editors come out
    // above the table.
    construirEditores();
}

void FlexGridReport::construirEncabezado()
{
    m_header = new QWidget(this);
    m_header->setObjectName(QStringLiteral("Header"));
    m_labelFiltro = new QLabel(QStringLiteral("Filtro de Busqueda"), m_header);
    m_labelFiltro->setObjectName(QStringLiteral("LabelFiltro"));
    QFont cursiva(QStringLiteral("Arial"));
    cursiva.setPointSizeF(8.25);
    cursiva.setItalic(true);
    m_labelFiltro->setFont(cursiva);
    m_labelFiltro->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_labelFiltro->setForegroundRole(QPalette::Dark);
    m_textBuscar = new QLineEdit(QStringLiteral("Buscar"), m_header);
    m_textBuscar->setObjectName(QStringLiteral("TextBuscar"));
    m_textBuscar->setMinimumWidth(modTabla::aPixeles(3135));
    m_textBuscar->setMinimumHeight(36);
    m_textBuscar->installEventFilter(this);
    m_imgLupa = new QToolButton(m_header);
    m_imgLupa->setObjectName(QStringLiteral("imgLupa"));
    m_imgLupa->setIcon(IconosGrilla::iconoBoton(QStringLiteral("lupa")));
    m_imgLupa->setIconSize(QSize(28, 28));
    m_imgLupa->setAutoRaise(true);
    m_imgLupa->setFixedSize(kAltoBoton, kAltoBoton);
    auto *filaHeader = new QHBoxLayout(m_header);
    filaHeader->setContentsMargins(4, 2, 4, 2);
    filaHeader->addStretch(1);
    filaHeader->addWidget(m_labelFiltro);
    filaHeader->addWidget(m_textBuscar);
    filaHeader->addWidget(m_imgLupa);
    connect(m_imgLupa, &QToolButton::clicked, this, &FlexGridReport::filtrarDesdeCaja);
}

void FlexGridReport::construirTabla()
{
    m_tabla = new QTableView(this);
    m_tabla->setObjectName(QStringLiteral("TablaConsulta"));
    m_tabla->setModel(m_proxy);
    // The view doesn't own its delegate; making m_tabla the parent is what frees it.
    m_tabla->setItemDelegate(new DelegadoMarcadores(m_tabla));
    m_tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabla->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_tabla->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_tabla->verticalHeader()->setVisible(false);
    m_tabla->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tabla->horizontalHeader()->setSectionsClickable(true);
    m_tabla->horizontalHeader()->setHighlightSections(false);
    m_tabla->horizontalHeader()->setSortIndicatorShown(false);
    m_tabla->setWordWrap(true);
    m_tabla->setFont(m_fuente);
    m_modelo->setFuenteBase(m_fuente);
    // Column 0 holds the row's number in the load and isn't for the operator's eyes; aplicarAncho
    // keeps it hidden afterwards by giving it width 0.
    m_tabla->setColumnHidden(0, true);
    // Merged rows follow what the grid shows after every load, filter and sort.
    const auto recombinar = [this] {
        // A grid without combined rows skips the work, since these signals come with each change
        // of a cell.
        if (!m_filasCombinadas.isEmpty()) {
            aplicarCombinaciones();
        }
    };
    connect(m_proxy, &QAbstractItemModel::layoutChanged, this, recombinar);
    connect(m_proxy, &QAbstractItemModel::modelReset, this, recombinar);
    connect(m_proxy, &QAbstractItemModel::rowsInserted, this, recombinar);
    connect(m_proxy, &QAbstractItemModel::rowsRemoved, this, recombinar);
    connect(m_proxy, &QAbstractItemModel::dataChanged, this, recombinar);
    // Rows written after the widths were given widen their columns too, once the writing is
    // over.
    m_ajusteAnchos = new QTimer(this);
    m_ajusteAnchos->setSingleShot(true);
    m_ajusteAnchos->setInterval(0);
    connect(m_ajusteAnchos, &QTimer::timeout, this, &FlexGridReport::aplicarAnchos);
    // Starting a running timer begins it again, so a burst of a thousand cell changes ends in one
    // aplicarAnchos, run when control is back in the event loop.
    const auto ajustar = [this] { m_ajusteAnchos->start(); };
    connect(m_proxy, &QAbstractItemModel::layoutChanged, this, ajustar);
    connect(m_proxy, &QAbstractItemModel::modelReset, this, ajustar);
    connect(m_proxy, &QAbstractItemModel::rowsInserted, this, ajustar);
    connect(m_proxy, &QAbstractItemModel::dataChanged, this, ajustar);
    // The measured widths follow the texts themselves (the model's, filtered or not).
    const auto olvidarTodos = [this] { m_anchosTextos.clear(); };
    connect(m_modelo, &QAbstractItemModel::modelReset, this, olvidarTodos);
    connect(m_modelo, &QAbstractItemModel::layoutChanged, this, olvidarTodos);
    connect(m_modelo, &QAbstractItemModel::rowsInserted, this, olvidarTodos);
    connect(m_modelo, &QAbstractItemModel::rowsRemoved, this, olvidarTodos);
    connect(m_modelo, &QAbstractItemModel::columnsInserted, this, olvidarTodos);
    connect(m_modelo, &QAbstractItemModel::columnsRemoved, this, olvidarTodos);
    connect(m_modelo, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &desde, const QModelIndex &hasta) {
                olvidarAnchosTextos(desde.column(), hasta.column());
            });
    connect(m_modelo, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation, int desde, int hasta) { olvidarAnchosTextos(desde, hasta); });
    // Mouse events over the cells go to the viewport and not to the view, so the filter belongs
    // there. Tracking makes moves arrive with no button pressed too.
    m_tabla->viewport()->installEventFilter(this);
    m_tabla->viewport()->setMouseTracking(true);
    // The view's row 0 is the first data row, which this class counts as 1 because 0 is the
    // header. The column needs no shift: the view's columns are the grid's, link column included.
    connect(m_tabla, &QTableView::clicked, this,
            [this](const QModelIndex &i) { alHacerClic(i.row() + 1, i.column()); });
    connect(m_tabla, &QTableView::doubleClicked, this,
            [this](const QModelIndex &) { emit DblClk(); });
    connect(m_tabla->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &FlexGridReport::alHacerClicEncabezado);
    connect(m_tabla->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &FlexGridReport::alHacerDobleClicEncabezado);
    connect(m_tabla->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int columna, int, int nuevo) {
                // The view reports the widths set by code through the same signal as a drag.
                // m_ajustandoAnchos is true during the former, so what is stored is the operator's
                // own width; without it the fitted pixels would replace the width asked for.
                if (m_ajustandoAnchos || columna <= 0 || columna >= m_anchos.size()) {
                    return;
                }
                m_anchos[columna] = modTabla::aTwips(nuevo);
            });
    connect(m_tabla->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &FlexGridReport::alDesplazar);
    connect(m_tabla->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &FlexGridReport::alDesplazar);
    // The selection model comes with setModel, so this connection has to follow it; giving the
    // view another model would replace the selection model and lose the connection.
    connect(m_tabla->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &actual) {
                // Clearing the current cell sends an invalid index. It is ignored so that
                // m_filaActual can point at the header or past the last row, where the view has no
                // cell to select.
                if (actual.isValid()) {
                    m_filaActual = actual.row() + 1;
                    m_columnaActual = actual.column();
                }
            });
}

void FlexGridReport::construirBarraEstado()
{
    m_statusBar = new QWidget(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar"));
    auto *filaEstado = new QHBoxLayout(m_statusBar);
    filaEstado->setContentsMargins(0, 2, 0, 0);
    filaEstado->setSpacing(4);
    const auto boton = [this, filaEstado](const char *nombre, const QString &icono,
                                          const QString &ayuda) {
        auto *b = new QToolButton(m_statusBar);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setIcon(IconosGrilla::iconoBoton(icono));
        b->setIconSize(QSize(30, 30));
        b->setFixedSize(kAltoBoton, kAltoBoton);
        b->setToolTip(ayuda);
        b->setStyleSheet(QStringLiteral("QToolButton { background-color: #80ffff;"
                                        " border: 1px solid #7a9a9a; border-radius: 4px; }"
                                        "QToolButton:pressed { background-color: #40d0d0; }"));
        filaEstado->addWidget(b);
        return b;
    };
    m_cmdExcel = boton("cmdExcel", QStringLiteral("excel"), QStringLiteral("Enviar a Excel"));
    m_cmdPrint = boton("cmdPrint", QStringLiteral("print"), QStringLiteral("Imprimir"));
    m_cmdCopy = boton("cmdCopy", QStringLiteral("copy"), QStringLiteral("Copiar"));
    m_cmdWeb = boton("cmdWeb", QStringLiteral("web"), QString());
    m_barra = new QProgressBar(m_statusBar);
    m_barra->setObjectName(QStringLiteral("BarraProgreso"));
    m_barra->setFixedHeight(kAltoBoton - 16);
    // Shown while rows load or a workbook is written, and hidden again by the method that showed
    // it.
    m_barra->setVisible(false);
    filaEstado->addWidget(m_barra, 1);
    filaEstado->addStretch(0);
    connect(m_cmdExcel, &QToolButton::clicked, this, &FlexGridReport::ExportarExcel);
    connect(m_cmdPrint, &QToolButton::clicked, this, &FlexGridReport::PrintClick);
    connect(m_cmdCopy, &QToolButton::clicked, this, &FlexGridReport::CopiarPortapapeles);
    connect(m_cmdWeb, &QToolButton::clicked, this, &FlexGridReport::ExportarWeb);
}

void FlexGridReport::construirEditores()
{
    // The in-cell editors lie over the grid, out of the layout.
    m_txtPivote = new TextValidador(this);
    m_txtPivote->setObjectName(QStringLiteral("txtPivote"));
    m_txtPivote->hide();
    connect(m_txtPivote, &TextValidador::KeyPress, this, &FlexGridReport::alPulsarTeclaPivote);
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("Combo"));
    m_combo->setEditable(true);
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->hide();
    // In an editable combo the typed keys go to its line edit, not to the combo, so this widget
    // filters the events of both.
    m_combo->installEventFilter(this);
    m_combo->lineEdit()->installEventFilter(this);
}

void FlexGridReport::AcomodarControles()
{
    // The filter strip shows only with Filtro on; the grid takes what the strips leave.
    m_header->setVisible(m_filtro);
    m_header->setFixedHeight(m_filtro ? kAltoBoton + 4 : 0);
}

// A property that is absent takes its default: no filter strip and 8 points. AcomodarControles
// comes after m_filtro is set, since it sizes the strip from it.
void FlexGridReport::ReadProperties(const QVariantMap &propiedades)
{
    m_filtro = propiedades.value(QStringLiteral("Filtro"), false).toBool();
    FontSize(propiedades.value(QStringLiteral("FontSize"), 8).toDouble());
    AcomodarControles();
}

// Uses the same keys as ReadProperties, so a saved map can be read back.
QVariantMap FlexGridReport::WriteProperties() const
{
    return {{QStringLiteral("Filtro"), m_filtro}, {QStringLiteral("FontSize"), FontSize()}};
}

// ---------------------------------------------------------------- columns and rows

int FlexGridReport::columnaPorNombre(QString nombre) const
{
    return modTabla::ColumnaPorNombre(nombre, m_modelo->encabezados());
}

// Gives the grid column for a number or a title. A caller's number leaves out the link column, so
// 2, or the text "2", becomes grid column 3, and -1 reaches the link column 0. A title already
// gives the grid column and isn't shifted. A column whose title reads as a number can't be reached
// by that title, because numbers are tried first.
int FlexGridReport::columnaGrilla(const QVariant &Columna) const
{
    if (esNumeroVariant(Columna)) {
        const double n = Columna.typeId() == QMetaType::QString
                             ? TextoNumerico::aNumero(Columna.toString()).value_or(0)
                             : Columna.toDouble();
        return int(TextoNumerico::redondearPar(n)) + 1;
    }
    return columnaPorNombre(Columna.toString());
}

// Turns a row as the operator sees it into a row of the model: visible row 1 is row 0 of the
// proxy, which knows where it lies in the model. Callers must check for a negative result, which
// means there is no such row.
int FlexGridReport::filaModelo(int filaVisible) const
{
    return m_proxy->filaModelo(filaVisible - 1);
}

// Reads a cell as the screen shows it, row 0 being the titles. A row or column outside the grid
// gives an empty text, so callers may ask without checking. The cell's text passes through
// ModeloGrillaReporte::textoVisible, so it can differ from the stored one that ValorAuxiliar
// returns.
QString FlexGridReport::textoVisible(int fila, int columna) const
{
    if (columna < 0 || columna >= m_modelo->columnCount()) {
        return {};
    }
    if (fila == 0) {
        return m_modelo->encabezados().value(columna);
    }
    const int f = filaModelo(fila);
    return f < 0 ? QString() : ModeloGrillaReporte::textoVisible(m_modelo->texto(f, columna));
}

void FlexGridReport::escribirCelda(int filaModelo, int columna, const QString &valor)
{
    ModeloGrillaReporte::Celda *c = m_modelo->celdaEditable(filaModelo, columna);
    if (!c) {
        return;
    }
    c->texto = valor;
    // A numeric text leaves the alignment the cell had.
    if (!TextoNumerico::esNumerico(valor)) {
        c->alineacion = 1;
    }
    // The text went straight into the cell, so the model has to be told; otherwise the view and
    // the measured widths would stay with the old one.
    m_modelo->avisarCambio(filaModelo, columna, columna);
}

int FlexGridReport::ContadorColumnas() const
{
    return m_modelo->columnCount();
}

// The header counts as a row, so a grid without data has 1 row and the last valid row number is
// rows() - 1.
int FlexGridReport::rows() const
{
    return m_proxy->rowCount() + 1;
}

// Counts the rows of the model, those a filter hides included, where rows() counts the rows shown.
int FlexGridReport::RowsAux() const
{
    return m_modelo->rowCount() + 1;
}

void FlexGridReport::rows(int filas)
{
    if (filas <= 1) {
        // Empties the whole model, hidden rows included, unlike the loop below, which works on the
        // rows shown.
        m_modelo->setFilas(0);
        return;
    }
    const int buscadas = filas - 1;
    // filas counts the header: rows(5) with 6 data rows on show leaves 4. The last row shown goes
    // first, and its place in the model is looked up anew each time, because sorting makes the two
    // orders differ.
    while (m_proxy->rowCount() > buscadas) {
        m_modelo->eliminarFila(m_proxy->filaModelo(m_proxy->rowCount() - 1));
    }
    while (m_proxy->rowCount() < buscadas) {
        m_modelo->agregarFila({});
    }
}

int FlexGridReport::Cols() const
{
    return m_modelo->columnCount() - 1;
}

void FlexGridReport::Cols(int columnas)
{
    // One more than asked for the link column, which stays even when columnas is 0 or negative.
    const int total = std::max(1, columnas + 1);
    m_modelo->setColumnas(total);
    // Filled by hand because resize would give new columns width 0, and aplicarAncho hides those.
    while (m_anchos.size() < total) {
        m_anchos.append(kAnchoInicial);
    }
    m_anchos.resize(total);
    aplicarAnchos();
}

int FlexGridReport::row() const
{
    return m_filaActual;
}

void FlexGridReport::row(int fila)
{
    m_filaEdicion = fila;
    setCeldaActual(fila, m_columnaActual);
}

// Makes a cell the current one, in grid numbering. A row that is the header or lies outside the
// grid clears the view's selection, yet the two fields keep what was asked, so Text can still read
// or write a title.
void FlexGridReport::setCeldaActual(int fila, int columna)
{
    m_filaActual = fila;
    m_columnaActual = columna;
    if (fila >= 1 && fila < rows()) {
        m_tabla->setCurrentIndex(m_proxy->index(fila - 1, std::max(0, columna)));
    } else {
        m_tabla->setCurrentIndex({});
    }
    // Set again because the currentChanged handler has just written the view's own position over
    // them: with columna -1 the view gets column 0, and the field would stay at 0.
    m_filaActual = fila;
    m_columnaActual = columna;
}

// Gives the number in the callers' numbering, so that Col(Col()) stays on the same column: grid
// column 3 comes back as "2", which columnaGrilla turns into 3 again.
QString FlexGridReport::Col() const
{
    return QString::number(m_columnaActual - 1);
}

void FlexGridReport::Col(const QVariant &columna)
{
    const int c = columnaGrilla(columna);
    if (c >= 0 && c < m_modelo->columnCount()) {
        setCeldaActual(m_filaActual, c);
    }
}

QString FlexGridReport::Text() const
{
    return textoVisible(m_filaActual, m_columnaActual);
}

void FlexGridReport::Text(const QString &texto)
{
    // Row 0 writes the title of the current column; a row with nothing behind it in the model is
    // ignored.
    if (m_filaActual == 0) {
        m_modelo->setEncabezado(m_columnaActual, texto);
    } else if (const int f = filaModelo(m_filaActual); f >= 0) {
        m_modelo->setTexto(f, m_columnaActual, texto);
    }
}

// ---------------------------------------------------------------- cell access

QString FlexGridReport::TextMatrix(int fila, const QVariant &Columna) const
{
    const int c = columnaGrilla(Columna);
    // For a title, 0 or less means that no column was found, and the link column's text must not
    // be given in its place. The number -1 asks for the link column on purpose and goes on.
    if (c <= 0 && !esNumeroVariant(Columna)) {
        return {};
    }
    return textoVisible(fila, c);
}

void FlexGridReport::TextMatrix(int fila, const QVariant &Columna, const QString &valor)
{
    // The limit is the number of rows on show, so a row hidden by a filter can't be written here;
    // a write outside the grid is dropped without a message.
    if (fila < 0 || fila >= rows()) {
        return;
    }
    const int c = columnaGrilla(Columna);
    if (c < 0 || c >= m_modelo->columnCount()) {
        return;
    }
    if (fila == 0) {
        m_modelo->setEncabezado(c, valor);
        return;
    }
    escribirCelda(filaModelo(fila), c, valor);
}

QVariant FlexGridReport::valor(int fila, const QVariant &Columna) const
{
    return TextMatrix(fila, Columna);
}

void FlexGridReport::ValorSConsulta(int fila, const QVariant &Columna, const QVariant &value)
{
    const int c = columnaGrilla(Columna);
    if (c < 0 || c >= m_modelo->columnCount()) {
        return;
    }
    if (fila == 0) {
        m_modelo->setEncabezado(c, value.toString());
    } else if (const int f = filaModelo(fila); f >= 0) {
        m_modelo->setTexto(f, c, value.toString());
    }
}

void FlexGridReport::ValorS(int fila, const QVariant &Columna, const QVariant &value)
{
    // One row behind both grids: the row the operator sees.
    ValorSConsulta(fila, Columna, value);
}

// fila counts the model's rows and not those on show: row 3 is the third loaded, wherever a sort
// has put it and even when a filter hides it. Mixing these numbers with those of ValorSConsulta
// writes to the wrong row once the grid is sorted or filtered.
void FlexGridReport::ValorSAuxiliar(int fila, const QVariant &Columna, const QVariant &value)
{
    const int c = columnaGrilla(Columna);
    if (c < 0 || c >= m_modelo->columnCount()) {
        return;
    }
    if (fila == 0) {
        m_modelo->setEncabezado(c, value.toString());
    } else {
        m_modelo->setTexto(fila - 1, c, value.toString());
    }
}

// The reading side of ValorSAuxiliar, with the same row numbering. It returns the stored text,
// markers included, without the conversion textoVisible makes for the screen.
QVariant FlexGridReport::ValorAuxiliar(int fila, const QVariant &Columna) const
{
    const int c = columnaGrilla(Columna);
    if (c < 0 || c >= m_modelo->columnCount()) {
        return {};
    }
    if (fila == 0) {
        return m_modelo->encabezados().value(c);
    }
    return m_modelo->texto(fila - 1, c);
}

// The width asked for in twips, which may be less than the one drawn, or -1 when there is no such
// column.
int FlexGridReport::ColWidth(const QVariant &Columna) const
{
    const int c = columnaGrilla(Columna);
    return c >= 0 && c < m_anchos.size() ? m_anchos.at(c) : -1;
}

void FlexGridReport::ColWidth(const QVariant &Columna, int ancho)
{
    const int c = columnaGrilla(Columna);
    // A title that leads to column 0 is refused, as it would change the link column; a number may
    // name that column.
    if (c < 0 || c >= m_anchos.size() || (c == 0 && !esNumeroVariant(Columna))) {
        return;
    }
    m_anchos[c] = std::abs(ancho);
    aplicarAncho(c);
    // Changing one column alters the room left for the others, so the whole row of widths is
    // fitted again.
    ajustarAlVisor();
}

void FlexGridReport::aplicarAncho(int columna)
{
    if (columna < 0 || columna >= m_anchos.size()) {
        return;
    }
    m_ajustandoAnchos = true;
    // Whatever m_anchos holds for the link column, it counts as 0 here and so stays hidden.
    const int twips = columna == 0 ? 0 : m_anchos.at(columna);
    // A column asked narrower than a pixel (1 twip) holds what the screen reads but never shows.
    m_tabla->setColumnHidden(columna, modTabla::aPixeles(twips) == 0);
    // A text is never shown cut ("ADMINIS…", "12:16…"): a column given less room than its
    // widest text is drawn as wide as that text. The width asked for stays the column's width
    // (ColWidth, the exports).
    if (twips > 0) {
        m_tabla->setColumnWidth(columna, std::max(modTabla::aPixeles(twips), anchoTextos(columna)));
    }
    m_ajustandoAnchos = false;
}

void FlexGridReport::ajustarAlVisor()
{
    // The widths asked were laid out for a grid of some size, and the texts widen them: on a
    // narrower grid the last columns would lie past its edge, out of the operator's sight, and
    // on a wider one a list would leave a strip empty. A list's rest column takes what the others
    // leave; any other grid, or a list whose rest column is down to its texts, narrows the
    // columns that have room beyond their texts, so no text is cut. A list whose texts alone need
    // more than the grid shows (a month of days) keeps the widths asked and scrolls.
    const QSize visor = m_tabla->maximumViewportSize();
    // maximumViewportSize is the room there would be without scroll bars, so the result doesn't
    // depend on whether a bar happens to show now. The vertical bar's width is then taken off if
    // the rows are taller than that room and the bar is allowed.
    int disponible = visor.width();
    if (m_tabla->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
        m_tabla->verticalHeader()->length() > visor.height()) {
        disponible -= m_tabla->verticalScrollBar()->sizeHint().width();
    }
    // A grid that has not been given a size yet has nothing to share out; the widths from
    // aplicarAncho stay until a later call.
    if (disponible <= 0) {
        return;
    }
    QList<int> pedidos(m_anchos.size(), 0);
    QList<int> necesarios(m_anchos.size(), 0);
    // The link column is skipped and keeps 0 in both lists, which repartirAnchos reads as hidden.
    // Hidden columns keep 0 too, and their texts aren't measured.
    for (int c = 1; c < m_anchos.size() && c < m_modelo->columnCount(); ++c) {
        pedidos[c] = modTabla::aPixeles(m_anchos.at(c));
        if (pedidos.at(c) > 0) {
            necesarios[c] = anchoTextos(c);
        }
    }
    const QList<int> anchos =
        FlexGridReportComun::repartirAnchos(pedidos, necesarios, m_columnaResto, disponible);
    m_ajustandoAnchos = true;
    for (int c = 1; c < anchos.size(); ++c) {
        // Columns already at their width are left alone, which spares the view a resize and a new
        // layout.
        if (pedidos.at(c) > 0 && m_tabla->columnWidth(c) != anchos.at(c)) {
            m_tabla->setColumnWidth(c, anchos.at(c));
        }
    }
    m_ajustandoAnchos = false;
}

int FlexGridReport::anchoTextos(int columna) const
{
    // The header in the header's font; the cells in the grid's font made bold, as a title row
    // shows them.
    const QFont encabezado = m_tabla->horizontalHeader()->font();
    QFont celdas = m_tabla->font();
    celdas.setBold(true);
    // The measured widths hold for one pair of fonts. Comparing them here catches a change of font
    // from anywhere, such as FormatearGrilla making the header bold, without each of those places
    // having to clear the list.
    if (encabezado != m_fuenteMedidaEncabezado || celdas != m_fuenteMedidaCeldas) {
        m_anchosTextos.clear();
        m_fuenteMedidaEncabezado = encabezado;
        m_fuenteMedidaCeldas = celdas;
    }
    // An emptied list, or one from another number of columns, starts over with -1 in each place,
    // the sign for not measured yet.
    if (m_anchosTextos.size() != m_modelo->columnCount()) {
        m_anchosTextos = QList<int>(m_modelo->columnCount(), -1);
    }
    // Measured on first need and then reused until olvidarAnchosTextos or a change of font drops
    // it. columna must be a column of the model, because the list is indexed without a check.
    int &ancho = m_anchosTextos[columna];
    if (ancho < 0) {
        ancho = medirTextos(columna, encabezado, celdas);
    }
    return ancho;
}

int FlexGridReport::medirTextos(int columna, const QFont &encabezado, const QFont &celdas) const
{
    // As far as the first rows of a long list, as Qt's own column fitting does.
    constexpr int kFilasMedidas = 1000;
    constexpr int kRelleno = 14; // the cell's margins and grid line
    AnchoDeLinea gruesa(celdas);
    // The title sets the starting width, so a column without rows is still wide enough for its
    // title on one line.
    int ancho = QFontMetrics(encabezado).horizontalAdvance(m_modelo->encabezados().value(columna)) +
                kRelleno;
    const int filas = std::min(m_modelo->rowCount(), kFilasMedidas);
    for (int f = 0; f < filas; ++f) {
        const QString texto = m_modelo->texto(f, columna);
        // A marker is a button of its row: a finger's width at least.
        if (ModeloGrillaReporte::esMarcador(texto)) {
            ancho = std::max(ancho, EstiloTactil::kMinimo);
            continue;
        }
        // A cell may hold several lines, drawn one under the other, so the widest one counts and
        // not their sum.
        for (const QStringView linea : QStringView(texto).split(QLatin1Char('\n'))) {
            ancho = std::max(ancho, gruesa(linea) + kRelleno);
        }
    }
    return ancho;
}

// Marks the columns from desde to hasta as not measured, so a change in columns 2 to 3 leaves the
// others' widths in place. The range is cut to the list, and an empty list needs nothing, as
// anchoTextos measures it anew anyway.
void FlexGridReport::olvidarAnchosTextos(int desde, int hasta)
{
    for (int c = std::max(0, desde); c <= hasta && c < m_anchosTextos.size(); ++c) {
        m_anchosTextos[c] = -1;
    }
}

// First hides or shows each column and gives it the width asked, then fits them together to the
// view. The order matters: ajustarAlVisor leaves columns of width 0 untouched and doesn't change
// which ones are hidden.
void FlexGridReport::aplicarAnchos()
{
    for (int c = 0; c < m_anchos.size(); ++c) {
        aplicarAncho(c);
    }
    ajustarAlVisor();
    // Rows whose markers edit or delete them are a finger high.
    if (tieneMarcadores(*m_modelo)) {
        RowHeightMin(modTabla::aTwips(EstiloTactil::kMinimo));
        QHeaderView *filas = m_tabla->verticalHeader();
        for (int f = 0; f < m_proxy->rowCount(); ++f) {
            // Rows already higher than a finger, for instance with wrapped text, keep their
            // height.
            if (filas->sectionSize(f) < EstiloTactil::kMinimo) {
                filas->resizeSection(f, EstiloTactil::kMinimo);
            }
        }
    }
}

// Hides the column by giving it width 0; the column and its data stay, so the numbers of those
// after it don't move. A number here is the grid column itself, link column counted as 0: 3 means
// grid column 3, the one ColWidth calls 2.
void FlexGridReport::EliminaColumna(const QVariant &Columna)
{
    const int c = esNumeroVariant(Columna) ? columnaGrilla(Columna) - 1
                                           : columnaPorNombre(Columna.toString());
    if (c < 0 || c >= m_anchos.size()) {
        return;
    }
    m_anchos[c] = 0;
    aplicarAncho(c);
    ajustarAlVisor();
}

// ---------------------------------------------------------------- loading

void FlexGridReport::Limpiar()
{
    // The rest column belongs to one load; a load that names none must not inherit it.
    m_columnaResto = -1;
    m_modelo->limpiar();
    m_txtPivote->hide();
}

bool FlexGridReport::CargarTabla(Recordset &rs)
{
    return cargarTabla(rs, false);
}

// Replaces the grid's content with what rs has from its present position on. The result is false
// just when another load is under way; a closed or empty recordset leaves an empty grid and gives
// true.
bool FlexGridReport::cargarTabla(Recordset &rs, bool conTitulos, int columnaResto)
{
    if (m_cargando) {
        return false;
    }
    m_cargando = true;
    // Drawing is put back as it was found: a host that switched it off around several steps
    // (CargarListado paints its rows after this) keeps it off until its own last step.
    const bool dibujaba = m_tabla->updatesEnabled();
    Redraw(false);
    Limpiar();
    // After Limpiar, which resets it to -1, and before LlenarTabla, whose fitting of the widths
    // already uses it.
    m_columnaResto = columnaResto;
    // With conTitulos an open recordset without rows goes through too, so the operator sees the
    // titles of an empty list.
    if (rs.isOpen() && (conTitulos || !rs.eof())) {
        LlenarTabla(rs, true);
    }
    Redraw(dibujaba);
    m_cargando = false;
    return true;
}

// Runs the query into m_rstSet and loads what it gives. A failed query is logged and returns false
// with the grid emptied, so old rows aren't taken for the answer; a query without rows returns
// true and also leaves the grid empty.
bool FlexGridReport::CargarTablaSql(const QString &consulta, const Parametros &parametros)
{
    if (m_cargando) {
        return false;
    }
    m_cargando = true;
    const bool dibujaba = m_tabla->updatesEnabled();
    Redraw(false);
    ConexionBD().QueryProgres(consulta, m_rstSet, parametros);
    Limpiar();
    const bool ok = m_rstSet.ok();
    if (!ok) {
        qCWarning(lcGrilla).noquote() << "la consulta de la grilla falló:" << m_rstSet.errorText();
    } else if (!m_rstSet.eof()) {
        LlenarTabla(m_rstSet, true);
    }
    Redraw(dibujaba);
    m_cargando = false;
    return ok;
}

bool FlexGridReport::CargarTablaAuxiliar(Recordset &rs)
{
    if (m_cargando) {
        return false;
    }
    m_cargando = true;
    Limpiar();
    if (rs.isOpen() && !rs.eof()) {
        // The rows go in with mostrada false, the one difference from a normal load besides the
        // drawing, which isn't switched off here.
        LlenarTabla(rs, false);
    }
    m_cargando = false;
    return true;
}

// Copies the rest of the recordset into the model as text and closes it, so the caller can't read
// rs afterwards. Both the model's rows and the list of titles get one column more than the
// recordset has fields, for the link column at 0.
void FlexGridReport::LlenarTabla(Recordset &rs, bool mostradas)
{
    const int campos = rs.FieldCount();
    QStringList encabezados;
    encabezados.reserve(campos + 1);
    encabezados << QString();
    for (int j = 0; j < campos; ++j) {
        encabezados << rs.FieldName(j);
    }

    // The rows still to read: 250 records with the position at 50 leave 200. A negative position
    // counts as the start.
    const int total = rs.RecordCount() - std::max(0, rs.position());
    // At least 1, because a QProgressBar with minimum and maximum both 0 shows an endless busy
    // bar.
    m_barra->setMaximum(std::max(1, total));
    m_barra->setMinimum(0);
    m_barra->setValue(0);
    m_barra->show();

    QList<ModeloGrillaReporte::Fila> filas;
    filas.reserve(total);
    // No window events are handled while the rows come in: a click cannot reach a half-filled
    // grid. The bar repaints itself as its value changes.
    int n = 1;
    for (; !rs.eof(); rs.MoveNext()) {
        ModeloGrillaReporte::Fila fila;
        fila.mostrada = mostradas;
        fila.celdas.resize(campos + 1);
        // The row's number in load order, from 1; it stays with the row when the grid is sorted.
        fila.celdas[0].texto = QString::number(n);
        for (int j = 0; j < campos; ++j) {
            const QVariant v = rs.Fields(j);
            if (v.isValid() && !v.isNull()) {
                fila.celdas[j + 1].texto = TextoNumerico::textoDeValor(v);
            }
        }
        filas.append(std::move(fila));
        ++n;
        // Moving the bar repaints it, so it moves once in a hundred rows; n runs one ahead of the
        // rows read, hence the limit at the maximum.
        if (n % 100 == 0) {
            m_barra->setValue(std::min(n, m_barra->maximum()));
        }
    }
    m_barra->hide();
    rs.Close();

    // Titles and rows change in one step, so the view isn't told of a thousand separate rows. Both
    // lists are moved from and must not be used below.
    m_modelo->reemplazar(std::move(encabezados), std::move(filas));
    while (m_anchos.size() < campos + 1) {
        m_anchos.append(kAnchoInicial);
    }
    m_anchos.resize(campos + 1);
    // FormatearGrilla returns at once when no data row is on show, so for a list with titles alone
    // this call is the one that sizes the columns.
    aplicarAnchos();
    FormatearGrilla(true);
}

void FlexGridReport::AddItem(const QString &fila)
{
    const bool dibujaba = m_tabla->updatesEnabled();
    Redraw(false);
    m_modelo->agregarFila(fila.split(u'\t'));
    // The new row can change the model's number of columns; m_anchos follows, since it holds one
    // width for each of them.
    m_anchos.resize(m_modelo->columnCount());
    m_anchos[0] = 0;
    aplicarAncho(0);
    Redraw(dibujaba);
}

void FlexGridReport::FormatoTabla()
{
    FormatearGrilla(true);
    FormatearGrilla(false);
}

void FlexGridReport::FormatearGrilla(bool visible)
{
    // The rows behind the grid have no appearance of their own; only the visible grid is formatted,
    // and not while it shows no data row.
    if (!visible || rows() <= 1) {
        return;
    }
    QHeaderView *encabezado = m_tabla->horizontalHeader();
    // The operator may widen a column with the mouse or a finger.
    encabezado->setSectionResizeMode(QHeaderView::Interactive);
    m_tabla->setStyleSheet(QStringLiteral(
        "QTableView { gridline-color: rgb(190, 190, 190); selection-background-color: #3875d7; }"
        "QHeaderView::section { background-color: white; border: none;"
        " border-right: 1px solid rgb(190, 190, 190); border-bottom: 1px solid rgb(190, 190, 190);"
        " padding: 2px 4px; }"));
    encabezado->setFixedHeight(modTabla::aPixeles(800));
    m_tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabla->setWordWrap(true);
    QFont negrita = m_fuente;
    negrita.setBold(true);
    encabezado->setFont(negrita);
    // Long titles wrap on the header's two lines instead of being cut.
    encabezado->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));

    m_anchos.resize(m_modelo->columnCount());
    m_anchos[0] = 0;
    const int columnas = m_modelo->columnCount();
    QList<bool> libre(columnas, true);
    int fijo = 100;
    // Columns whose title is in m_colsWidth get that width and leave the sharing below. The title
    // must match exactly; one that isn't in this grid has no effect.
    if (!m_colsWidth.isEmpty()) {
        for (int u = 1; u < columnas; ++u) {
            const QString h = m_modelo->encabezados().at(u);
            if (m_colsWidth.contains(h)) {
                m_anchos[u] = m_colsWidth.value(h);
                fijo += m_anchos.at(u);
                libre[u] = false;
            }
        }
    }
    // Counted from 1, as the link column takes no part in the sharing.
    const int libres = int(std::count(libre.begin() + 1, libre.end(), true));
    if (libres > 0) {
        // The free columns share equally what the given widths leave, in twips. With Width() 6180,
        // FontSize() 8, one given width of 1500 and three free columns, fijo is 1600 and each gets
        // (6180 - 320 - 1600) / 3 = 1420. When the given widths exceed the room, abs still yields
        // a positive width, which the fitting then adjusts.
        const double resto = std::abs(Width() - FontSize() * 40 - fijo) / double(libres);
        for (int u = 1; u < columnas; ++u) {
            if (libre.at(u)) {
                m_anchos[u] = int(TextoNumerico::redondearPar(resto));
            }
        }
    }
    // The widths worked out above replace those the operator had dragged, so a reload goes back to
    // the standard layout. The header's bold font is already set, and the titles are measured with
    // it.
    aplicarAnchos();
    m_fuente.setFamily(QStringLiteral("Arial"));
    m_tabla->setFont(m_fuente);
}

// ---------------------------------------------------------------- clipboard and exports

void FlexGridReport::CopiarPortapapeles()
{
    // One row is the header alone.
    if (rows() <= 1) {
        ModuleMsg::MensajeError(QStringLiteral(" No hay datos en el FlexGrid para copiar"));
        return;
    }
    // Taken from the visible grid, so the copy has the rows the filter lets through, in the order
    // on the screen.
    Utilidades::EntregarAlPortapapeles(ExportacionGrilla::textoPortapapeles(*m_visible));
}

QString FlexGridReport::marcaHora() const
{
    return platform::Clock::now().toString(QStringLiteral("HHmmss"));
}

QString FlexGridReport::ConvertirHtml() const
{
    return ExportacionGrilla::tablaHtml(*m_visible, NombreArchivo);
}

// html is both input and output: the table goes in and the whole page comes out.
QString FlexGridReport::WriteHtml(QString &html, const QString &title, const QString &extension)
{
    return ExportacionGrilla::escribirHtml(html, title, extension);
}

void FlexGridReport::abrir(const QString &ruta)
{
    if (!Utilidades::AbrirArchivo(ruta)) {
        ModuleMsg::MensajeError(QStringLiteral("No se pudo abrir el archivo ") + ruta);
    }
}

void FlexGridReport::ExportarExcel()
{
    // The title is the one the screen gives now, or a new one: never an earlier export's.
    emit BeforeExport(NombreArchivo);
    QString titulo = NombreArchivo.isEmpty() ? QStringLiteral("Reporte ZafiroPOS ") + marcaHora()
                                             : NombreArchivo;
    const QString carpeta = ExportacionGrilla::carpetaLibros();
    QString error;
    // Holds the name by creating an empty file, which is why a failed export has to remove it.
    QString ruta = Utilidades::ArchivoEnCarpeta(carpeta, titulo, QStringLiteral("xlsx"), &error);
    if (ruta.isEmpty()) {
        ModuleMsg::MensajeError(error);
        return;
    }
    m_barra->setValue(0);
    m_barra->show();
    bool ok = false;
    {
        // The inner block ends the life of avance before the bar is reset and hidden, so nothing
        // it does on the bar can come after that.
        BarraAvance avance(m_barra);
        // The workbook is written through ColumnasVisibles here, whereas ExportarExcel2 hands over
        // m_visible with the link column and those of width 0.
        const ColumnasVisibles visibles(*m_visible);
        ok = modExcel::ExportarTablaExcel(ruta, visibles, titulo, &avance);
    }
    m_barra->setValue(0);
    m_barra->hide();
    if (!ok) {
        QFile::remove(ruta); // the empty file that held the name
        return;
    }
    // The folder is opened if the operator agrees, and the message comes up just when that opening
    // fails: a "no" ends the condition before AbrirArchivo is reached.
    if (ModuleMsg::Pregunta(QStringLiteral("El libro quedó guardado en\n%1\n¿Desea abrir la "
                                           "carpeta?")
                                .arg(QDir::toNativeSeparators(ruta)),
                            QStringLiteral("Enviar a Excel")) &&
        !Utilidades::AbrirArchivo(carpeta)) {
        ModuleMsg::MensajeError(QStringLiteral("No se pudo abrir la carpeta %1: búsquela con el "
                                               "explorador de archivos.")
                                    .arg(QDir::toNativeSeparators(carpeta)));
    }
}

void FlexGridReport::ExportarWeb()
{
    // A title made up for this page stays this page's.
    const QString titulo = NombreArchivo.isEmpty()
                               ? QStringLiteral("Reporte ZafiroPOS ") + marcaHora()
                               : NombreArchivo;
    QString html = ExportacionGrilla::tablaHtml(*m_visible, titulo);
    const QString ruta = WriteHtml(html, titulo, QStringLiteral("html"));
    // An empty path means escribirHtml has already told the operator, so nothing more is said
    // here.
    if (!ruta.isEmpty()) {
        abrir(ruta);
    }
}

// Writes the workbook to ruta and opens it. ruta may come in empty, and then it goes out holding
// the path of the report file made for it.
bool FlexGridReport::ExportarExcel2(QString &ruta)
{
    emit BeforeExport(NombreArchivo);
    const QString nombre = QStringLiteral("Reporte ZafiroPOS ") + marcaHora();
    if (NombreArchivo.isEmpty()) {
        NombreArchivo = nombre;
    }
    // Without a path the workbook is a report file of its own, which no other report takes.
    const bool reservado = ruta.isEmpty();
    // reservado was settled while ruta still had the caller's value. On failure it decides what to
    // delete: the file reserved here goes, but a path the caller gave is left alone.
    if (reservado) {
        QString error;
        ruta = Utilidades::ArchivoInforme(QStringLiteral("Reporte ZafiroPOS"),
                                          QStringLiteral("xlsx"), &error);
        if (ruta.isEmpty()) {
            ModuleMsg::MensajeError(error);
            return false;
        }
    }
    m_barra->setValue(0);
    m_barra->show();
    BarraAvance avance(m_barra);
    const bool ok = modExcel::ExportarTablaExcel(ruta, *m_visible, NombreArchivo, &avance);
    if (ok) {
        ModuleMsg::MensajeInformacion(QStringLiteral("Datos totalmente exportados"),
                                      QStringLiteral("Proceso completo"));
        abrir(ruta);
    } else if (reservado) {
        QFile::remove(ruta); // the empty file that held the name
    }
    // Reached on success and on failure alike, so the bar doesn't stay on the screen after a
    // failed export.
    m_barra->setValue(0);
    m_barra->hide();
    return ok;
}
