#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct FichaProducto;
struct LineaComanda;

// The order grid of the order screen: a header row of 35 fixed texts and one row of texts per
// order line, either a stored line of the account on screen or a new line being entered. Cells
// are found by their header text (the first match, without regard to case), so "Mesero" is
// column 7 and "Descuento" column 11. Rows are counted as the screen counts them: row 0 is the
// header and the lines are rows 1 to Filas() - 1.
//
// Money cells hold money text (Utilidades::FormatoMoneda), the other numbers plain text in the
// regional notation (decimal comma); both read back with TextoNumerico. The grid is also the
// model the screen's view shows.
class GrillaPedido : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kColumnas = 35;
    // The 35 header texts in column order.
    static const QStringList &Encabezados();
    // The column of a header text; -1 when no header has it.
    static int Columna(const QString &encabezado);

    explicit GrillaPedido(QObject *parent = nullptr);

    // The header row and the lines.
    [[nodiscard]] int Filas() const { return int(m_filas.size()) + 1; }
    // Only the header row remains.
    void Limpiar();
    [[nodiscard]] QString Texto(int fila, int columna) const;
    [[nodiscard]] QString Texto(int fila, const QString &encabezado) const;
    void PonerTexto(int fila, int columna, const QString &texto);
    void PonerTexto(int fila, const QString &encabezado, const QString &texto);
    // A cell read as a number; empty when it holds no number.
    [[nodiscard]] std::optional<double> Numero(int fila, const QString &encabezado) const;
    // Appends an empty line; its row.
    int AgregarFila();
    // Removes a line; the lines below move up with their texts.
    void EliminarFila(int fila);
    [[nodiscard]] QColor ColorFila(int fila) const;
    void ColorearFila(int fila, const QColor &color);
    // Puts the lines back in the order of their "Fila" numbers (a stable sort).
    void OrdenarPorFila();
    // The "Fila" number of the next new line: one more than the largest on the grid, so that it
    // stays unique after lines were removed.
    [[nodiscard]] int SiguienteFila() const;

    // ---- The lines as the screen writes them ----
    // Appends a new line of one unit of the product at its sale price with its nine list prices;
    // its row.
    int AgregarProducto(const FichaProducto &producto);
    // Appends a text to the line's "Detalle", after a line break when it holds one already.
    void AgregarDetalle(int fila, const QString &texto);
    // The line's quantity, its value from the unit price and its tax from the unit tax.
    void CambiarCantidadProducto(double cantidad, int fila);
    // Re-prices every line by a price list (0: the base price): "Valor" and "Impuesto Valor"
    // become the list's unit price and tax times "Cnt". A line whose list price is 0 or less
    // keeps its value; one without a price in that list (a cell that holds no number) takes the
    // base price; with list 0 a line of base price 0 or less keeps its value.
    void AplicarListaPrecio(int lista);
    // Appends a stored line of the account with the list prices of its product; its row.
    int AgregarLineaCuenta(const LineaComanda &linea, const FichaProducto &producto);
    // The GROUPON units on the grid: the "Cnt" of every line named "GROUPON" (trimmed, any case),
    // the running sum rounded to a whole number after each line, halves to even.
    [[nodiscard]] qint16 CuponesGroupon() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    struct Fila {
        QStringList celdas;
        QColor color;
    };
    // Appends a line with the nine list prices and their taxes of a product; its row.
    int agregarLinea(Fila fila, const FichaProducto &listas);

    QList<Fila> m_filas;
};
