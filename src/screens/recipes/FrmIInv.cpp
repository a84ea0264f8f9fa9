/*
 * Shows one inventory list as a grid, takes the counts typed over its rows and hands the whole
 * grid to RegistroConteo::Grabar in one go; until then the counts live only in the grid's cells.
 * Choosing a list and pressing ButtonFiltro loads the grid and brings up the save button. One
 * floating editor, txtPivote, serves the rows, and m_filaEditada says which row it belongs to. The
 * editing code numbers rows from 1 while Qt numbers them from 0. A second grid, shown in place of
 * the first, assigns supplies to lists and stores each click straight away.
 */
#include "FrmIInv.h"

#include "ListasInventarioCombo.h"

#include "catalogue/DAO_Productos.h"
#include "printing/imprimir.h"
#include "recipes/RegistroConteo.h"
#include "stock/DAO_Inventar.h"

#include "controls/BtnGeneral.h"
#include "controls/modTabla.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsUsuario.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Marks a row that has a count: one typed on this screen, or one already filed for the day before
// the working date.
const QColor kContado(255, 128, 128);
const QColor kViejo(255, 255, 0);
const QString kSeleccione = QStringLiteral("Seleccione uno");
constexpr int kDiasViejo = 30;

// A cell that sorts numbers as numbers and texts as texts.
class Celda : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    // Used by sortItems in ordenar. Two cells compare by value only when both texts read as
    // numbers, so 9 comes before 10; as texts "10" would come before "9". If either text is no
    // number, the pair is compared as text.
    bool operator<(const QTableWidgetItem &otra) const override
    {
        const auto a = TextoNumerico::aNumero(text());
        const auto b = TextoNumerico::aNumero(otra.text());
        if (a && b) {
            return *a < *b;
        }
        return text() < otra.text();
    }
};

// An invalid date gives an empty text, and PintarFila relies on that to recognise a supply with no
// last count.
QString fechaTexto(const QDate &fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

// Takes the row counted from 1 and the column from 0. The table owns the new cell and deletes the
// one it replaces. The row has to exist already, so callers raise the row count first.
void poner(QTableWidget *g, int fila, int columna, const QString &texto)
{
    g->setItem(fila - 1, columna, new Celda(texto));
}

} // namespace

// Builds the widgets and connections only; the lists are read on the first showEvent. Both grids
// sit in the same layout, and the code shows one while it hides the other.
FrmIInv::FrmIInv(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmIInv"));
    setWindowTitle(QStringLiteral("Inventario"));
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);

    auto *categoria = new QLabel(QStringLiteral("Categoria"), this);
    categoria->setObjectName(QStringLiteral("LabelCategoria"));
    cmbCategorias = new QComboBox(this);
    cmbCategorias->setObjectName(QStringLiteral("cmbCategorias"));
    cmbCategorias->setEditable(true);
    cmbCategorias->setMinimumSize(260, 48);
    // The filter gives Enter in the box the effect of pressing ButtonFiltro.
    cmbCategorias->installEventFilter(this);
    ButtonFiltro = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Ver Registro"), this);
    ButtonFiltro->setObjectName(QStringLiteral("ButtonFiltro"));
    auto *arriba = new QHBoxLayout;
    arriba->addWidget(categoria);
    arriba->addWidget(cmbCategorias);
    arriba->addWidget(ButtonFiltro);
    arriba->addStretch(1);
    lblFechaConteo = new QLabel(this);
    lblFechaConteo->setObjectName(QStringLiteral("lblFechaConteo"));
    lblFechaConteo->setWordWrap(true);

    mshTablaRegistro = new QTableWidget(this);
    mshTablaRegistro->setObjectName(QStringLiteral("mshTablaRegistro"));
    mshTablaRegistro->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshTablaRegistro->verticalHeader()->setVisible(false);
    mshTablaAsignacionLista = new QTableWidget(this);
    mshTablaAsignacionLista->setObjectName(QStringLiteral("mshTablaAsignacionLista"));
    mshTablaAsignacionLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshTablaAsignacionLista->setSelectionMode(QAbstractItemView::SingleSelection);
    mshTablaAsignacionLista->verticalHeader()->setVisible(false);
    mshTablaAsignacionLista->hide();
    // The editor is a child of the window and belongs to no layout, so it can lie over a cell of
    // the grid.
    txtPivote = new QLineEdit(this);
    txtPivote->setObjectName(QStringLiteral("txtPivote"));
    txtPivote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Digits and one decimal comma: a text that is no number cannot be typed.
    txtPivote->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[0-9]*,?[0-9]*$")), txtPivote));
    txtPivote->installEventFilter(this);
    txtPivote->hide();
    pgrProcesoGuardado = new QProgressBar(this);
    pgrProcesoGuardado->setObjectName(QStringLiteral("pgrProcesoGuardado"));
    pgrProcesoGuardado->hide();

    auto *todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addWidget(lblFechaConteo);
    todo->addWidget(mshTablaRegistro, 1);
    todo->addWidget(mshTablaAsignacionLista, 1);
    todo->addWidget(pgrProcesoGuardado);
    todo->addWidget(construirBotones());
    resize(900, 680);

    connect(ButtonFiltro, &BtnGeneral::Click, this, &FrmIInv::ButtonFiltro_Click);
    // cellClicked counts rows from 0 and editarFila from 1. The column is ignored: a click
    // anywhere in the row edits its count.
    connect(mshTablaRegistro, &QTableWidget::cellClicked, this,
            [this](int fila, int) { editarFila(fila + 1); });
    connect(mshTablaRegistro->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &FrmIInv::ordenar);
    // The editor does not move with the cells, so scrolling either way hides it; otherwise it
    // would be left lying over another row's cell.
    connect(mshTablaRegistro->verticalScrollBar(), &QScrollBar::valueChanged, txtPivote,
            &QWidget::hide);
    connect(mshTablaRegistro->horizontalScrollBar(), &QScrollBar::valueChanged, txtPivote,
            &QWidget::hide);
    connect(mshTablaAsignacionLista, &QTableWidget::cellClicked, this,
            [this](int fila, int columna) { mshTablaAsignacionLista_Click(fila + 1, columna); });
}

QWidget *FrmIInv::construirBotones()
{
    auto *barra = new QWidget(this);
    ButtonGrabar = new BtnGeneral(BtnGeneral::Guardar, QString(), barra);
    ButtonGrabar->setObjectName(QStringLiteral("ButtonGrabar"));
    ButtonImprimir = new BtnGeneral(BtnGeneral::Imprimir, QString(), barra);
    ButtonImprimir->setObjectName(QStringLiteral("ButtonImprimir"));
    ButtonConfiguracion =
        new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Lista inventario"), barra);
    ButtonConfiguracion->setObjectName(QStringLiteral("ButtonConfiguracion"));
    ButtonCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Salir"), barra);
    ButtonCerrar->setObjectName(QStringLiteral("ButtonCerrar"));
    auto *l = new QHBoxLayout(barra);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(ButtonConfiguracion);
    l->addStretch(1);
    l->addWidget(ButtonImprimir);
    l->addWidget(ButtonGrabar);
    l->addWidget(ButtonCerrar);
    connect(ButtonGrabar, &BtnGeneral::Click, this, &FrmIInv::ButtonGrabar_Click);
    connect(ButtonImprimir, &BtnGeneral::Click, this, &FrmIInv::ButtonImprimir_Click);
    connect(ButtonConfiguracion, &BtnGeneral::Click, this, &FrmIInv::ButtonConfiguracion_Click);
    connect(ButtonCerrar, &BtnGeneral::Click, this, &QWidget::close);
    return barra;
}

// Qt sends a show event each time the window comes back, so the date notice is renewed on each
// one. The rest runs once: repeated, it would refill the combo and hide the save button while a
// loaded list is on screen.
void FrmIInv::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    lblFechaConteo->setText(RegistroConteo::AvisoFecha());
    if (m_cargado) {
        return;
    }
    m_cargado = true;
    setWindowIcon(QApplication::windowIcon());
    // Nothing can be saved until ButtonFiltro_Click has loaded a list and shown the button again.
    ButtonGrabar->hide();
    m_ordenDescendente = true;
    CargarListasInventario();
    txtPivote->hide();
}

void FrmIInv::CargarListasInventario()
{
    ListasInventarioCombo::Llenar(cmbCategorias, kSeleccione, kSeleccione);
}

qint16 FrmIInv::listaElegida() const
{
    return ListasInventarioCombo::Elegida(cmbCategorias);
}

// Watches cmbCategorias and txtPivote. Returning true swallows the key, so the widget itself does
// not see it; keys not handled here go on to it as usual.
bool FrmIInv::eventFilter(QObject *watched, QEvent *event)
{
    // The cast below is valid for key events only, so other events leave here.
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    auto *tecla = static_cast<QKeyEvent *>(event);
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    if (watched == cmbCategorias && enter) {
        ButtonFiltro_Click();
        return true;
    }
    if (watched != txtPivote) {
        return QWidget::eventFilter(watched, event);
    }
    // A typed point is entered as the decimal comma, because the validator lets no point through.
    // insert() validates the result, so a point typed after "1,5" changes nothing.
    if (tecla->text() == QLatin1String(".")) {
        txtPivote->insert(QStringLiteral(","));
        return true;
    }
    // The order of these tests matters: Down with a text in the editor stores it, and only an
    // empty editor lets Down simply move on. Enter on an empty editor does neither and goes on to
    // the line edit.
    const bool conTexto = !txtPivote->text().isEmpty();
    if ((tecla->key() == Qt::Key_Down || enter) && conTexto) {
        guardarYBajar();
        return true;
    }
    if (tecla->key() == Qt::Key_Down) {
        moverEditor(1);
        return true;
    }
    if (tecla->key() == Qt::Key_Up) {
        // What was typed and not stored is dropped.
        moverEditor(-1);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The combo is editable, so its text may match no entry; the exact match is checked before the
// list number is used. Loading rebuilds the grid, which drops counts typed and not yet saved.
void FrmIInv::ButtonFiltro_Click()
{
    if (cmbCategorias->findText(cmbCategorias->currentText(), Qt::MatchExactly) < 0) {
        ModuleMsg::MensajeError(QStringLiteral("Seleccione una categoria de invantario"),
                                QStringLiteral("Error de datos"));
        cmbCategorias->setFocus();
        return;
    }
    mshTablaAsignacionLista->hide();
    mshTablaRegistro->show();
    CargarRegistroInventario();
    ButtonGrabar->show();
    txtPivote->hide();
}

void FrmIInv::CargarRegistroInventario()
{
    QTableWidget *g = mshTablaRegistro;
    // With sorting on, setItem could move a row while its other cells are still being filled.
    g->setSortingEnabled(false);
    g->clear();
    g->setRowCount(0);
    // clear() took the headings away too, and labels reach only columns that exist, so the column
    // count is set before them.
    g->setColumnCount(9);
    g->setHorizontalHeaderLabels({QStringLiteral("Ultimo Inventario"), QStringLiteral("Producto"),
                                  QStringLiteral("Medida"), QStringLiteral("Ultimo\r\nRegistro"),
                                  QStringLiteral("Registro\r\nInventario"), QStringLiteral("Fecha"),
                                  QStringLiteral("Codigo"), QStringLiteral("Padre"), QString()});
    pgrProcesoGuardado->show();
    // With a working date of 15/03, a supply last counted on 14/03 is taken as already done for
    // this count.
    const QDate contado = cfg().FechaTrabajo.addDays(-1);
    Recordset rs = DAO_Inventar().getListaUltimoRegistroRs(listaElegida());
    // A range of 0 to 0 would turn the bar into a busy indicator, so an empty result still gets a
    // maximum of 1.
    pgrProcesoGuardado->setRange(0, std::max(1, rs.RecordCount()));
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        const int fila = g->rowCount() + 1;
        g->setRowCount(fila);
        const QDate ultimo = Utilidades::LeerFecha(rs.texto(QStringLiteral("UINVF")));
        poner(g, fila, UltimoInventario, fechaTexto(ultimo));
        poner(g, fila, Producto, rs.texto(QStringLiteral("NOMBRE")));
        poner(g, fila, Medida, rs.texto(QStringLiteral("MEDIDA")));
        poner(g, fila, UltimoRegistro,
              TextoNumerico::textoPorDefecto(rs.numero(QStringLiteral("CANTIDAD"))));
        poner(g, fila, RegistroInventario, QString());
        // Only a supply already counted for that day starts with a date here; for the others
        // guardarYBajar fills it in when a count is typed.
        poner(g, fila, Fecha, ultimo == contado ? fechaTexto(ultimo) : QString());
        poner(g, fila, Codigo, rs.texto(QStringLiteral("CODIGO")));
        poner(g, fila, Padre, rs.texto(QStringLiteral("PADRE")));
        poner(g, fila, 8, QString());
        if (ultimo == contado) {
            modTabla::ColorearFila(g, kContado, fila);
        }
        // A count more than a month old asks to be done again.
        if (ultimo.isValid() && ultimo.addDays(kDiasViejo) < cfg().FechaTrabajo) {
            // With a working date of 02/04, a count of 03/03 plus 30 days gives 02/04 and is left
            // alone; one of 02/03 gives 01/04 and is painted.
            modTabla::ColorearFila(g, kViejo, fila);
        }
        pgrProcesoGuardado->setValue(fila);
    }
    pgrProcesoGuardado->hide();
    modTabla::FormatoEncabezadoGrilla(g, 8);
    g->setColumnWidth(Producto, modTabla::aPixeles(3300));
    for (int c : {Medida, UltimoRegistro, RegistroInventario}) {
        g->setColumnWidth(c, modTabla::aPixeles(1000));
    }
    // Hidden, but still holding data: ButtonGrabar_Click reads the code and the date of each row
    // back from these cells.
    for (int c : {int(Fecha), int(Codigo), 8}) {
        g->setColumnHidden(c, true);
    }
    g->verticalHeader()->setMinimumSectionSize(48);
    g->verticalHeader()->setDefaultSectionSize(48);
}

// Opens the editor on the count of one row. The valid rows run from 1 to Filas() - 1, and a number
// outside them is ignored, leaving m_filaEditada as it was.
void FrmIInv::editarFila(int fila)
{
    if (fila < 1 || fila >= modTabla::Filas(mshTablaRegistro)) {
        return;
    }
    // guardarYBajar and moverEditor work from this number, not from the grid's current cell.
    m_filaEditada = fila;
    // Making the cell current may scroll the grid, and scrolling hides txtPivote, so this goes
    // before the editor is opened.
    mshTablaRegistro->setCurrentCell(fila - 1, RegistroInventario);
    modTabla::EditarCeldaTexto(mshTablaRegistro, txtPivote, fila, RegistroInventario);
}

// Gives a row its colour again from its own cells when moverEditor leaves it. A count in the row
// wins over the age of the last one, and a row without a last date is left as it is.
void FrmIInv::PintarFila(int fila)
{
    QTableWidget *g = mshTablaRegistro;
    if (modTabla::Texto(g, fila, UltimoInventario).trimmed().isEmpty()) {
        return;
    }
    if (!modTabla::Texto(g, fila, RegistroInventario).isEmpty()) {
        modTabla::ColorearFila(g, kContado, fila);
        return;
    }
    const QDate ultimo = Utilidades::LeerFecha(modTabla::Texto(g, fila, UltimoInventario));
    modTabla::ColorearFila(g,
                           ultimo.isValid() && ultimo.daysTo(cfg().FechaTrabajo) >= kDiasViejo
                               ? kViejo
                               : QColor(Qt::white),
                           fila);
}

// Takes the text of txtPivote into the row in m_filaEditada. Only the grid changes here; storing
// waits for ButtonGrabar_Click.
void FrmIInv::guardarYBajar()
{
    QTableWidget *g = mshTablaRegistro;
    const int fila = m_filaEditada;
    if (!TextoNumerico::aNumero(txtPivote->text())) {
        // "," alone is no count: it stays in the editor to be mended.
        QApplication::beep();
        txtPivote->selectAll();
        return;
    }
    modTabla::PonerTexto(g, fila, RegistroInventario, txtPivote->text());
    // Emptied before the next row opens, so that this count cannot be carried into it. An empty
    // editor also lets the next Down move on without storing.
    txtPivote->clear();
    // The date goes into the hidden column and travels with the count to RegistroConteo.
    modTabla::PonerTexto(g, fila, Fecha, fechaTexto(cfg().FechaTrabajo.addDays(-1)));
    modTabla::ColorearFila(g, kContado, fila);
    // After the last row there is nothing left to open, so the editor closes.
    if (fila + 1 < modTabla::Filas(g)) {
        editarFila(fila + 1);
    } else {
        txtPivote->hide();
    }
}

// paso is 1 or -1. On the last row Down closes the editor, while on the first row Up leaves it
// open as it is.
void FrmIInv::moverEditor(int paso)
{
    QTableWidget *g = mshTablaRegistro;
    const int ultima = modTabla::Filas(g) - 1;
    const int fila = m_filaEditada;
    if ((paso > 0 && fila >= ultima) || (paso < 0 && fila <= 1)) {
        if (paso > 0) {
            txtPivote->hide();
        }
        return;
    }
    PintarFila(fila);
    // Class rows ("...0000") are passed over; with none left the editor stays on its row.
    int destino = fila + paso;
    // With rows 5 and 6 under a "...0000" parent, Down from 4 lands on 7. If the rows up to the
    // end are all such rows, destino runs past ultima and is set back to 4. The range test comes
    // first so that no cell outside the grid is read.
    while (destino >= 1 && destino <= ultima &&
           modTabla::Texto(g, destino, Padre).endsWith(QLatin1String("0000"))) {
        destino += paso;
    }
    if (destino < 1 || destino > ultima) {
        destino = fila;
    }
    txtPivote->clear();
    editarFila(destino);
}

// Each click sorts by the column clicked and turns the direction round. The flag is shared by the
// columns: after a descending sort by one, a click on another sorts ascending.
void FrmIInv::ordenar(int columna)
{
    // Sorting moves the rows while m_filaEditada keeps its number, so an editor left open would
    // write its count to another supply.
    txtPivote->hide();
    mshTablaRegistro->sortItems(columna,
                                m_ordenDescendente ? Qt::DescendingOrder : Qt::AscendingOrder);
    m_ordenDescendente = !m_ordenDescendente;
}

// Sends all the rows, those without a count too. Grabar answers with an empty text on success and
// with the reason on failure.
void FrmIInv::ButtonGrabar_Click()
{
    QTableWidget *g = mshTablaRegistro;
    QList<RegistroConteo::Fila> filas;
    for (int f = 1; f < modTabla::Filas(g); ++f) {
        filas << RegistroConteo::Fila{modTabla::Texto(g, f, Codigo),
                                      modTabla::Texto(g, f, Producto), modTabla::Texto(g, f, Padre),
                                      modTabla::Texto(g, f, RegistroInventario),
                                      modTabla::Texto(g, f, Fecha)};
    }
    // A range of 0 to 0 makes the bar a busy indicator, which shows activity without a percentage.
    pgrProcesoGuardado->setRange(0, 0);
    pgrProcesoGuardado->show();
    // Grabar keeps this thread busy, so the bar has to be painted now. User input is held back,
    // which keeps a second press of the save button from starting another save from inside this
    // one.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The recipe lookup goes in as a callback, so Grabar gets a product's supplies from
    // DAO_Productos through this lambda.
    const QString falla =
        RegistroConteo::Grabar(filas, [](const QString &codigo, bool sinExistencias) {
            return DAO_Productos().getInsumosProducto(codigo, sinExistencias, 0, {});
        });
    pgrProcesoGuardado->hide();
    if (!falla.isEmpty()) {
        // Nothing was kept: the counts typed stay on the screen to be saved again.
        ModuleMsg::MensajeError(falla);
        return;
    }
    // Asked only after a successful save, because the sheet is produced from the list and not from
    // the cells on the screen.
    if (ModuleMsg::Pregunta(QStringLiteral("El Registro de Inventario ha Finalizado \n ¿Desea "
                                           "Imprimir el Registro?"),
                            QStringLiteral("Registro de Inventario"))) {
        ButtonImprimir_Click();
    }
    // Reached whether or not the printing went well, since the counts are stored by now.
    close();
}

// Prints by list number and name, so counts typed and not saved are not passed on. The
// inconsistencies follow only when the first document did not fail; the permission is tested
// before the call, so without it the second document is not started.
void FrmIInv::ButtonImprimir_Click()
{
    imprimir impresion;
    const qint16 lista = listaElegida();
    const QString nombre = cmbCategorias->currentText();
    if (impresion.RegistroInventario(lista, nombre) == imprimir::EstadoDocumento::NoImpreso) {
        ModuleMsg::MensajeError(QStringLiteral("No se imprimió el registro de inventario: ") +
                                impresion.error());
        return;
    }
    if (UsuarioActual().FuncionActiva(QStringLiteral("Consultar Inconsistencias")) &&
        impresion.InconsistenciasInventario(lista, nombre) ==
            imprimir::EstadoDocumento::NoImpreso) {
        ModuleMsg::MensajeError(QStringLiteral("No se imprimieron las inconsistencias: ") +
                                impresion.error());
    }
}

// Switches to the assignment grid. Its columns are code, name, NINGUNO for list 0, one per list in
// ascending number, and a hidden last one. With lists 1 and 3 there are six: column 3 stands for
// list 1, column 4 for list 3, and column 5 is the hidden one.
void FrmIInv::ButtonConfiguracion_Click()
{
    QTableWidget *g = mshTablaAsignacionLista;
    txtPivote->hide();
    mshTablaRegistro->hide();
    g->show();
    // One column per list defined, whatever the supplies hold; each column knows its number.
    const QMap<qint64, QString> listas = DAO_XX0100().getListasInventarioPorNumero();
    QStringList titulos{QStringLiteral("CODIGO"), QStringLiteral("NOMBRE"),
                        QStringLiteral("NINGUNO")};
    // Runs parallel to the columns from 2 on: numeros.at(c - 2) is the list of column c, and the
    // leading 0 belongs to NINGUNO.
    QList<qint64> numeros{0};
    for (auto i = listas.cbegin(); i != listas.cend(); ++i) {
        titulos << i.value();
        numeros << i.key();
    }
    g->clear();
    g->setRowCount(0);
    // Counted before the blank heading is appended below, hence the extra one for the hidden
    // column.
    g->setColumnCount(int(titulos.size()) + 1);
    g->setHorizontalHeaderLabels(titulos << QString());
    for (int c = 2; c < g->columnCount() - 1; ++c) {
        // The click handler takes the list number from the heading, as a column's position says
        // nothing about it when the numbers have gaps.
        g->horizontalHeaderItem(c)->setData(Qt::UserRole, numeros.at(c - 2));
    }
    Recordset rs = DAO_Inventar().getTablaCategorias();
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        const int fila = g->rowCount() + 1;
        g->setRowCount(fila);
        poner(g, fila, 0, rs.texto(QStringLiteral("CODIGO")));
        poner(g, fila, 1, rs.texto(QStringLiteral("NOMBRE")));
        qint64 propia = 0;
        // From the third field on, the field name is itself a list number, and "XXX" marks the
        // supply's list. With no mark propia stays 0 and NINGUNO is marked. A supply whose list is
        // not among listas gets no mark.
        for (int f = 2; f < rs.FieldCount(); ++f) {
            if (rs.Fields(f).toString() == QLatin1String("XXX")) {
                propia = rs.FieldName(f).toLongLong();
            }
        }
        // Each column gets an item, the blank ones too. The test on c comes before numeros.at(c -
        // 2) because the hidden last column has no number: with six columns, c = 5 would ask for
        // index 3 of three entries.
        for (int c = 2; c < g->columnCount(); ++c) {
            poner(g, fila, c,
                  c < g->columnCount() - 1 && numeros.at(c - 2) == propia ? QStringLiteral("XXX")
                                                                          : QString());
        }
    }
    modTabla::FormatoEncabezadoGrilla(g, 8);
    // The code whole: eight digits do not fit in the old 1000 twips.
    g->setColumnWidth(0, modTabla::aPixeles(1300));
    g->setColumnWidth(1, modTabla::aPixeles(2500));
    for (int c = 2; c < g->columnCount() - 1; ++c) {
        g->setColumnWidth(c, modTabla::aPixeles(1200));
    }
    g->setColumnHidden(g->columnCount() - 1, true);
    g->verticalHeader()->setMinimumSectionSize(48);
    g->verticalHeader()->setDefaultSectionSize(48);
    setWindowTitle(QStringLiteral("Configurando Inventarios"));
    ButtonConfiguracion->hide();
    ButtonImprimir->hide();
}

// Moves the supply's mark to the clicked column and stores the choice. Clicks on the code, the
// name or the hidden column do nothing; fila counts from 1 and columna from 0.
void FrmIInv::mshTablaAsignacionLista_Click(int fila, int columna)
{
    QTableWidget *g = mshTablaAsignacionLista;
    if (fila < 1 || columna < 2 || columna >= g->columnCount() - 1) {
        return;
    }
    modTabla::ColorearFila(g, palette().color(QPalette::Highlight), fila);
    // The row is blanked from the first list column on before the new mark is set, so a supply
    // shows one list at a time.
    for (int c = 2; c < g->columnCount(); ++c) {
        modTabla::PonerTexto(g, fila, c, QString());
    }
    modTabla::PonerTexto(g, fila, columna, QStringLiteral("XXX"));
    // This has to follow ColorearFila, which paints the whole row and would cover the red.
    g->item(fila - 1, columna)->setBackground(QColor(255, 0, 0));
    modTabla::PonerTexto(g, fila, g->columnCount() - 1, QString::number(columna));
    // The list the clicked column stands for, stored at once.
    const qint64 lista = g->horizontalHeaderItem(columna)->data(Qt::UserRole).toLongLong();
    DAO_Inventar insumos;
    // The record is loaded, one field is changed and the record is handed back, so the other
    // fields go back as they were loaded. An empty Codigo means there is no record to change, and
    // nothing is written.
    FichaInsumo f = insumos.cargarInsumo(modTabla::Texto(g, fila, 0), false);
    if (f.Codigo.isEmpty()) {
        return;
    }
    // The field is given 16 bits, so a list number has to stay within 32767.
    f.Inventario = qint16(lista);
    insumos.modificarInsumo(f, false);
}
