// The grid's appearance: the progress bar, fixed columns, sort order, row heights and merged
// rows, fonts, cell colours and alignment, and the title rows. The part of FlexGridReport that
// only dresses what is loaded, in a file of its own so the grid's loading stays readable.
#include "FlexGridReport.h"

#include "ColumnasFijas.h"
#include "FlexGridReportComun.h"
#include "ModeloGrillaReporte.h"
#include "ProxyGrillaReporte.h"
#include "TextValidador.h"
#include "modTabla.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPalette>
#include <QProgressBar>
#include <QTableView>
#include <QTableWidget>

#include <algorithm>
#include <utility>

namespace {

using FlexGridReportComun::esNumeroVariant;

} // namespace

// ---------------------------------------------------------------- appearance

void FlexGridReport::TipoTextPivote(int tipo)
{
    m_txtPivote->tipo(tipo);
}

void FlexGridReport::Filtro(bool filtro)
{
    // alHacerClicEncabezado reads this flag: header clicks choose a column to filter by only while
    // it is on.
    m_filtro = filtro;
    AcomodarControles();
}

int FlexGridReport::ProgressBarMinValue() const
{
    return m_barra->minimum();
}
void FlexGridReport::ProgressBarMinValue(int valor)
{
    m_barra->setMinimum(valor);
}
int FlexGridReport::ProgressBarMaxValue() const
{
    return m_barra->maximum();
}
void FlexGridReport::ProgressBarMaxValue(int valor)
{
    m_barra->setMaximum(valor);
}
int FlexGridReport::ProgressBarValue() const
{
    return m_barra->value();
}
void FlexGridReport::ProgressBarValue(int valor)
{
    m_barra->setValue(std::max(0, valor));
}
bool FlexGridReport::ProgressBarVisible() const
{
    return m_barra->value() > 0;
}
void FlexGridReport::ProgressBarVisible(bool visible)
{
    m_barra->setVisible(visible);
}

void FlexGridReport::BackColor(const QColor &color)
{
    QPalette pal = m_tabla->palette();
    // Only the Base colour changes. CellBackColor gives it back for a cell that has no colour of
    // its own.
    pal.setColor(QPalette::Base, color);
    m_tabla->setPalette(pal);
}

void FlexGridReport::FixedCols(int columnas)
{
    // At least one column must stay free and there must be two data rows, as rows() counts the
    // header. Otherwise the call is ignored and the columns fixed before stay fixed: with 5
    // columns, 4 is the most accepted.
    if (columnas >= m_modelo->columnCount() || rows() <= 2) {
        return;
    }
    m_fixedCols = std::max(0, columnas);
    // The helper is made on the first call that fixes a column. A later 0 still goes to it, which
    // is how the columns are released.
    if (!m_columnasFijas && m_fixedCols > 0) {
        m_columnasFijas = new ColumnasFijas(m_tabla);
    }
    if (m_columnasFijas) {
        m_columnasFijas->fijar(m_fixedCols);
    }
}

void FlexGridReport::Sort(int orden)
{
    // Of the orders 1 to 8 only odd or even counts: 5 sorts as 1 does and 6 as 2. The column is
    // the current one, and m_ordenActual is not touched, so the header's double click keeps its
    // own turn.
    if (orden < 1 || orden > 8) {
        return;
    }
    m_modelo->ordenar(m_columnaActual, orden % 2 == 1);
}

void FlexGridReport::RowHeightMin(int twips)
{
    const int px = modTabla::aPixeles(twips);
    m_tabla->verticalHeader()->setMinimumSectionSize(px);
    // The default height is raised to the new minimum but never lowered here: with a default of 30
    // pixels, a minimum of 24 leaves it at 30 and one of 40 makes it 40.
    if (m_tabla->verticalHeader()->defaultSectionSize() < px) {
        m_tabla->verticalHeader()->setDefaultSectionSize(px);
    }
}

int FlexGridReport::RowHeight(int fila) const
{
    // Row 0 is the header, which is a widget apart from the rows; grid row 1 is the view's row 0.
    if (fila == 0) {
        return modTabla::aTwips(m_tabla->horizontalHeader()->height());
    }
    return modTabla::aTwips(m_tabla->rowHeight(fila - 1));
}

void FlexGridReport::RowHeight(int fila, int twips)
{
    if (fila == 0) {
        m_tabla->horizontalHeader()->setFixedHeight(modTabla::aPixeles(twips));
    } else {
        m_tabla->setRowHeight(fila - 1, modTabla::aPixeles(twips));
    }
}

void FlexGridReport::MergeRow(int indice, bool estado)
{
    // The set keeps row numbers, not cells, so a row asked for before it exists is joined when
    // aplicarCombinaciones runs with enough rows.
    if (estado) {
        m_filasCombinadas.insert(indice);
    } else {
        m_filasCombinadas.remove(indice);
    }
    aplicarCombinaciones();
}

void FlexGridReport::aplicarCombinaciones()
{
    // The spans are rebuilt from nothing, or those of a row taken out of the set would stay. The
    // texts come from the proxy, so the joins follow what is shown at that position.
    m_tabla->clearSpans();
    const int columnas = m_proxy->columnCount();
    for (const int fila : std::as_const(m_filasCombinadas)) {
        // The header row has no cells to join; a row beyond the grid has nothing to show.
        if (fila < 1 || fila >= rows()) {
            continue;
        }
        const int r = fila - 1;
        // Column 0, the link column, is never joined. With A A B B B in columns 1 to 5, c = 1 runs
        // to fin = 3 and spans 2 cells, then c = 3 runs to fin = 6 and spans 3. Empty neighbours
        // count as equal and join too.
        int c = 1;
        while (c < columnas) {
            const QString texto = m_proxy->index(r, c).data().toString();
            int fin = c + 1;
            // A run stops at a hidden column: what is not shown is never joined.
            while (fin < columnas && !m_tabla->isColumnHidden(fin) && !m_tabla->isColumnHidden(c) &&
                   m_proxy->index(r, fin).data().toString() == texto) {
                ++fin;
            }
            // A run of one cell needs no span, and Qt warns when it is given one.
            if (fin - c > 1) {
                m_tabla->setSpan(r, c, 1, fin - c);
            }
            c = fin;
        }
    }
}

double FlexGridReport::FontSize() const
{
    return m_fuente.pointSizeF();
}

void FlexGridReport::FontSize(double tamano)
{
    if (tamano <= 0) {
        return;
    }
    // The table and the model each get the font, so m_fuente must be complete before this point.
    m_fuente.setPointSizeF(tamano);
    m_tabla->setFont(m_fuente);
    m_modelo->setFuenteBase(m_fuente);
    // The 12 pixels are room around the text, and the minimum set through RowHeightMin still
    // holds: a font 17 high asks for 29, but a minimum of 35 wins.
    const int alto = QFontMetrics(m_fuente).height() + 12;
    m_tabla->verticalHeader()->setDefaultSectionSize(
        std::max(alto, m_tabla->verticalHeader()->minimumSectionSize()));
}

void FlexGridReport::CellFontSize(int tamano)
{
    if (auto *c = m_modelo->celdaEditable(filaModelo(m_filaActual), m_columnaActual)) {
        // The size is kept in one byte: without the clamp, 300 would wrap round to 44.
        c->tamano = quint8(std::clamp(tamano, 1, 255));
        // celdaEditable hands out the model's own cell, so writing to it tells the view nothing;
        // this call does.
        m_modelo->avisarCambio(filaModelo(m_filaActual), m_columnaActual, m_columnaActual);
    }
}

bool FlexGridReport::CellFontBold() const
{
    const auto *c = m_modelo->celda(filaModelo(m_filaActual), m_columnaActual);
    return c && c->negrita > 0;
}

void FlexGridReport::CellFontBold(bool negrita)
{
    if (auto *c = m_modelo->celdaEditable(filaModelo(m_filaActual), m_columnaActual)) {
        c->negrita = negrita ? 1 : 0;
        m_modelo->avisarCambio(filaModelo(m_filaActual), m_columnaActual, m_columnaActual);
    }
}

void FlexGridReport::CellForeColor(const QColor &color)
{
    if (auto *c = m_modelo->celdaEditable(filaModelo(m_filaActual), m_columnaActual)) {
        c->frente = color.rgb();
        // The flag tells a chosen colour from none, since black is a valid value too.
        c->tieneFrente = true;
        m_modelo->avisarCambio(filaModelo(m_filaActual), m_columnaActual, m_columnaActual);
    }
}

void FlexGridReport::CellAlignment(int alineacion)
{
    if (auto *c = m_modelo->celdaEditable(filaModelo(m_filaActual), m_columnaActual)) {
        c->alineacion = qint8(alineacion);
        m_modelo->avisarCambio(filaModelo(m_filaActual), m_columnaActual, m_columnaActual);
    }
}

QColor FlexGridReport::CellBackColor() const
{
    const auto *c = m_modelo->celda(filaModelo(m_filaActual), m_columnaActual);
    return c && c->tieneFondo ? QColor::fromRgb(c->fondo)
                              : m_tabla->palette().color(QPalette::Base);
}

void FlexGridReport::CellBackColor(const QColor &color)
{
    if (auto *c = m_modelo->celdaEditable(filaModelo(m_filaActual), m_columnaActual)) {
        c->fondo = color.rgb();
        c->tieneFondo = true;
        m_modelo->avisarCambio(filaModelo(m_filaActual), m_columnaActual, m_columnaActual);
    }
}

int FlexGridReport::Width() const
{
    return modTabla::aTwips(width());
}

void FlexGridReport::Redraw(bool dibujar)
{
    m_tabla->setUpdatesEnabled(dibujar);
}

void FlexGridReport::tablasVisibles(bool visibles)
{
    m_tabla->setVisible(visibles);
}

void FlexGridReport::PintarFila(int fila, const QColor &Color)
{
    // -1 stands for the last row in view. filaModelo then gives the model's row, where the colours
    // are kept.
    const int visible = fila == -1 ? rows() - 1 : fila;
    const int f = filaModelo(visible);
    if (f < 0) {
        return;
    }
    for (int c = 0; c < m_modelo->columnCount(); ++c) {
        auto *celda = m_modelo->celdaEditable(f, c);
        celda->fondo = Color.rgb();
        celda->tieneFondo = true;
    }
    // One notice for the whole row, once its cells are done, instead of one for each cell.
    m_modelo->avisarCambio(f, 0, m_modelo->columnCount() - 1);
}

void FlexGridReport::ColorearCelda(const QColor &Color, int fila, const QVariant &Columna)
{
    const int c = esNumeroVariant(Columna) ? columnaGrilla(Columna) - 1
                                           : columnaPorNombre(Columna.toString());
    if (auto *celda = m_modelo->celdaEditable(fila - 1, c)) {
        celda->fondo = Color.rgb();
        celda->tieneFondo = true;
        m_modelo->avisarCambio(fila - 1, c, c);
    }
}

void FlexGridReport::ColorearFilaColumna(QTableWidget *Tabla, const QColor &Color, int &fila,
                                         int &Columna, int desdeFila, int desdeColumna)
{
    if (!Tabla) {
        return;
    }
    // fila and Columna are references: a -1 is replaced by the last row or column, and the caller
    // gets that number back.
    if (fila == -1) {
        fila = modTabla::Filas(Tabla) - 1;
    }
    if (Columna == -1) {
        Columna = Tabla->columnCount() - 1;
    }
    const auto pintar = [Tabla, &Color](int r, int c) {
        if (r < 1 || r >= modTabla::Filas(Tabla) || c < 0 || c >= Tabla->columnCount()) {
            return;
        }
        // A QTableWidget has no item where nothing was set, so one is made to hold the colour;
        // setItem gives it to the table, which deletes it.
        QTableWidgetItem *item = Tabla->item(r - 1, c);
        if (!item) {
            item = new QTableWidgetItem();
            Tabla->setItem(r - 1, c, item);
        }
        item->setBackground(Color);
    };
    // Paints along row fila from column desdeFila, then down column Columna from row desdeColumna.
    // With fila 3, Columna 4 and both starts at 1, that is row 3 over columns 1 to 4 and column 4
    // over rows 1 to 3.
    for (int c = desdeFila; c <= Columna; ++c) {
        pintar(fila, c);
    }
    for (int r = desdeColumna; r <= fila; ++r) {
        pintar(r, Columna);
    }
}

void FlexGridReport::Titulo1(int fila)
{
    const int f = filaModelo(fila);
    if (f < 0) {
        return;
    }
    // The row becomes the current one and the column stays. Bold and size go to this row's cells
    // alone, without the link column.
    setCeldaActual(fila, m_columnaActual);
    for (int c = 1; c < m_modelo->columnCount(); ++c) {
        auto *celda = m_modelo->celdaEditable(f, c);
        celda->negrita = 1;
        celda->tamano = 12;
    }
    m_modelo->avisarCambio(f, 1, m_modelo->columnCount() - 1);
}

void FlexGridReport::Titulo2(int fila)
{
    setCeldaActual(fila, m_columnaActual);
    // Bold must be set first, as FontSize is what hands m_fuente to the table and the model. This
    // is the grid's base font, not that of one row.
    m_fuente.setBold(true);
    FontSize(10);
}
