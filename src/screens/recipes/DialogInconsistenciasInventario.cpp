/*
 * Shows inventory differences for a day or a month, or a coloured traceability matrix for one
 * category, in the same grid. Opt_Click chooses the view, and LlenarDiferencias and
 * LlenarTrazabilidad rebuild the columns and the side panels' visibility for their own layout.
 * Picking a supply row in the differences loads its kardex, its recipe and the products that use
 * it. The window can also run the recalculation and reload the list, and print the documents of
 * the inventory lists. Nothing is queried until the first show, which picks the latest count date.
 */
#include "DialogInconsistenciasInventario.h"

#include "recipes/DAO_Rzs.h"
#include "recipes/DiferenciasAgrupadas.h"
#include "recipes/MatrizTrazabilidad.h"
#include "recipes/RecalculoDiferencias.h"

#include "stock/DAO_Inventar.h"
#include "stock/DAO_MovInv.h"

#include "printing/imprimir.h"

#include "controls/FlexGridReport.h"
#include "controls/Negrita.h"
#include "controls/modTabla.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/Utilidades.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order is that of the options after the first: Opt_Click reads entry indice - 1, so option 2
// gives Producto en Proceso. The same text goes to the query and to MatrizTrazabilidad.
const QStringList kCategorias{QStringLiteral("Materia Prima"),
                              QStringLiteral("Producto en Proceso"),
                              QStringLiteral("Producto Terminado")};

// Starts hidden and without headings; llenarSimple shows it once it has rows.
QTableWidget *grillaSimple(const QString &nombre, QWidget *padre)
{
    auto *g = new QTableWidget(padre);
    g->setObjectName(nombre);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->hide();
    return g;
}

// Starts hidden with no text. The empty text matters: vistaDiferencias takes it to mean that no
// supply has been picked yet.
QLabel *titulo(const QString &nombre, QWidget *padre)
{
    auto *l = Negrita::arial(QString(), padre, 12, Qt::AlignCenter);
    l->setObjectName(nombre);
    l->hide();
    return l;
}

// The widths decide the number of columns, and a width of 0 hides its column. Cells beyond the
// last width are dropped, and a short row leaves its remaining cells empty. With widths 2500, 600,
// 700, 0 and rows of three cells, the fourth column exists but is neither filled nor seen. With no
// rows the grid is emptied and hidden.
void llenarSimple(QTableWidget *g, const QList<int> &anchos, const QList<QStringList> &filas)
{
    // clear removes the cells but keeps the table's dimensions, so the row count is set to 0
    // separately before rows are inserted.
    g->clear();
    g->setRowCount(0);
    g->setColumnCount(int(anchos.size()));
    for (int c = 0; c < anchos.size(); ++c) {
        g->setColumnWidth(c, modTabla::aPixeles(anchos.at(c)));
        g->setColumnHidden(c, anchos.at(c) == 0);
    }
    for (const QStringList &f : filas) {
        const int r = g->rowCount();
        g->insertRow(r);
        for (int c = 0; c < f.size() && c < g->columnCount(); ++c) {
            g->setItem(r, c, new QTableWidgetItem(f.at(c)));
        }
    }
    g->setVisible(g->rowCount() > 0);
}

} // namespace

DialogInconsistenciasInventario::DialogInconsistenciasInventario(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("DialogInconsistenciasInventario"));
    setWindowTitle(QStringLiteral("INCONSISTENCIAS DE INVENTARIO"));
    setStyleSheet(QStringLiteral("DialogInconsistenciasInventario { background-color: white; }"));
    // A QWidget subclass does not paint a style sheet background without this attribute. The
    // selector names the class, so the white is not handed down to the child controls.
    setAttribute(Qt::WA_StyledBackground);

    // Both builders must run before the layouts below, which take the widgets they create.
    construirOpciones();
    construirPaneles();

    auto *arriba = new QHBoxLayout;
    arriba->addWidget(Frame1, 3);
    arriba->addWidget(Frame2, 2);

    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(FlexDifer, 3);
    izquierda->addWidget(LblComp);
    izquierda->addWidget(FlexComponenteD, 1);
    auto *derecha = new QVBoxLayout;
    derecha->addWidget(FlexInsumos, 3);
    derecha->addWidget(LblRz);
    derecha->addWidget(FlexRz, 1);
    // Kept as a member because the two views change its stretch factors. At 8400 to 6255 the left
    // side gets about 57 percent of the width.
    m_centro = new QHBoxLayout;
    m_centro->addLayout(izquierda, 8400);
    m_centro->addLayout(derecha, 6255);

    auto *abajo = new QHBoxLayout;
    abajo->addWidget(cmdReCalcular);
    abajo->addStretch(1);

    auto *todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addLayout(m_centro, 1);
    todo->addLayout(abajo);
    resize(modTabla::aPixeles(15075), modTabla::aPixeles(9435));
}

void DialogInconsistenciasInventario::construirOpciones()
{
    Frame1 = new QGroupBox(QStringLiteral("Tipo de Inconsistencia"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    const QStringList vistas{QStringLiteral("Faltantes y Sobrantes"),
                             QStringLiteral("Trazabilidad Materia Prima"),
                             QStringLiteral("Trazabilidad Productos en Proceso"),
                             QStringLiteral("Trazabilidad Productos Terminados")};
    auto *enFrame1 = new QGridLayout(Frame1);
    for (int i = 0; i < 4; ++i) {
        Opt[i] = new QRadioButton(vistas.at(i), Frame1);
        Opt[i]->setObjectName(QStringLiteral("Opt_%1").arg(i));
        Opt[i]->setMinimumHeight(40);
        enFrame1->addWidget(Opt[i], i / 2, i % 2);
        // clicked answers to the operator and not to setChecked, so checking the first option
        // below does not start a query before the window is shown.
        connect(Opt[i], &QRadioButton::clicked, this, [this, i] { Opt_Click(i); });
    }
    Opt[0]->setChecked(true);

    // Radio buttons exclude one another within the same parent, so the separate group boxes let
    // the view and the period be chosen independently.
    Frame2 = new QGroupBox(QStringLiteral("Mostrar"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Opt1[0] = new QRadioButton(QStringLiteral("Mes"), Frame2);
    Opt1[1] = new QRadioButton(QStringLiteral("Dia"), Frame2);
    DTPicker1 = new QDateEdit(Frame2);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPicker1->setMinimumSize(150, 48);
    auto *enFrame2 = new QHBoxLayout(Frame2);
    for (int i = 0; i < 2; ++i) {
        Opt1[i]->setObjectName(QStringLiteral("Opt1_%1").arg(i));
        Opt1[i]->setMinimumHeight(40);
        enFrame2->addWidget(Opt1[i]);
        connect(Opt1[i], &QRadioButton::clicked, this,
                &DialogInconsistenciasInventario::LlenarDiferencias);
    }
    Opt1[1]->setChecked(true);
    enFrame2->addWidget(DTPicker1);
    // dateChanged, unlike clicked, also fires when code sets the date, which is why showEvent
    // blocks the picker's signals.
    connect(DTPicker1, &QDateEdit::dateChanged, this,
            &DialogInconsistenciasInventario::LlenarDiferencias);
}

void DialogInconsistenciasInventario::construirPaneles()
{
    FlexDifer = new FlexGridReport(this);
    FlexDifer->setObjectName(QStringLiteral("FlexDifer"));
    FlexDifer->Filtro(false);
    FlexInsumos = new FlexGridReport(this);
    FlexInsumos->setObjectName(QStringLiteral("FlexInsumos"));
    FlexInsumos->Filtro(false);
    LblComp = titulo(QStringLiteral("LblComp"), this);
    FlexComponenteD = grillaSimple(QStringLiteral("FlexComponenteD"), this);
    LblRz = titulo(QStringLiteral("LblRz"), this);
    FlexRz = grillaSimple(QStringLiteral("FlexRz"), this);
    cmdReCalcular = new QPushButton(QStringLiteral("Recalcular"), this);
    cmdReCalcular->setObjectName(QStringLiteral("cmdReCalcular"));
    cmdReCalcular->setStyleSheet(QStringLiteral("background-color: rgb(255, 192, 192);"));
    cmdReCalcular->setMinimumSize(160, 48);
    cmdReCalcular->hide();

    connect(FlexDifer, &FlexGridReport::SelectRow, this,
            &DialogInconsistenciasInventario::FlexDifer_SelectRow);
    connect(FlexDifer, &FlexGridReport::PrintClick, this,
            &DialogInconsistenciasInventario::FlexDifer_PrintClick);
    connect(cmdReCalcular, &QPushButton::clicked, this,
            &DialogInconsistenciasInventario::cmdReCalcular_Click);
}

void DialogInconsistenciasInventario::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Later show events, such as a restore from minimised, must not move the date or rebuild the
    // view in use.
    if (m_cargado) {
        return;
    }
    m_cargado = true;
    setWindowIcon(QApplication::windowIcon());
    {
        // The list is filled once, below, for the latest count date.
        const QSignalBlocker bloqueo(DTPicker1);
        // Also the fallback: QDateEdit ignores an invalid date, so if the text read below is not
        // an ISO date the picker stays on the working date.
        DTPicker1->setDate(cfg().FechaTrabajo);
        cmdReCalcular->show();
        DTPicker1->setDate(
            QDate::fromString(DAO_MovInv().getFechaUltimoRegistroSaldo(), Qt::ISODate));
    }
    LlenarDiferencias();
}

// ---- The differences list ----------------------------------------------------------------------

void DialogInconsistenciasInventario::vistaDiferencias()
{
    // Back beside the kardex and the picked supply's recipe, as they were left.
    FlexDifer->FixedCols(0);
    // Gives back the share that LlenarTrazabilidad set to 0; the number must match the one in the
    // constructor.
    m_centro->setStretch(1, 6255);
    FlexInsumos->show();
    LblRz->setVisible(!LblRz->text().isEmpty());
    // Recipe rows alone are not enough: the panel comes back together with its title, so both
    // follow the last picked supply.
    FlexRz->setVisible(FlexRz->rowCount() > 0 && !LblRz->text().isEmpty());
}

// Rebuilds the whole list from the period controls. It runs on the first show, on a change of date
// or period, on the first view option and after a recalculation, so it begins by undoing whatever
// the matrix view changed.
void DialogInconsistenciasInventario::LlenarDiferencias()
{
    vistaDiferencias();
    // Applies the restored stretch at once; otherwise the column widths below would be worked out
    // on the grid's former size.
    layout()->activate();
    FlexDifer->Limpiar();
    FlexDifer->Cols(5);
    FlexDifer->hide();
    const QDate dia = DTPicker1->date();
    // Month and day are exclusive forms of the same call. For 15 March 2024 the month form sends
    // 3, 2024 and no date, and the day form sends 0, 0 and 2024-03-15.
    Recordset rs =
        Opt1[0]->isChecked()
            ? DAO_Inventar().getInconsistencias(qint16(dia.month()), qint16(dia.year()), QString())
            : DAO_Inventar().getInconsistencias(0, 0, dia.toString(Qt::ISODate));
    const QStringList titulos{QStringLiteral("Codigo"), QStringLiteral("Fecha"),
                              QStringLiteral("Nombre"), QStringLiteral("Concepto"),
                              QStringLiteral("Cantidad")};
    for (int c = 0; c < titulos.size(); ++c) {
        FlexDifer->TextMatrix(0, c, titulos.at(c));
    }
    for (const DiferenciasAgrupadas::Fila &f :
         DiferenciasAgrupadas::filas(rs, DiferenciasAgrupadas::Cantidad::ComoEsta, false)) {
        FlexDifer->AddItem(f.celdas.join(QLatin1Char('\t')));
        if (f.grupo) {
            // The bold and the size apply to the current cell, so the row just added and its name
            // column are selected first.
            FlexDifer->row(FlexDifer->rows() - 1);
            FlexDifer->Col(QStringLiteral("Nombre"));
            FlexDifer->CellFontBold(true);
            FlexDifer->CellFontSize(10);
        }
    }
    FlexDifer->colsWidth({{QStringLiteral("Codigo"), 1000},
                          {QStringLiteral("Fecha"), 1000},
                          {QStringLiteral("Nombre"), 4000},
                          {QStringLiteral("Concepto"), 1000},
                          {QStringLiteral("Cantidad"), 1000}});
    FlexDifer->FormatoTabla();
    FlexDifer->show();
}

void DialogInconsistenciasInventario::Opt_Click(int indice)
{
    FlexDifer->Limpiar();
    FlexDifer->Cols(5);
    if (indice == 0) {
        LlenarDiferencias();
    } else {
        LlenarTrazabilidad(kCategorias.at(indice - 1));
    }
}

// ---- Traceability
// --------------------------------------------------------------------------------

void DialogInconsistenciasInventario::LlenarTrazabilidad(const QString &categoria)
{
    FlexDifer->Limpiar();
    // Columns 0 to 9: three identify the supply and seven are left for
    // MatrizTrazabilidad::columnas(). A change in that list has to be matched here and in the
    // width loop at the end.
    FlexDifer->Cols(10);
    QStringList titulos{QStringLiteral("Codigo"), QStringLiteral("Nombre"),
                        QStringLiteral("Categoria")};
    titulos << MatrizTrazabilidad::columnas();
    for (int c = 0; c < titulos.size(); ++c) {
        FlexDifer->TextMatrix(0, c, titulos.at(c));
    }
    FlexDifer->ColWidth(0, 1000);
    FlexDifer->ColWidth(1, 2500);
    FlexDifer->show();

    m_categoria = categoria;
    const QList<MatrizTrazabilidad::Fila> filas =
        MatrizTrazabilidad::filas(categoria, DAO_Inventar().getTrazabilidadInsumos(categoria));
    for (const MatrizTrazabilidad::Fila &f : filas) {
        FlexDifer->AddItem(QStringList{f.Codigo, f.Nombre, f.Categoria}.join(QLatin1Char('\t')));
        const int fila = FlexDifer->RowsAux() - 1;
        // Colours and column titles are paired by position, so colores must follow the order of
        // columnas() and be no longer than it.
        for (int c = 0; c < f.colores.size(); ++c) {
            FlexDifer->ColorearCelda(f.colores.at(c), fila, MatrizTrazabilidad::columnas().at(c));
        }
    }
    // The matrix takes the window's width: the kardex has nothing to show beside it.
    FlexInsumos->hide();
    m_centro->setStretch(1, 0);
    // The recipe title is hidden but keeps its text, which lets vistaDiferencias bring the panel
    // back without a new query.
    LblRz->hide();
    FlexRz->hide();
    // The widths below are shares of the widened grid.
    layout()->activate();
    // Code, name and category stay fixed beside the matrix columns; vistaDiferencias sets this
    // back to 0.
    FlexDifer->FixedCols(3);
    FlexDifer->colsWidth({{QStringLiteral("Codigo"), 1000}, {QStringLiteral("Nombre"), 3500}});
    FlexDifer->FormatoTabla();
    for (int c = 2; c <= 9; ++c) {
        FlexDifer->ColWidth(c, 1000);
    }
}

// ---- A picked supply
// -------------------------------------------------------------------------------

void DialogInconsistenciasInventario::FlexDifer_SelectRow()
{
    const int fila = FlexDifer->MouseRow();
    const QString codigo = FlexDifer->TextMatrix(fila, 0);
    const QString fecha = FlexDifer->TextMatrix(fila, 1);
    // Only a supply row of the differences: group rows have no date, the matrix no date at all.
    if (!Utilidades::LeerFechaHora(fecha) || codigo.size() < 8) {
        return;
    }
    m_codigo = codigo;
    m_fecha = fecha;

    FichaInsumo insumo;
    insumo.Codigo = codigo;
    // Column 2 is the name in the differences layout; in the matrix the name is in column 1, which
    // is one more reason for the test above.
    insumo.Nombre = FlexDifer->TextMatrix(fila, 2);
    FlexInsumos->Limpiar();
    // From the picker's date, whatever the row's.
    FlexInsumos->CargarListado(
        DAO_Inventar().cargarKardex(insumo, DTPicker1->date().toString(Qt::ISODate), true));
    cargarReceta(codigo);
    cargarComponenteDe(codigo);
}

// Fills the recipe panel for the picked supply. The first line decides: if there is none, or its
// Insumo is empty, the supply counts as having no recipe. Either way the title gets a text, and
// llenarSimple runs even with no rows, which clears the previous supply's recipe.
void DialogInconsistenciasInventario::cargarReceta(const QString &codigo)
{
    LblRz->show();
    const QList<LineaReceta> receta = DAO_Rzs().getRecetaFija(codigo, false);
    QList<QStringList> filas;
    if (!receta.isEmpty() && !receta.first().Insumo.isEmpty()) {
        LblRz->setText(QStringLiteral("Receta"));
        for (const LineaReceta &l : receta) {
            filas << QStringList{l.Insumo, TextoNumerico::textoPorDefecto(l.Cantidad), l.Medida};
        }
    } else {
        LblRz->setText(QStringLiteral("Pendiente La Receta"));
    }
    llenarSimple(FlexRz, {2500, 600, 700, 0}, filas);
    if (!filas.isEmpty()) {
        // One row more than the recipe has, at 250 units each before conversion: three lines give
        // 4 * 250 = 1000. An empty grid is hidden and needs no height.
        FlexRz->setFixedHeight(modTabla::aPixeles((filas.size() + 1) * 250));
    }
}

// The reverse of cargarReceta: the products whose recipes contain this supply, with the quantity
// and measure in each line.
void DialogInconsistenciasInventario::cargarComponenteDe(const QString &codigo)
{
    // The branch for an unused supply does not refill the grid, so without this the rows of the
    // supply picked before would stay in view.
    FlexComponenteD->hide();
    const QList<LineaReceta> usos = DAO_Rzs().getRecetasConInsumo(codigo);
    if (!usos.isEmpty() && !usos.first().Producto.isEmpty()) {
        QList<QStringList> filas;
        for (const LineaReceta &l : usos) {
            filas << QStringList{l.Producto, TextoNumerico::textoPorDefecto(l.Cantidad), l.Medida};
        }
        llenarSimple(FlexComponenteD, {2500, 500, 800}, filas);
        LblComp->setText(QStringLiteral("Es Componente de"));
    } else {
        LblComp->setText(QStringLiteral("No es Utilizado"));
    }
    LblComp->show();
}

// ---- Recalculation and printing
// --------------------------------------------------------------------

void DialogInconsistenciasInventario::cmdReCalcular_Click()
{
    // One run at a time: the events let through while it runs could press it again.
    cmdReCalcular->setEnabled(false);
    cmdReCalcular->setText(QStringLiteral("Espere...."));
    // The first callback sets up the progress bar from the last index, and the second moves it as
    // the run advances. Both capture this and use the grid, so the window has to outlive the call.
    RecalculoDiferencias::ejecutar(
        [this](int ultimo) {
            FlexDifer->ProgressBarMinValue(0);
            // Keeps the maximum from falling below the minimum: a last index of -1 becomes 0.
            FlexDifer->ProgressBarMaxValue(std::max(0, ultimo));
            FlexDifer->ProgressBarVisible(true);
        },
        [this](int indice) {
            // The run holds the interface thread; handling pending events here lets the window
            // repaint and the bar be seen moving.
            QApplication::processEvents();
            FlexDifer->ProgressBarValue(indice);
        });
    FlexDifer->ProgressBarVisible(false);
    cmdReCalcular->setText(QStringLiteral("Recalcular"));
    cmdReCalcular->setEnabled(true);
    // Read again so that the list reflects the stored differences after the run.
    LlenarDiferencias();
}

void DialogInconsistenciasInventario::FlexDifer_PrintClick()
{
    // Each list's latest count, not the period on the screen. A list is known by its number,
    // whatever lists before it are left undefined.
    const QMap<qint64, QString> listas = DAO_XX0100().getListasInventarioPorNumero();
    // One object serves the whole run, and error() is read straight after the call that failed,
    // before another call can be made on it.
    imprimir impresion;
    // QMap goes through the lists in ascending number. Each gets its count record first and its
    // inconsistencies second, and the first failure ends the run. With lists 1, 2 and 4, a failure
    // in the inconsistencies of 2 leaves list 1 and the record of 2 already handled, and 4 is not
    // started.
    for (auto it = listas.cbegin(); it != listas.cend(); ++it) {
        // The printing calls take a 16-bit number, so a list number has to stay within 32767.
        const qint16 k = qint16(it.key());
        if (impresion.RegistroInventario(k, it.value()) == imprimir::EstadoDocumento::NoImpreso) {
            ModuleMsg::MensajeError(QStringLiteral("No se imprimió el registro de inventario: ") +
                                    impresion.error());
            return;
        }
        if (impresion.InconsistenciasInventario(k, it.value()) ==
            imprimir::EstadoDocumento::NoImpreso) {
            ModuleMsg::MensajeError(QStringLiteral("No se imprimieron las inconsistencias: ") +
                                    impresion.error());
            return;
        }
    }
}
