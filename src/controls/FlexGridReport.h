#pragma once

#include "data/clsConnAdmin.h"
#include "domain/ListadoReporte.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPersistentModelIndex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>

#include <memory>

class GrillaExportable;
class ModeloGrillaReporte;
class ProxyGrillaReporte;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class ColumnasFijas;
class QTableView;
class QTableWidget;
class QTimer;
class QToolButton;
class Recordset;
class TextValidador;
class clsMW;

// The report grid of the back-office screens: a query result listed with a filter strip on top
// and buttons at the bottom to send it to a workbook or a web page, print it or copy it.
//
// Rows are counted as grid rows: row 0 is the header and data rows follow; a column is a data
// column number (0 the first) or a header text in any letter case, except where a member speaks
// of grid columns (the hidden link column is grid column 0). Every loaded row lives in one model
// (object name "TablaAuxiliar"); the visible grid "TablaConsulta" shows the rows that passed the
// last filter, so whatever is done through a visible row reaches that very row.
class FlexGridReport : public QWidget {
    Q_OBJECT
public:
    explicit FlexGridReport(QWidget *parent = nullptr);
    ~FlexGridReport() override;

    // Title of the exports; the host sets it directly or in BeforeExport.
    QString NombreArchivo;

    // Saved properties "Filtro" (default false) and "FontSize" (default 8).
    void ReadProperties(const QVariantMap &propiedades);
    [[nodiscard]] QVariantMap WriteProperties() const;

    void TipoTextPivote(int tipo);
    [[nodiscard]] bool Filtro() const { return m_filtro; }
    void Filtro(bool filtro);
    [[nodiscard]] QString Text() const;
    void Text(const QString &texto);
    [[nodiscard]] int ProgressBarMinValue() const;
    void ProgressBarMinValue(int valor);
    [[nodiscard]] int ProgressBarMaxValue() const;
    void ProgressBarMaxValue(int valor);
    [[nodiscard]] int ProgressBarValue() const;
    void ProgressBarValue(int valor);
    [[nodiscard]] bool ProgressBarVisible() const;
    void ProgressBarVisible(bool visible);
    void BackColor(const QColor &color);
    // Freezes the first grid columns (the link column counts) while the others scroll sideways;
    // applied only below the column count and on a grid of more than 2 rows. 0 frees them.
    void FixedCols(int columnas);
    [[nodiscard]] int FixedCols() const { return m_fixedCols; }
    [[nodiscard]] QString TextMatrix(int fila, const QVariant &Columna) const;
    void TextMatrix(int fila, const QVariant &Columna, const QString &valor);
    [[nodiscard]] QVariant valor(int fila, const QVariant &Columna) const;
    void ValorSConsulta(int fila, const QVariant &Columna, const QVariant &value);
    // fila counts the rows of the model (all loaded rows, shown or not).
    void ValorSAuxiliar(int fila, const QVariant &Columna, const QVariant &value);
    void ValorS(int fila, const QVariant &Columna, const QVariant &value);
    [[nodiscard]] QVariant ValorAuxiliar(int fila, const QVariant &Columna) const;
    [[nodiscard]] int ContadorFilas() const { return rows(); }
    [[nodiscard]] int ContadorColumnas() const;
    [[nodiscard]] int MouseRow() const { return m_filaRaton; }
    [[nodiscard]] int MouseCol() const { return m_columnaRaton; }
    void Sort(int orden);
    [[nodiscard]] int row() const;
    void row(int fila);
    [[nodiscard]] int rows() const;
    void rows(int filas);
    [[nodiscard]] int RowsAux() const;
    void RowHeightMin(int twips);
    [[nodiscard]] int RowHeight(int fila) const;
    void RowHeight(int fila, int twips);
    [[nodiscard]] QString Col() const;
    void Col(const QVariant &columna);
    [[nodiscard]] int Cols() const;
    void Cols(int columnas);
    // Row indice (a visible data row, from 1) shows each run of equal adjacent cells as one
    // cell, at every load, filter and sort, until it is set off.
    void MergeRow(int indice, bool estado);
    [[nodiscard]] double FontSize() const;
    void FontSize(double tamano);
    void CellFontSize(int tamano);
    [[nodiscard]] bool CellFontBold() const;
    void CellFontBold(bool negrita);
    void CellForeColor(const QColor &color);
    void CellAlignment(int alineacion);
    [[nodiscard]] QStringList ListArray() const { return m_textosFila; }
    [[nodiscard]] int ColWidth(const QVariant &Columna) const;
    void ColWidth(const QVariant &Columna, int ancho);
    [[nodiscard]] QColor CellBackColor() const;
    void CellBackColor(const QColor &color);
    [[nodiscard]] int Width() const;
    void Redraw(bool dibujar);
    void ComboAddItem(const QString &Item);
    void ComboClear();
    // Loads the grid from a query with all its parameters; false when the query failed.
    bool CargarTablaSql(const QString &consulta, const Parametros &parametros = {});
    // Loads the grid from the recordset and closes it; false when a load is already running.
    bool CargarTabla(Recordset &rs);
    // Loads a list that logic composed: its columns under their titles, each value written as
    // its column's kind is shown (money as the house writes it), the widths each column asks
    // for (hidden ones at 0), the rows painted by what they stand for; the widths it gives
    // replace the preset ones. No column is given less than its header and its texts: the
    // widest-parted text column in view gives up what they take and fills the grid to its edge,
    // and only once it is down to its own texts do the others give up their room. False when a
    // load is already running.
    bool CargarListado(const ListadoReporte &listado);
    // What a visible row stands for, as the list that loaded it said, whatever colour it shows
    // now; Ninguno for a row that no list loaded.
    [[nodiscard]] ListadoReporte::Resalte ResalteFila(int fila) const;
    // The colour of the rows of a meaning (invalid for none): a screen's legend shows the very
    // colours of its list.
    [[nodiscard]] static QColor ColorResalte(ListadoReporte::Resalte resalte);
    // Loads rows that stay out of sight until the next filter.
    bool CargarTablaAuxiliar(Recordset &rs);
    void PintarFila(int fila, const QColor &Color);
    void Limpiar();
    // Appends a row: the data columns' texts separated by TAB.
    void AddItem(const QString &fila);
    void UbicarComboboxTabla(const QString &Columna);
    void tablasVisibles(bool visibles);
    void FormatoTabla();
    void Filtrar(const QString &Clave, const QString &Columna);
    void UbicarTextBox(const QString &Columna);
    void Refresh() {}
    // Paints grid columns desdeColumna..Columna of row fila and rows desdeFila..fila of grid
    // column Columna of a screen's grid; −1 stands for the last row or column.
    void ColorearFilaColumna(QTableWidget *Tabla, const QColor &Color, int &fila, int &Columna,
                             int desdeFila, int desdeColumna);
    // fila counts the rows of the model; a number is a grid column.
    void ColorearCelda(const QColor &Color, int fila, const QVariant &Columna);
    void EliminaColumna(const QVariant &Columna);
    // Removes the current visible row (the argument is not consulted).
    void EliminarFila(int fila = 0);
    // Writes a workbook; an empty path becomes a new report file "Reporte ZafiroPOS" in the
    // temporary folder (Utilidades::ArchivoInforme) and comes back.
    bool ExportarExcel2(QString &ruta);
    [[nodiscard]] QProgressBar *ProgressBar() const { return m_barra; }
    void ProgressBar(QProgressBar *) {}
    void Titulo1(int fila);
    void Titulo2(int fila);
    // Preset widths in twips by exact header text; 0 hides the column.
    [[nodiscard]] QHash<QString, int> &colsWidth() { return m_colsWidth; }
    void colsWidth(const QHash<QString, int> &anchos) { m_colsWidth = anchos; }
    [[nodiscard]] QString ConvertirHtml() const;
    void ExportarExcel();
    void ExportarWeb();
    // Wraps html in the page (html receives it), writes the file and returns its path, or an
    // empty text after telling the operator that it could not be written.
    QString WriteHtml(QString &html, const QString &title, const QString &extension);
    // The copy button: every row, header included, to the clipboard as TAB-separated lines.
    void CopiarPortapapeles();

    [[nodiscard]] int FilaEdicion() const { return m_filaEdicion; }
    [[nodiscard]] int ColumnaEdicion() const { return m_columnaEdicion; }
    [[nodiscard]] QString ColumnaFiltro() const { return m_columnaFiltro; }
    [[nodiscard]] int OrdenActual() const { return m_ordenActual; }
    // The visible grid as the workbook export reads it.
    [[nodiscard]] const GrillaExportable &grillaVisible() const;

signals:
    void SelectRow();
    void DblClk();
    void Scroll();
    void BeforeExport(QString &NombreArchivo);
    void PrintClick();
    void TextPivoteKeyPress(int &KeyAscii);
    void ComboKeyPress(int &KeyAscii);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Visible;

    void construirPartes();
    // The parts construirPartes builds, in its order: the search row above the grid, the grid
    // with its signals, the status bar with its buttons and progress bar, and the in-cell
    // editors laid over the grid.
    void construirEncabezado();
    void construirTabla();
    void construirBarraEstado();
    void construirEditores();
    void AcomodarControles();
    // CargarTabla's load; with conTitulos, a recordset without rows still heads the grid with its
    // fields, as a list that logic composed has its columns whether or not it has rows. A list
    // names the grid column that takes what the others leave (−1 none).
    bool cargarTabla(Recordset &rs, bool conTitulos, int columnaResto = -1);
    void LlenarTabla(Recordset &rs, bool mostradas);
    void FormatearGrilla(bool visible);
    void aplicarAnchos();
    // The spans of the rows set by MergeRow, for the rows the grid shows now.
    void aplicarCombinaciones();
    void aplicarAncho(int columna);
    // Fits the columns shown to the grid (FlexGridReportComun::repartirAnchos): the last one ends
    // inside it when their texts leave room for it, and a list's rest column reaches its edge.
    void ajustarAlVisor();
    // The pixels the widest text of the column needs, its header included; measured once per
    // change of the column's texts or of the fonts.
    [[nodiscard]] int anchoTextos(int columna) const;
    [[nodiscard]] int medirTextos(int columna, const QFont &encabezado, const QFont &celdas) const;
    void olvidarAnchosTextos(int desde, int hasta);
    [[nodiscard]] int columnaGrilla(const QVariant &Columna) const;
    [[nodiscard]] int columnaPorNombre(QString nombre) const;
    [[nodiscard]] int filaModelo(int filaVisible) const;
    [[nodiscard]] QString textoVisible(int fila, int columnaGrilla) const;
    void escribirCelda(int filaModelo, int columna, const QString &valor);
    void setCeldaActual(int fila, int columna);
    void alHacerClic(int filaVisible, int columna);
    void alHacerClicEncabezado(int columna);
    void alHacerDobleClicEncabezado(int columna);
    void alPulsarTeclaPivote(int &tecla);
    void alPulsarTeclaCombo(int &tecla);
    void escribirEdicion(const QString &texto);
    void alDesplazar();
    void filtrarDesdeCaja();
    void abrir(const QString &ruta);
    [[nodiscard]] QString marcaHora() const;
    void elegirColumnaEdicion(const QString &Columna);
    void mostrarEditor(QWidget *editor);

    ModeloGrillaReporte *m_modelo;
    ProxyGrillaReporte *m_proxy;
    QWidget *m_header = nullptr;
    QLabel *m_labelFiltro = nullptr;
    QLineEdit *m_textBuscar = nullptr;
    QToolButton *m_imgLupa = nullptr;
    QTableView *m_tabla = nullptr;
    QWidget *m_statusBar = nullptr;
    QToolButton *m_cmdExcel = nullptr;
    QToolButton *m_cmdPrint = nullptr;
    QToolButton *m_cmdCopy = nullptr;
    QToolButton *m_cmdWeb = nullptr;
    QProgressBar *m_barra = nullptr;
    TextValidador *m_txtPivote = nullptr;
    QComboBox *m_combo = nullptr;
    clsMW *m_rueda = nullptr;
    QTimer *m_ajusteAnchos = nullptr;
    std::unique_ptr<Visible> m_visible;

    bool m_filtro = false;
    bool m_cargando = false;
    bool m_ajustandoAnchos = false;
    int m_filaEdicion = 0;
    int m_columnaEdicion = 0;
    QPersistentModelIndex m_celdaEdicion;
    QString m_columnaFiltro;
    int m_ordenActual = 0;
    QStringList m_textosFila;
    QHash<QString, int> m_colsWidth;
    QList<int> m_anchos; // twips per grid column
    // The grid column of the loaded list that takes the width the others leave; −1 when the grid
    // holds no list or the list has no text column in view.
    int m_columnaResto = -1;
    // The widest text of each column as last measured (−1: to measure) and the fonts it was
    // measured in: a load gives the widths three or four times over, and measuring a thousand
    // rows of every column each time cost a month's history list half its time.
    mutable QList<int> m_anchosTextos;
    mutable QFont m_fuenteMedidaEncabezado;
    mutable QFont m_fuenteMedidaCeldas;
    QFont m_fuente;
    int m_filaActual = 0;
    int m_columnaActual = 1;
    int m_filaRaton = 0;
    int m_columnaRaton = 0;
    int m_fixedCols = 0;
    ColumnasFijas *m_columnasFijas = nullptr;
    QSet<int> m_filasCombinadas;
    Recordset m_rstSet;
};
