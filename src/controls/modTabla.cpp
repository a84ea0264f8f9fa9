/*
 * Translates between grid rows that count the header as row 0 and Qt's data rows, which start at 0
 * below a separate header, and builds filling, styling, measuring and in-place editing on that
 * translation. LlenarGrilla writes and measures the cells, closes the recordset and ends in
 * FormatoEncabezadoGrilla, which also attaches the wheel hook. The editing functions first let
 * UbicarEditorCelda make the target cell current, then read the text back from the current cell.
 * No state is kept here: what must be remembered, such as the internal mark, lives on the grid
 * itself.
 */
#include "modTabla.h"

#include "clsMW.h"

#include "data/EncabezadoGrilla.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QStyle>
#include <QTableWidget>

#include <cmath>

namespace modTabla {

namespace {

// Name of the dynamic property that MarcarGrillaInterna sets and LimpiarGrillasFormulario reads. A
// grid that never got it yields an invalid variant, which counts as false.
const char *const kPropiedadInterna = "_zafiro_grilla_interna";

// The item of a cell, created and handed to the table when the cell has none, so callers can write
// or paint cells that were never filled. Null outside the grid. With 5 data rows the valid rows
// are 0 to 5, which is why fila may equal rowCount().
QTableWidgetItem *celda(QTableWidget *grilla, int fila, int columna)
{
    if (columna < 0 || columna >= grilla->columnCount() || fila < 0 || fila > grilla->rowCount()) {
        return nullptr;
    }
    QTableWidgetItem *item =
        fila == 0 ? grilla->horizontalHeaderItem(columna) : grilla->item(fila - 1, columna);
    if (!item) {
        item = new QTableWidgetItem();
        if (fila == 0) {
            grilla->setHorizontalHeaderItem(columna, item);
        } else {
            grilla->setItem(fila - 1, columna, item);
        }
    }
    return item;
}

// Width in twips of the widest line of a text, not of the whole text in one run: lines of 40 and
// 70 pixels give 70 × 15 = 1050.
int anchoTexto(const QFontMetrics &fm, const QString &texto)
{
    int ancho = 0;
    // The pair \r\n comes first in the pattern so that it counts as one break and not two.
    for (const QString &linea : texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        ancho = std::max(ancho, fm.horizontalAdvance(linea));
    }
    return aTwips(ancho);
}

QString textoPropio(const QVariant &v)
{
    return TextoNumerico::textoDeValor(v);
}

// Decides alignment and formatting in LlenarGrilla. A text that reads as a number counts as one,
// so a code stored as text can also be right-aligned and formatted; booleans count too, while
// dates fall to the default.
bool esValorNumerico(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    case QMetaType::QString:
        return TextoNumerico::esNumerico(v.toString());
    default:
        return false;
    }
}

// The number formatted with a format text: "Scientific", or a pattern such as "#,##0.00" whose
// decimals and grouping are kept.
QString conFormato(double valor, const QString &formato)
{
    QLocale loc = TextoNumerico::regional();
    if (formato.compare(QStringLiteral("Scientific"), Qt::CaseInsensitive) == 0) {
        return loc.toString(valor, 'E', 2);
    }
    // Counts the 0 and # marks right after the point: "#,##0.00" gives 2 decimals, and a pattern
    // without a point gives none.
    const qsizetype punto = formato.indexOf(u'.');
    int decimales = 0;
    if (punto >= 0) {
        while (punto + 1 + decimales < formato.size() &&
               (formato.at(punto + 1 + decimales) == u'0' ||
                formato.at(punto + 1 + decimales) == u'#')) {
            ++decimales;
        }
    }
    // A comma anywhere in the pattern asks for grouping. The separators actually written come from
    // the regional locale, not from the pattern.
    if (!formato.contains(u',')) {
        loc.setNumberOptions(QLocale::OmitGroupSeparator);
    }
    return loc.toString(valor, 'f', decimales);
}

} // namespace

// Rounds to the nearest pixel: 500 twips are 33.33 and give 33.
int aPixeles(double twips)
{
    return int(std::lround(twips / kTwipsPorPixel));
}
int aTwips(int pixeles)
{
    return pixeles * kTwipsPorPixel;
}

// An empty table still has its header, so the result is never below 1.
int Filas(const QTableWidget *grilla)
{
    return grilla->rowCount() + 1;
}

// Counts of 0 and 1 both leave the table with no data rows.
void PonerFilas(QTableWidget *grilla, int filas)
{
    grilla->setRowCount(std::max(0, filas - 1));
}

// Unlike celda, creates nothing: a cell without an item and a position outside the grid both read
// as an empty text.
QString Texto(const QTableWidget *grilla, int fila, int columna)
{
    if (columna < 0 || columna >= grilla->columnCount() || fila < 0 || fila > grilla->rowCount()) {
        return {};
    }
    const QTableWidgetItem *item =
        fila == 0 ? grilla->horizontalHeaderItem(columna) : grilla->item(fila - 1, columna);
    return item ? item->text() : QString();
}

void PonerTexto(QTableWidget *grilla, int fila, int columna, const QString &texto)
{
    if (QTableWidgetItem *item = celda(grilla, fila, columna)) {
        item->setText(texto);
    }
}

int FilaActual(const QTableView *grilla)
{
    const QModelIndex i = grilla->currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

// Column 0 is also the answer when no cell is current; FilaActual tells the two cases apart.
int ColumnaActual(const QTableView *grilla)
{
    const QModelIndex i = grilla->currentIndex();
    return i.isValid() ? i.column() : 0;
}

void LlenarGrilla(Recordset &rs, QTableWidget *grilla, bool enteros, const QString &formato,
                  const QList<FuenteColumna> &fuentes)
{
    // Repainting stays off until the rows and widths are in place.
    grilla->setUpdatesEnabled(false);
    grilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    grilla->clear();
    grilla->setRowCount(0);
    const int columnas = rs.FieldCount();
    grilla->setColumnCount(columnas);
    grilla->horizontalHeader()->setVisible(true);
    grilla->verticalHeader()->setVisible(false);

    const QFontMetrics fm(grilla->font());
    // Widest text of each column so far, in twips, starting with its header.
    QList<double> anchos(columnas, 0.0);
    for (int i = 0; i < columnas; ++i) {
        PonerTexto(grilla, 0, i, rs.FieldName(i));
        anchos[i] = anchoTexto(fm, rs.FieldName(i));
    }

    // Starts at the record the caller left current, without moving to the first one; a recordset
    // already at its end gives a grid with headers only.
    for (; !rs.eof(); rs.MoveNext()) {
        const int r = grilla->rowCount();
        grilla->setRowCount(r + 1);
        for (int i = 0; i < columnas; ++i) {
            const QVariant v = rs.Fields(i);
            // A null field leaves the cell without an item, which Texto reads as empty and celda
            // creates on demand.
            if (!v.isValid() || v.isNull()) {
                continue;
            }
            auto *item = new QTableWidgetItem();
            for (const FuenteColumna &f : fuentes) {
                // The first entry for the column wins, even when it carries no font.
                if (f.columna == i) {
                    if (f.fuente) {
                        item->setFont(*f.fuente);
                    }
                    break;
                }
            }
            QString texto;
            double ancho = 0;
            if (esValorNumerico(v)) {
                const double numero = v.typeId() == QMetaType::QString
                                          ? TextoNumerico::aNumero(v.toString()).value_or(0)
                                          : v.toDouble();
                // enteros goes before any format text.
                if (enteros) {
                    // Whole-number mode drops the decimals and ignores the locale's grouping.
                    texto = QString::number(TextoNumerico::redondearPar(numero));
                } else if (formato.compare(QStringLiteral("Scientific"), Qt::CaseInsensitive) ==
                               0 &&
                           QString::number(numero).size() <= 6) {
                    // A short number is shown as it is, yet the column is given room for its
                    // scientific form: 12.5 takes 4 characters and stays plain, while 1234567
                    // becomes "1.23457e+06" in this test, exceeds 6 and is formatted.
                    texto = textoPropio(v);
                    ancho = anchoTexto(fm, conFormato(numero, formato));
                } else if (!formato.isEmpty()) {
                    texto = conFormato(numero, formato);
                } else {
                    texto = textoPropio(v);
                }
                // The old grids aligned numbers to the right by themselves.
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            } else {
                texto = textoPropio(v);
                item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            }
            item->setText(texto);
            grilla->setItem(r, i, item);
            // An ancho of 0 means that no special width was set, so the shown text is measured.
            anchos[i] = std::max(anchos[i], ancho > 0 ? ancho : double(anchoTexto(fm, texto)));
        }
    }
    for (int i = 0; i < columnas; ++i) {
        // The 240 twips add 16 pixels of air: a text of 70 pixels is 1050 twips, 1290 with the
        // margin, hence 86 pixels.
        grilla->setColumnWidth(i, aPixeles(double(TextoNumerico::redondearPar(anchos[i] + 240))));
    }
    grilla->setUpdatesEnabled(true);
    // The rows are already copied into the grid; the caller can't go on reading this recordset
    // afterwards.
    rs.Close();
    FormatoEncabezadoGrilla(grilla, 8);
}

void FormatoEncabezadoGrilla(QTableWidget *grilla, double tamano)
{
    if (Filas(grilla) <= 1) {
        return;
    }
    // The operator may widen a column with the mouse or a finger.
    grilla->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grilla->horizontalHeader()->setVisible(true);
    grilla->verticalHeader()->setVisible(false);
    grilla->setStyleSheet(QStringLiteral("QTableView { gridline-color: rgb(190, 190, 190); }"
                                         "QHeaderView::section { background-color: white;"
                                         " border: 1px solid rgb(190, 190, 190); padding: 2px; }"));
    // 800 twips come to 53 pixels, and the 500 of the rows below to 33.
    grilla->horizontalHeader()->setFixedHeight(aPixeles(800));
    grilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    QFont fuente = grilla->font();
    fuente.setPointSizeF(tamano);
    fuente.setFamily(QStringLiteral("Arial"));
    grilla->setFont(fuente);
    grilla->setWordWrap(true);
    grilla->verticalHeader()->setMinimumSectionSize(aPixeles(500));
    grilla->verticalHeader()->setDefaultSectionSize(aPixeles(500));
    QFont negrita = fuente;
    negrita.setBold(true);
    grilla->horizontalHeader()->setFont(negrita);
    grilla->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // A font or alignment held by a header item overrides that of the header view, so each item is
    // set as well.
    for (int i = 0; i < grilla->columnCount(); ++i) {
        if (QTableWidgetItem *item = celda(grilla, 0, i)) {
            item->setTextAlignment(Qt::AlignCenter);
            item->setFont(negrita);
        }
    }
    // Each fill of a grid with rows comes through here, so the check prevents a second hook on the
    // same grid.
    if (!clsMW::enganchada(grilla)) {
        // The hook lives as long as the grid.
        auto *gancho = new clsMW(grilla);
        gancho->InitMouseWheel(grilla);
    }
}

void ColorearFila(QTableWidget *grilla, const QColor &color, int fila)
{
    // With 5 data rows Filas gives 6, so −1 becomes row 5.
    const int r = fila == -1 ? Filas(grilla) - 1 : fila;
    for (int i = 0; i < grilla->columnCount(); ++i) {
        // celda creates the missing items, so cells left empty by null fields are coloured too.
        if (QTableWidgetItem *item = celda(grilla, r, i)) {
            item->setBackground(color);
        }
    }
}

void EliminarFilaGrilla(QTableWidget *grilla)
{
    const int r = FilaActual(grilla);
    if (r >= 1) {
        grilla->removeRow(r - 1);
    }
}

void LimpiarGrilla(QTableWidget *grilla)
{
    grilla->clearContents();
    grilla->setRowCount(0);
    for (int i = 0; i < grilla->columnCount(); ++i) {
        // takeHorizontalHeaderItem passes ownership to the caller, so the item must be deleted
        // here; deleting a null one does nothing. The number of columns stays.
        delete grilla->takeHorizontalHeaderItem(i);
    }
}

// Measures each header and data text in the grid's own font, ignoring fonts set on single cells;
// AnchoSegunTextos takes those into account.
void AjustarAnchoColumnas(QTableWidget *grilla)
{
    const QFontMetrics fm(grilla->font());
    for (int c = 0; c < grilla->columnCount(); ++c) {
        int ancho = anchoTexto(fm, Texto(grilla, 0, c));
        for (int r = 1; r < Filas(grilla); ++r) {
            ancho = std::max(ancho, anchoTexto(fm, Texto(grilla, r, c)));
        }
        grilla->setColumnWidth(c, aPixeles(ancho + 240));
    }
}

void AnchoSegunTextos(QTableWidget *grilla, int columna, int minimo)
{
    // The item view keeps the style's focus margin and one pixel on each side of a text; a few
    // more leave the grid line and some air.
    const int margen =
        2 * (grilla->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grilla) + 1) + 4;
    // Starting from minimo makes it the floor; this function works in pixels throughout.
    int ancho = minimo;
    const auto medir = [&](const QTableWidgetItem *item, const QFont &fuente) {
        if (item != nullptr) {
            // A font set on the item is the one it is drawn with, so it goes before the font of
            // the grid or header.
            const QVariant propia = item->data(Qt::FontRole);
            const QFontMetrics fm(propia.isValid() ? propia.value<QFont>() : fuente);
            ancho = std::max(ancho, fm.horizontalAdvance(item->text()) + margen);
        }
    };
    // A hidden header takes no part in the width.
    if (grilla->horizontalHeader()->isVisible()) {
        medir(grilla->horizontalHeaderItem(columna), grilla->horizontalHeader()->font());
    }
    for (int r = 0; r < grilla->rowCount(); ++r) {
        medir(grilla->item(r, columna), grilla->font());
    }
    grilla->setColumnWidth(columna, ancho);
}

void MarcarGrillaInterna(QTableWidget *grilla)
{
    grilla->setProperty(kPropiedadInterna, true);
}

void LimpiarGrillasFormulario(QWidget *ventana)
{
    // The search goes down through all nested children, so grids inside frames or tabs are found
    // as well.
    const auto grillas = ventana->findChildren<QTableWidget *>();
    for (QTableWidget *g : grillas) {
        if (!g->property(kPropiedadInterna).toBool()) {
            LimpiarGrilla(g);
        }
    }
}

int ColumnaPorNombre(QString &nombre, const QStringList &encabezados)
{
    return EncabezadoGrilla::ColumnaPorNombre(nombre, encabezados);
}

// Collects the header texts and hands them to the other overload; nombre is passed by reference
// and may come back changed.
int ColumnaPorNombre(QString &nombre, const QTableWidget *grilla)
{
    QStringList encabezados;
    for (int i = 0; i < grilla->columnCount(); ++i) {
        encabezados << Texto(grilla, 0, i);
    }
    return ColumnaPorNombre(nombre, encabezados);
}

QString TextoEncabezado(int columna, const QTableWidget *grilla)
{
    return Texto(grilla, 0, columna);
}

void UbicarEditorCelda(QTableView *grilla, QWidget *editor, int fila, int columna)
{
    // A current row is needed only when the caller names none.
    if (FilaActual(grilla) == 0 && fila < 1) {
        return;
    }
    QAbstractItemModel *modelo = grilla->model();
    if (!modelo) {
        return;
    }
    const int r = fila >= 1 ? fila - 1 : grilla->currentIndex().row();
    const int c = columna >= 0 ? columna : grilla->currentIndex().column();
    const QModelIndex indice = modelo->index(r, c);
    if (!indice.isValid()) {
        return;
    }
    // Makes the cell current before anything else, because EditarCeldaTexto and EditarCeldaCombo
    // read their text from the current cell.
    grilla->setCurrentIndex(indice);
    // Scrolling must come before visualRect, whose result depends on the scroll position.
    grilla->scrollTo(indice);
    const QRect celdaRect = grilla->visualRect(indice);
    QWidget *contenedor = editor->parentWidget() ? editor->parentWidget() : grilla->window();
    // The rectangle is relative to the viewport, while move() expects the coordinates of the
    // editor's parent. mapTo requires that parent to be an ancestor of the viewport.
    const QPoint esquina = grilla->viewport()->mapTo(contenedor, celdaRect.topLeft());
    editor->move(esquina);
    editor->resize(celdaRect.width(), editor->height());
    editor->raise();
    editor->show();
    editor->setFocus();
}

void EditarCeldaTexto(QTableWidget *grilla, QLineEdit *editor, int fila, int columna)
{
    UbicarEditorCelda(grilla, editor, fila, columna);
    // Still 0 when there was no row to edit; the editor then keeps its text.
    if (FilaActual(grilla) == 0) {
        return;
    }
    const QModelIndex i = grilla->currentIndex();
    // UbicarEditorCelda keeps the editor's own height; a text box is stretched to fill the row
    // instead.
    editor->resize(editor->width(), grilla->rowHeight(i.row()));
    editor->show();
    editor->setText(Texto(grilla, i.row() + 1, i.column()));
    editor->selectAll();
}

void EditarCeldaCombo(QTableWidget *grilla, QComboBox *editor, int fila, int columna)
{
    UbicarEditorCelda(grilla, editor, fila, columna);
    editor->show();
    editor->setCurrentText(Texto(grilla, FilaActual(grilla), ColumnaActual(grilla)));
    // Only an editable combo has a line edit; otherwise this is null and there is nothing to
    // select.
    if (QLineEdit *linea = editor->lineEdit()) {
        linea->selectAll();
    }
}

} // namespace modTabla
