/*
 * Edits the recipe of a product: which supplies it takes, how much of each and what they cost.
 * Choosing a product loads it into m_producto and fills the grid through CargarReceta, which
 * leaves a blank row at the end for the next supply. Cells are edited by two floating widgets, one
 * for the supply and one for the quantity, tied to a row by m_filaEditor; an accepted quantity
 * recalculates the row and the totals. Grabar turns the rows into recipe lines and stores them
 * with the totals shown, and Reiniciar returns the window to its state without a product. Rows are
 * counted with the heading as row 0, one more than Qt's own index.
 */
#include "frmRz.h"

#include "LeyendaColor.h"

#include "recipes/DAO_Rzs.h"
#include "recipes/RecetaProducto.h"

#include "catalogue/ListaPreciosExcel.h"

#include "stock/DAO_Inventar.h"

#include "controls/BarraAvance.h"
#include "controls/BtnGeneral.h"
#include "controls/ImagenesPrograma.h"
#include "controls/Negrita.h"
#include "controls/TextSearch.h"
#include "controls/TextValidador.h"
#include "controls/modTabla.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/Utilidades.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// These titles are also the keys by which columna finds a column, so headings and lookups must go
// on sharing the same constants.
const QString kCodigo = QStringLiteral("Codigo");
const QString kInsumo = QStringLiteral("Insumo");
const QString kCantidad = QStringLiteral("Cantidad");
const QString kMedida = QStringLiteral("Medida");
const QString kCosto = QStringLiteral("Costo Calculado");
const QString kEstimado = QStringLiteral("Costo Estimado");
const QString kEliminar = QStringLiteral("Eliminar");
// Shared by the legend and the supply search, so the colour explained is the colour shown.
const QColor kMateriaPrima(255, 128, 128);
constexpr int kAltoFila = 48; // pixels: a row is touched with a finger

using LeyendaColor::muestra;

// Text that does not read as a number, such as an empty cell, counts as 0, so a sum can run over
// incomplete rows.
double numeroDe(const QString &texto)
{
    return TextoNumerico::aNumero(texto).value_or(0);
}

} // namespace

// Holds the file picker and the file opener as replaceable functions. It returns a reference to
// one shared object, so a change made through it applies to later exports of every window.
frmRz::Enlaces &frmRz::Enlaces::actuales()
{
    static Enlaces enlaces = [] {
        Enlaces e;
        e.elegirArchivo = [](QWidget *padre) {
            QString ruta =
                QFileDialog::getSaveFileName(padre, QStringLiteral("Exportar Todas"), QString(),
                                             QStringLiteral("Archivos xlsx (*.xlsx)"));
            // Adds the extension only when it is absent, whatever its case: "recetas" becomes
            // "recetas.xlsx" and "recetas.XLSX" stays. An empty path means the dialog was
            // cancelled and must stay empty, as Exportar tests for it.
            if (!ruta.isEmpty() && !ruta.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) {
                ruta += QStringLiteral(".xlsx");
            }
            return ruta;
        };
        e.abrirArchivo = [](const QString &ruta) { Utilidades::AbrirArchivo(ruta); };
        return e;
    }();
    return enlaces;
}

frmRz::frmRz(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("frmRz"));
    setWindowTitle(QStringLiteral("Registro de Recetas"));

    const auto etiqueta = [this](const QString &nombre, const QString &texto) {
        auto *l = Negrita::etiqueta(texto, this, 11);
        l->setObjectName(nombre);
        return l;
    };

    txtNombreProducto = new TextSearch(this);
    txtNombreProducto->setObjectName(QStringLiteral("txtNombreProducto"));
    txtNombreProducto->Caption(QStringLiteral("Nombre Producto"));
    txtNombreProducto->setMinimumSize(modTabla::aPixeles(4000), 48);
    Lbl1 = etiqueta(QStringLiteral("Lbl1"), QStringLiteral(" Registre el Nombre del Producto"));
    LabelMedida = etiqueta(QStringLiteral("LabelMedida"), QStringLiteral("Medida del Producto"));

    TablaReceta = new QTableWidget(this);
    TablaReceta->setObjectName(QStringLiteral("TablaReceta"));
    // The table's own editing is off; changes come in through the floating editors.
    TablaReceta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TablaReceta->setSelectionMode(QAbstractItemView::SingleSelection);
    TablaReceta->verticalHeader()->hide();
    // Lets eventFilter see the Enter key before the table does.
    TablaReceta->installEventFilter(this);

    // The two editors float over the grid's cells.
    txtNombreInsumo = new TextSearch(this);
    txtNombreInsumo->setObjectName(QStringLiteral("txtNombreInsumo"));
    txtNombreInsumo->Caption(QStringLiteral("Nombre Insumo"));
    txtNombreInsumo->hide();
    txtPivote = new TextValidador(this);
    txtPivote->setObjectName(QStringLiteral("txtPivote"));
    txtPivote->Caption(QStringLiteral("Cantidad"));
    txtPivote->tipo(3);
    txtPivote->hide();

    pgrExportacionExcel = new QProgressBar(this);
    pgrExportacionExcel->setObjectName(QStringLiteral("pgrExportacionExcel"));
    pgrExportacionExcel->hide();

    BtnExportar = new BtnGeneral(BtnGeneral::Excel, QStringLiteral("Exportar Todas"), this);
    BtnExportar->setObjectName(QStringLiteral("BtnExportar"));
    BtnReiniciar = new BtnGeneral(BtnGeneral::Refrescar, QStringLiteral("Reiniciar"), this);
    BtnReiniciar->setObjectName(QStringLiteral("BtnReiniciar"));
    bntGrabar = new BtnGeneral(BtnGeneral::Guardar, QString(), this);
    bntGrabar->setObjectName(QStringLiteral("bntGrabar"));
    btnCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    btnCerrar->setObjectName(QStringLiteral("btnCerrar"));

    lblTotalReceta = etiqueta(QStringLiteral("lblTotalReceta"), QString());
    lblTotalCostoEstimado = etiqueta(QStringLiteral("lblTotalCostoEstimado"), QString());

    auto *cabeza = new QGridLayout;
    // Spans two rows, so the product's name and its unit stand one above the other beside the
    // search box.
    cabeza->addWidget(txtNombreProducto, 0, 0, 2, 1, Qt::AlignTop);
    cabeza->addWidget(Lbl1, 0, 1);
    cabeza->addWidget(LabelMedida, 1, 1);
    cabeza->setColumnStretch(1, 1);

    auto *totales = new QGridLayout;
    totales->addWidget(
        etiqueta(QStringLiteral("lblCostoCalculado"), QStringLiteral("Costo Calculado")), 0, 0);
    totales->addWidget(lblTotalReceta, 0, 1);
    totales->addWidget(
        etiqueta(QStringLiteral("lblCostoEstimado"), QStringLiteral("Costo Estimado")), 1, 0);
    totales->addWidget(lblTotalCostoEstimado, 1, 1);

    auto *leyenda = new QVBoxLayout;
    leyenda->addWidget(muestra(kMateriaPrima, QStringLiteral("Materia Prima"), this));
    leyenda->addWidget(muestra(Qt::white, QStringLiteral("Producto en Proceso o Terminado"), this));

    auto *pie = new QHBoxLayout;
    pie->addLayout(leyenda);
    pie->addSpacing(24);
    pie->addLayout(totales);
    pie->addStretch(1);
    pie->addWidget(BtnExportar);
    pie->addWidget(BtnReiniciar);
    pie->addWidget(bntGrabar);
    pie->addWidget(btnCerrar);

    auto *todo = new QVBoxLayout(this);
    todo->addLayout(cabeza);
    todo->addWidget(TablaReceta, 1);
    todo->addWidget(pgrExportacionExcel);
    todo->addLayout(pie);
    resize(1000, 700);

    connect(txtNombreProducto, &TextSearch::SelectOption, this,
            [this](QStringList &fila) { txtNombreProducto_SelectOption(fila); });
    connect(txtNombreInsumo, &TextSearch::SelectOption, this,
            [this](QStringList &fila) { txtNombreInsumo_SelectOption(fila); });
    connect(txtPivote, &TextValidador::KeyPress, this, &frmRz::txtPivote_KeyPress);
    connect(TablaReceta, &QTableWidget::cellClicked, this, &frmRz::TablaReceta_Click);
    // The quantity editor does not move with the cell beneath it, so scrolling hides it. The
    // current row is kept, or row 0 is taken when there is none (currentRow gives -1), and the
    // column goes back to the first.
    connect(TablaReceta->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        txtPivote->hide();
        if (TablaReceta->rowCount() > 0) {
            TablaReceta->setCurrentCell(std::max(0, TablaReceta->currentRow()), 0);
        }
    });
    connect(BtnReiniciar, &BtnGeneral::Click, this, &frmRz::Reiniciar);
    connect(bntGrabar, &BtnGeneral::Click, this, &frmRz::Grabar);
    connect(btnCerrar, &BtnGeneral::Click, this, &QWidget::close);
    connect(BtnExportar, &BtnGeneral::Click, this, &frmRz::Exportar);

    // Gives the window its starting state; it touches nearly all the widgets, so it has to come
    // after they are created. The line below then replaces the prompt it writes.
    Reiniciar();
    Lbl1->setText(QStringLiteral(" Registre el Nombre del Producto"));
}

void frmRz::construirBusquedas()
{
    setWindowIcon(QApplication::windowIcon());
    Recordset productos = DAO_Inventar().getNombresProductoProceso();
    txtNombreProducto->CargarRecordSet(productos);
    // Column 0 is the code and column 1 the name: the search filters by name, and the selection
    // handlers read both by these positions.
    txtNombreProducto->ColumnaFiltro(1);
    txtNombreProducto->NumeroResultados(5);
    txtNombreProducto->ColWidth(0, 800);
    txtNombreProducto->ColWidth(1, 3000);

    // Base supplies and at most 8 products; only the code and the name show.
    txtNombreInsumo->CargarConsulta(DAO_Inventar().getNombresInsumosSql(0, true));
    txtNombreInsumo->ColumnaFiltro(1);
    txtNombreInsumo->NumeroResultados(5);
    // Zero width hides the columns without removing them; the highlight below still reads column
    // 4.
    for (int c = 2; c <= 5; ++c) {
        txtNombreInsumo->ColWidth(c, 0);
    }
    txtNombreInsumo->ResaltarIgualQue(4, QStringLiteral("Materia Prima"), kMateriaPrima);
}

void frmRz::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The searches are loaded once, at the first show; reopening the window keeps their lists.
    if (!m_cargado) {
        m_cargado = true;
        construirBusquedas();
    }
    TablaReceta->verticalHeader()->setMinimumSectionSize(
        std::max(kAltoFila, txtNombreInsumo->sizeHint().height()));
    txtNombreProducto->setFocus();
}

void frmRz::closeEvent(QCloseEvent *event)
{
    // Empties the window on closing, so that showing it again does not bring back an unsaved
    // recipe.
    Reiniciar();
    QWidget::closeEvent(event);
}

bool frmRz::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TablaReceta && event->type() == QEvent::KeyPress) {
        const auto *e = static_cast<QKeyEvent *>(event);
        // Enter on a data row opens the supply editor, whichever column is current. Returning true
        // keeps the key from the table.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && filaActual() > 0) {
            abrirEditorInsumo(filaActual());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Cells
// ---------------------------------------------------------------------------------------

int frmRz::columna(const QString &nombre) const
{
    // The lookup is given a copy, so the constant name passed in cannot be changed by it.
    QString n = nombre;
    return modTabla::ColumnaPorNombre(n, TablaReceta);
}

QString frmRz::celda(int fila, const QString &nombreColumna) const
{
    // A title that is not in the grid gives a negative column, read here as empty text and ignored
    // by ponerCelda.
    const int c = columna(nombreColumna);
    return c < 0 ? QString() : modTabla::Texto(TablaReceta, fila, c);
}

void frmRz::ponerCelda(int fila, const QString &nombreColumna, const QString &texto)
{
    if (const int c = columna(nombreColumna); c >= 0) {
        modTabla::PonerTexto(TablaReceta, fila, c, texto);
    }
}

int frmRz::filaActual() const
{
    return modTabla::FilaActual(TablaReceta);
}

// ---- Product and recipe
// --------------------------------------------------------------------------

void frmRz::txtNombreProducto_SelectOption(const QStringList &fila)
{
    txtNombreProducto->Text(fila.value(1));
    // The product is reloaded by its code, and its record, not the text of the search box, is what
    // the recipe is loaded and saved under. An empty Codigo afterwards means no such product was
    // found.
    m_producto = DAO_Inventar().cargarInsumo(fila.value(0), false);
    LabelMedida->setText(m_producto.Codigo.isEmpty()
                             ? QStringLiteral("Medida: 1 UNIDAD")
                             : QStringLiteral("Medida: 1 ") + m_producto.Medida);
    // The grid is filled while still hidden by Reiniciar, then shown.
    CargarReceta();
    TablaReceta->show();
    bntGrabar->show();
}

// Appends a row with the given texts and a delete icon. The headings must be set beforehand, since
// the icon's column is found by title; an empty list gives the blank row.
void frmRz::agregarFila(const QStringList &celdas)
{
    const int r = TablaReceta->rowCount();
    TablaReceta->insertRow(r);
    // Stops at the shorter of the two lengths; the six texts of a recipe line leave the seventh
    // column free for the icon.
    for (int c = 0; c < celdas.size() && c < TablaReceta->columnCount(); ++c) {
        TablaReceta->setItem(r, c, new QTableWidgetItem(celdas.at(c)));
    }
    auto *borrar = new QTableWidgetItem;
    borrar->setIcon(QIcon(ImagenesPrograma::eliminar(24)));
    borrar->setTextAlignment(Qt::AlignCenter);
    TablaReceta->setItem(r, columna(kEliminar), borrar);
    TablaReceta->setRowHeight(r, kAltoFila);
}

void frmRz::CargarReceta()
{
    txtPivote->hide();
    txtNombreInsumo->hide();
    // clear also removes the headings, so they are set again below, before the first row is added.
    TablaReceta->clear();
    TablaReceta->setRowCount(0);
    const QStringList titulos{kCodigo, kInsumo, kCantidad, kMedida, kCosto, kEstimado, kEliminar};
    TablaReceta->setColumnCount(int(titulos.size()));
    TablaReceta->setHorizontalHeaderLabels(titulos);
    Lbl1->setText(txtNombreProducto->Text());

    const QList<LineaReceta> receta = DAO_Rzs().getRecetaFija(m_producto.Codigo, false);
    // A first line without a supply name is treated as no recipe, and only the blank row appears.
    if (!receta.isEmpty() && !receta.first().Insumo.isEmpty()) {
        for (const LineaReceta &l : receta) {
            agregarFila({QString::number(l.IdInsumo), l.Insumo,
                         TextoNumerico::textoPorDefecto(l.Cantidad), l.Medida,
                         Utilidades::FormatoMoneda(l.Costo),
                         Utilidades::FormatoMoneda(l.CostoEstimado)});
        }
        bntGrabar->show();
    }
    // The blank row is where the next supply is entered; CalcularTotales counts on it being the
    // last.
    agregarFila({});
    modTabla::FormatoEncabezadoGrilla(TablaReceta, 8);
    QFont fuente = TablaReceta->font();
    fuente.setPointSize(10);
    TablaReceta->setFont(fuente);
    // Widths in twips as designed, none narrower than its content needs at this font; the
    // supply's name takes what the others leave. Rows are touched with a finger.
    const QList<int> anchos{1000, 0, 900, 2000, 1500, 1600, 1600};
    // Measures the content first, so that each width below is the larger of the two: a design
    // width of 60 pixels against content that needs 75 gives 75. The 0 in the list marks the
    // column that stretches.
    TablaReceta->resizeColumnsToContents();
    for (int c = 0; c < anchos.size(); ++c) {
        if (anchos.at(c) > 0) {
            TablaReceta->setColumnWidth(
                c, std::max(modTabla::aPixeles(anchos.at(c)), TablaReceta->columnWidth(c)));
        }
    }
    TablaReceta->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    TablaReceta->verticalHeader()->setMinimumSectionSize(kAltoFila);
    TablaReceta->verticalHeader()->setDefaultSectionSize(kAltoFila);
    for (int r = 0; r < TablaReceta->rowCount(); ++r) {
        TablaReceta->setRowHeight(r, kAltoFila);
    }
    TablaReceta->setCurrentCell(0, columna(kCodigo));
    TablaReceta->setFocus();
    // Last, because the totals are read back from the cells.
    CalcularTotales();
}

void frmRz::CalcularTotales()
{
    // Every row but the trailing blank one. Shown only: the product's costs are written when the
    // recipe is saved, never by looking at it or typing in it.
    double costo = 0;
    double estimado = 0;
    // Filas counts the heading too: with three supplies and the blank row it is 5, so the loop
    // runs over rows 1 to 3. The sums use the amounts as displayed in the cells.
    for (int f = 1; f <= modTabla::Filas(TablaReceta) - 2; ++f) {
        costo += numeroDe(celda(f, kCosto));
        estimado += numeroDe(celda(f, kEstimado));
    }
    lblTotalReceta->setText(Utilidades::FormatoMoneda(costo));
    lblTotalCostoEstimado->setText(Utilidades::FormatoMoneda(estimado));
}

// ---- Editing
// -------------------------------------------------------------------------------------

void frmRz::TablaReceta_Click(int filaVista, int columnaVista)
{
    const int fila = filaVista + 1;
    // Pending edits are settled first, because they belong to the row in m_filaEditor, which the
    // branches below overwrite. A row this may add goes at the end, so the clicked index stays
    // valid.
    confirmarEditores(columnaVista);
    TablaReceta->setCurrentCell(filaVista, columnaVista);
    if (columnaVista == columna(kInsumo)) {
        abrirEditorInsumo(fila);
        return;
    }
    // A row without a supply takes no quantity and cannot be deleted, which also keeps the blank
    // row in place.
    if (celda(fila, kInsumo).isEmpty()) {
        return;
    }
    if (columnaVista == columna(kCantidad)) {
        // Remembers which row the floating editor stands for, since the editor itself holds only
        // text.
        m_filaEditor = fila;
        txtPivote->Text(celda(fila, kCantidad));
        modTabla::UbicarEditorCelda(TablaReceta, txtPivote, fila, columnaVista);
    } else if (columnaVista == columna(kEliminar)) {
        if (ModuleMsg::Pregunta(QStringLiteral("Esta seguro de Borrar este registro?\n") +
                                    celda(fila, kCodigo) + QStringLiteral("\n\n"),
                                QStringLiteral("Eliminar Registro"))) {
            TablaReceta->removeRow(filaVista);
            // The totals shown are the ones a save stores: they follow the rows.
            CalcularTotales();
            bntGrabar->show();
        }
    }
}

void frmRz::confirmarEditores(int columnaVista)
{
    if (txtNombreInsumo->isVisible() && columnaVista != columna(kInsumo)) {
        // A typed name counts only as one of the listed supplies, taken as if it were chosen:
        // a row never holds a name without that supply's code and unit.
        const QString texto = txtNombreInsumo->Text();
        // Compares the typed name with the results the search currently offers; it must match one
        // exactly, otherwise the row keeps what it had.
        for (int i = 0; i < txtNombreInsumo->NumeroResultados(); ++i) {
            QStringList fila = txtNombreInsumo->valor(i);
            if (fila.value(1) == texto && !texto.isEmpty()) {
                txtNombreInsumo_SelectOption(fila);
                break;
            }
        }
    } else if (txtPivote->isVisible() && columnaVista != columna(kCantidad)) {
        // Text that is not a number, zero and negative amounts are dropped, and the cell keeps its
        // earlier quantity.
        if (const auto n = TextoNumerico::aNumero(txtPivote->Text()); n && *n > 0) {
            aplicarCantidad(txtPivote->Text());
        }
    }
    // Both are hidden even after a supply was accepted, because txtNombreInsumo_SelectOption opens
    // the quantity editor and the click may be meant for another cell.
    txtNombreInsumo->hide();
    txtPivote->hide();
}

void frmRz::abrirEditorInsumo(int fila)
{
    m_filaEditor = fila;
    txtNombreInsumo->Text(celda(fila, kInsumo));
    modTabla::UbicarEditorCelda(TablaReceta, txtNombreInsumo, fila, columna(kInsumo));
}

void frmRz::txtNombreInsumo_SelectOption(const QStringList &fila)
{
    txtNombreInsumo->Text(fila.value(1));
    const FichaInsumo insumo = DAO_Inventar().cargarInsumo(fila.value(0), false);
    // Without a stored supply behind the choice the row is left untouched.
    if (insumo.Codigo.isEmpty()) {
        return;
    }
    const int actual = m_filaEditor;
    // Valid rows run from 1 to Filas - 1; 0 is the heading, and a remembered row may no longer
    // exist after a deletion.
    if (actual < 1 || actual >= modTabla::Filas(TablaReceta)) {
        return;
    }
    // A product cannot be an ingredient of itself; this gets the same message as a supply already
    // listed.
    bool repetido = insumo.Codigo == m_producto.Codigo;
    for (int f = 1; f < modTabla::Filas(TablaReceta) && !repetido; ++f) {
        // The row being edited is skipped, so choosing its own supply again is accepted: with a
        // code in row 4, row 2 is refused it but row 4 is not.
        repetido = f != actual && celda(f, kCodigo) == insumo.Codigo;
    }
    if (repetido) {
        ModuleMsg::MensajeInformacion(QStringLiteral("El insumo ya fue registrado"),
                                      cfg().cfgNombreEstablecimiento);
        return;
    }
    ponerCelda(actual, kInsumo, fila.value(1));
    ponerCelda(actual, kCodigo, insumo.Codigo);
    // A blank unit is replaced by "Unidad", so an accepted supply has a unit in its row.
    ponerCelda(actual, kMedida,
               insumo.Medida.trimmed().isEmpty() ? QStringLiteral("Unidad") : insumo.Medida);
    txtNombreInsumo->hide();
    // Entry goes straight on to the quantity of the same row, starting from the amount already
    // there.
    txtPivote->Text(celda(actual, kCantidad));
    TablaReceta->setCurrentCell(actual - 1, columna(kCantidad));
    modTabla::UbicarEditorCelda(TablaReceta, txtPivote, actual, columna(kCantidad));
    // Saving is withdrawn while the new supply still has the costs of the row's previous content;
    // aplicarCantidad brings the button back once it has recalculated them.
    bntGrabar->hide();
}

void frmRz::txtPivote_KeyPress(int &tecla)
{
    // 13 is the code of the Enter key; other keys pass through unchanged.
    if (tecla != 13) {
        return;
    }
    const auto n = TextoNumerico::aNumero(txtPivote->Text());
    // An amount that is not above zero leaves the editor open for correction.
    if (!n || *n <= 0) {
        return;
    }
    aplicarCantidad(txtPivote->Text());
    // Counted after aplicarCantidad, which may have added a row: on row 3 of a grid with Filas 4,
    // a blank row makes it 5, so row 4 exists and becomes current as view row 3.
    const int siguiente = m_filaEditor + 1;
    if (siguiente < modTabla::Filas(TablaReceta)) {
        TablaReceta->setCurrentCell(siguiente - 1, columna(kCodigo));
    }
    txtPivote->hide();
    // With the focus back on the grid, the next Enter opens the supply editor through eventFilter,
    // so a recipe can be entered from the keyboard.
    TablaReceta->setFocus();
}

// Writes a quantity into the row being edited, prices it and refreshes the totals. The callers
// have already checked that the text is a number above zero.
void frmRz::aplicarCantidad(const QString &texto)
{
    const int actual = m_filaEditor;
    if (actual < 1 || actual >= modTabla::Filas(TablaReceta)) {
        return;
    }
    ponerCelda(actual, kCantidad, texto);
    // Filling the last row creates a new blank one. It must exist before the totals are
    // calculated, since CalcularTotales leaves out the last row and would otherwise omit the one
    // just filled.
    if (actual == modTabla::Filas(TablaReceta) - 1) {
        agregarFila({});
        const int nueva = modTabla::Filas(TablaReceta) - 1;
        ponerCelda(nueva, kCantidad, QStringLiteral("0"));
        ponerCelda(nueva, kEstimado, QStringLiteral("0"));
    }
    // The supply is read again by its code, so the costs come from its current record rather than
    // from the cells.
    const FichaInsumo insumo = DAO_Inventar().cargarInsumo(celda(actual, kCodigo), false);
    const double cantidad = numeroDe(texto);
    // Quantity times unit cost: 2.5 of a supply that costs 1200 gives 3000. The estimated cost is
    // worked out the same way from its own unit figure.
    ponerCelda(actual, kCosto, Utilidades::FormatoMoneda(cantidad * insumo.Costo));
    ponerCelda(actual, kEstimado, Utilidades::FormatoMoneda(cantidad * insumo.CostoEstimado));
    CalcularTotales();
    bntGrabar->show();
}

// ---- Reset, save, export
// -------------------------------------------------------------------------

void frmRz::Reiniciar()
{
    TablaReceta->clear();
    TablaReceta->setRowCount(0);
    Lbl1->setText(QStringLiteral("<==   Registre el Nombre del Producto"));
    txtNombreProducto->Text(QString());
    txtNombreProducto->setFocus();
    txtNombreProducto->setMinimumWidth(modTabla::aPixeles(4000));
    bntGrabar->hide();
    TablaReceta->hide();
    txtNombreInsumo->hide();
    txtPivote->hide();
    LabelMedida->setText(QStringLiteral("Medida del Producto"));
    lblTotalReceta->clear();
    lblTotalCostoEstimado->clear();
    // The empty record is what makes Grabar do nothing until another product is chosen.
    m_producto = FichaInsumo();
}

void frmRz::Grabar()
{
    if (m_producto.Codigo.isEmpty()) {
        return;
    }
    QList<RecetaProducto::Fila> filas;
    // Runs to the last row, so unlike in CalcularTotales the blank one goes along;
    // RecetaProducto::lineas receives the rows as they stand in the grid.
    for (int f = 1; f < modTabla::Filas(TablaReceta); ++f) {
        filas << RecetaProducto::Fila{celda(f, kCodigo), celda(f, kInsumo), celda(f, kCantidad),
                                      celda(f, kMedida)};
    }
    const QList<LineaReceta> lineas =
        RecetaProducto::lineas(m_producto, txtNombreProducto->Text(), filas);
    // A save that did not go through keeps the window as it is, to try again.
    if (RecetaProducto::grabar(m_producto, lineas, numeroDe(lblTotalReceta->text()),
                               numeroDe(lblTotalCostoEstimado->text()))) {
        // Once stored, the window is emptied for the next product instead of being closed.
        Reiniciar();
    }
}

void frmRz::Exportar()
{
    QString ruta = Enlaces::actuales().elegirArchivo(this);
    if (ruta.isEmpty()) {
        return;
    }
    // Wraps the progress bar for the export to report through; the bar itself is visible only
    // while the file is being written.
    BarraAvance barra(pgrExportacionExcel);
    pgrExportacionExcel->show();
    const bool escrito = ListaPreciosExcel::ExportarRecetas(ruta, &barra);
    pgrExportacionExcel->hide();
    // The file is opened only when the export reports that it was written.
    if (escrito) {
        Enlaces::actuales().abrirArchivo(ruta);
    }
}
