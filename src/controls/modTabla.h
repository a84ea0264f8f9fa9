#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QComboBox;
class QLineEdit;
class QTableView;
class QTableWidget;
class QWidget;
class Recordset;

// Stateless operations that the screens run on their own grids (QTableWidget), counted as the
// old grids counted them: grid row 0 is the header row (the table's horizontal header) and data
// rows are 1 to Filas − 1; columns from 0. Lengths given or returned in twips (1440 to the inch,
// 15 to a pixel) unless a name says pixels.
namespace modTabla {

// A column shown in a font of its own by LlenarGrilla.
struct FuenteColumna {
    int columna = -1;
    std::optional<QFont> fuente;
};

constexpr int kTwipsPorPixel = 15;
[[nodiscard]] int aPixeles(double twips);
[[nodiscard]] int aTwips(int pixeles);

// Cell access with the header as row 0.
[[nodiscard]] int Filas(const QTableWidget *grilla);
void PonerFilas(QTableWidget *grilla, int filas);
[[nodiscard]] QString Texto(const QTableWidget *grilla, int fila, int columna);
void PonerTexto(QTableWidget *grilla, int fila, int columna, const QString &texto);
// The current grid row (0 when no data row is current) and column.
[[nodiscard]] int FilaActual(const QTableView *grilla);
[[nodiscard]] int ColumnaActual(const QTableView *grilla);

// Fills the grid from the recordset's current record to its end, sizes the columns to their
// texts, closes the recordset and styles the header.
void LlenarGrilla(Recordset &rs, QTableWidget *grilla, bool enteros = false,
                  const QString &formato = {}, const QList<FuenteColumna> &fuentes = {});
// Header row bold and centred, Arial at the size, row selection, the wheel hook; nothing at all
// unless the grid has a data row.
void FormatoEncabezadoGrilla(QTableWidget *grilla, double tamano);
// Back colour of a whole row; −1 is the last row.
void ColorearFila(QTableWidget *grilla, const QColor &color, int fila = -1);
// Removes the current data row with its texts and colours; nothing when no data row is current.
void EliminarFilaGrilla(QTableWidget *grilla);
// Clears every cell, the header texts included, and leaves the header row alone.
void LimpiarGrilla(QTableWidget *grilla);
void AjustarAnchoColumnas(QTableWidget *grilla);
// Widens one column (never narrows it below minimo pixels) so that its widest text, header
// included, shows whole in the font each cell is drawn with.
void AnchoSegunTextos(QTableWidget *grilla, int columna, int minimo);
// LimpiarGrilla on every grid of the window that is not part of a control of its own.
void LimpiarGrillasFormulario(QWidget *ventana);
// The first column whose header, without line breaks, trimmed and upper-cased, equals the name
// treated alike; −1 when none. The caller's name loses its line breaks.
int ColumnaPorNombre(QString &nombre, const QTableWidget *grilla);
int ColumnaPorNombre(QString &nombre, const QStringList &encabezados);
[[nodiscard]] QString TextoEncabezado(int columna, const QTableWidget *grilla);

// Lays an editor over a cell of the grid (−1: the current row or column) and shows it; nothing
// when no data row is current. The editor must share the grid's window.
void UbicarEditorCelda(QTableView *grilla, QWidget *editor, int fila = -1, int columna = -1);
void EditarCeldaTexto(QTableWidget *grilla, QLineEdit *editor, int fila = -1, int columna = -1);
void EditarCeldaCombo(QTableWidget *grilla, QComboBox *editor, int fila = -1, int columna = -1);

// Marks a grid that belongs to a control of its own (a search box's lists), which
// LimpiarGrillasFormulario leaves alone.
void MarcarGrillaInterna(QTableWidget *grilla);

} // namespace modTabla
