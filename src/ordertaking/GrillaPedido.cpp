/*
 * Keeps the order lines as rows of text cells and works out their money cells from the unit prices
 * and taxes held in the same row. A line from the catalogue or from a stored account is built
 * whole, completed with nine list prices and inserted in one step; later edits go through
 * PonerTexto, which tells the view what changed. Quantity and price-list changes write Valor and
 * Impuesto Valor but leave the unit cells alone, so repeating them adds no rounding drift. Callers
 * count lines from 1, the list and the Qt model from 0, hence the fila - 1 throughout.
 */
#include "GrillaPedido.h"

#include "catalogue/FichaProducto.h"

#include "data/EncabezadoGrilla.h"
#include "data/FormatoFijo.h"
#include "domain/LineaComanda.h"
#include "data/TextoNumerico.h"
#include "data/Utilidades.h"

#include <algorithm>
#include <cmath>

namespace {

QString numero(double valor)
{
    return TextoNumerico::textoPorDefecto(valor);
}

// The columns every line operation writes, found once by their header texts.
struct Columnas {
    int codigo = GrillaPedido::Columna(QStringLiteral("Codigo"));
    int cnt = GrillaPedido::Columna(QStringLiteral("Cnt"));
    int nombre = GrillaPedido::Columna(QStringLiteral("Nombre"));
    int valor = GrillaPedido::Columna(QStringLiteral("Valor"));
    int idComanda = GrillaPedido::Columna(QStringLiteral("IdComanda"));
    int impuestoValor = GrillaPedido::Columna(QStringLiteral("Impuesto Valor"));
    int impuestoNombre = GrillaPedido::Columna(QStringLiteral("Impuesto Nombre"));
    int mesero = GrillaPedido::Columna(QStringLiteral("Mesero"));
    int detalle = GrillaPedido::Columna(QStringLiteral("Detalle"));
    int fila = GrillaPedido::Columna(QStringLiteral("Fila"));
    int area = GrillaPedido::Columna(QStringLiteral("Area"));
    int descuento = GrillaPedido::Columna(QStringLiteral("Descuento"));
    int categoria = GrillaPedido::Columna(QStringLiteral("Categoria"));
    int precioBase = GrillaPedido::Columna(QStringLiteral("PrecioBase"));
    int impuestoBase = GrillaPedido::Columna(QStringLiteral("ImpuestoBase"));
    // Only the first of the nine list columns is looked up; list n is reached as precioBase1 + n -
    // 1, so the nine headers must stay adjacent and in order. The same holds for impuestoBase1.
    int precioBase1 = GrillaPedido::Columna(QStringLiteral("PrecioBase1"));
    int impuestoBase1 = GrillaPedido::Columna(QStringLiteral("ImpuestoBase1"));
    int pDescuento = GrillaPedido::Columna(QStringLiteral("pDescuento"));
};

// The columns are searched once, on the first call, and shared by every grid; this works because
// the headers never change.
const Columnas &col()
{
    static const Columnas c;
    return c;
}

} // namespace

const QStringList &GrillaPedido::Encabezados()
{
    // 15 names, two runs of nine and two closing names make 35. The total must equal kColumnas,
    // which bounds the cells of each row and the sections headerData looks up here.
    static const QStringList encabezados = [] {
        QStringList h{QStringLiteral("Codigo"),
                      QStringLiteral("Cnt"),
                      QStringLiteral("Nombre"),
                      QStringLiteral("Valor"),
                      QStringLiteral("IdComanda"),
                      QStringLiteral("Impuesto Valor"),
                      QStringLiteral("Impuesto Nombre"),
                      QStringLiteral("Mesero"),
                      QStringLiteral("Detalle"),
                      QStringLiteral("Fila"),
                      QStringLiteral("Area"),
                      QStringLiteral("Descuento"),
                      QStringLiteral("Categoria"),
                      QStringLiteral("PrecioBase"),
                      QStringLiteral("ImpuestoBase")};
        for (int i = 1; i <= 9; ++i) {
            h << QStringLiteral("PrecioBase%1").arg(i);
        }
        for (int i = 1; i <= 9; ++i) {
            h << QStringLiteral("ImpuestoBase%1").arg(i);
        }
        // This second "Mesero" is column 33; a search by name stops at column 7, so it can be
        // reached only by its number.
        h << QStringLiteral("Mesero") << QStringLiteral("pDescuento");
        return h;
    }();
    return encabezados;
}

int GrillaPedido::Columna(const QString &encabezado)
{
    QString nombre = encabezado;
    return EncabezadoGrilla::ColumnaPorNombre(nombre, Encabezados());
}

GrillaPedido::GrillaPedido(QObject *parent) : QAbstractTableModel(parent) {}

void GrillaPedido::Limpiar()
{
    beginResetModel();
    m_filas.clear();
    endResetModel();
}

QString GrillaPedido::Texto(int fila, int columna) const
{
    // Row 0, the header, reads as empty here, and so does column -1, the answer for an unknown
    // header text.
    if (fila < 1 || fila >= Filas() || columna < 0 || columna >= kColumnas) {
        return {};
    }
    return m_filas.at(fila - 1).celdas.at(columna);
}

QString GrillaPedido::Texto(int fila, const QString &encabezado) const
{
    return Texto(fila, Columna(encabezado));
}

void GrillaPedido::PonerTexto(int fila, int columna, const QString &texto)
{
    // A write outside the lines is dropped without a sign, so a misspelt header text loses the
    // value silently.
    if (fila < 1 || fila >= Filas() || columna < 0 || columna >= kColumnas) {
        return;
    }
    m_filas[fila - 1].celdas[columna] = texto;
    const QModelIndex i = index(fila - 1, columna);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

void GrillaPedido::PonerTexto(int fila, const QString &encabezado, const QString &texto)
{
    PonerTexto(fila, Columna(encabezado), texto);
}

std::optional<double> GrillaPedido::Numero(int fila, const QString &encabezado) const
{
    return TextoNumerico::aNumero(Texto(fila, encabezado));
}

int GrillaPedido::AgregarFila()
{
    const int r = int(m_filas.size());
    beginInsertRows({}, r, r);
    // The row starts with all its cells, empty, because the readers index celdas by column without
    // checking its length.
    m_filas.append(Fila{QStringList(kColumnas, QString()), {}});
    endInsertRows();
    return r + 1;
}

void GrillaPedido::EliminarFila(int fila)
{
    if (fila < 1 || fila >= Filas()) {
        return;
    }
    beginRemoveRows({}, fila - 1, fila - 1);
    m_filas.removeAt(fila - 1);
    endRemoveRows();
}

QColor GrillaPedido::ColorFila(int fila) const
{
    if (fila < 1 || fila >= Filas()) {
        return {};
    }
    return m_filas.at(fila - 1).color;
}

void GrillaPedido::ColorearFila(int fila, const QColor &color)
{
    if (fila < 1 || fila >= Filas()) {
        return;
    }
    m_filas[fila - 1].color = color;
    // The colour belongs to the whole line, so every column is announced as changed.
    emit dataChanged(index(fila - 1, 0), index(fila - 1, kColumnas - 1), {Qt::BackgroundRole});
}

void GrillaPedido::OrdenarPorFila()
{
    const int c = col().fila;
    // A line whose Fila cell holds no number sorts as 0, ahead of the numbered ones.
    const auto clave = [c](const Fila &f) {
        return TextoNumerico::aNumero(f.celdas.at(c)).value_or(0);
    };
    // Lines already in order raise no layout signals, so the view is not made to lay itself out
    // again for nothing.
    const bool ordenadas =
        std::is_sorted(m_filas.cbegin(), m_filas.cend(),
                       [&](const Fila &a, const Fila &b) { return clave(a) < clave(b); });
    if (ordenadas) {
        return;
    }
    emit layoutAboutToBeChanged();
    // Stability matters for equal numbers: lines numbered 3, 1, 3 become 1, 3, 3 with the two 3s
    // in their former order.
    std::stable_sort(m_filas.begin(), m_filas.end(),
                     [&](const Fila &a, const Fila &b) { return clave(a) < clave(b); });
    emit layoutChanged();
}

int GrillaPedido::SiguienteFila() const
{
    double mayor = 0;
    for (const Fila &f : m_filas) {
        mayor = std::max(mayor, TextoNumerico::aNumero(f.celdas.at(col().fila)).value_or(0));
    }
    // Lines numbered 1, 2 and 5 give 6, although the grid has only 4 rows with its header. Three
    // lines with blank numbers give 4, because the row count is the lower limit.
    return std::max(int(std::floor(mayor)) + 1, Filas());
}

// Expects a row already filled with the line's own cells and adds the list prices before inserting
// it, so the view is told once, of a complete line.
int GrillaPedido::agregarLinea(Fila fila, const FichaProducto &listas)
{
    const Columnas &c = col();
    for (int i = 0; i < 9; ++i) {
        // The product's arrays start at 0 and the lists at 1: PreciosBase[0] goes to
        // "PrecioBase1".
        fila.celdas[c.precioBase1 + i] = numero(listas.PreciosBase[i]);
        fila.celdas[c.impuestoBase1 + i] = numero(listas.ImpuestosBase[i]);
    }
    const int r = int(m_filas.size());
    beginInsertRows({}, r, r);
    m_filas.append(std::move(fila));
    endInsertRows();
    return r + 1;
}

int GrillaPedido::AgregarProducto(const FichaProducto &producto)
{
    const Columnas &c = col();
    // Taken before the insertion, this is the row the line is about to get: with two lines on the
    // grid it is 3. A new line carries that number as its IdComanda, where a stored line carries
    // its journal id.
    const int nueva = Filas();
    Fila f{QStringList(kColumnas, QString()), {}};
    f.celdas[c.codigo] = producto.CodigoAB;
    f.celdas[c.cnt] = QStringLiteral("1");
    f.celdas[c.nombre] = producto.NombreProducto;
    f.celdas[c.idComanda] = QString::number(nueva);
    f.celdas[c.fila] = QString::number(SiguienteFila());
    f.celdas[c.area] = producto.Negocio;
    f.celdas[c.categoria] = producto.Categoria;
    f.celdas[c.valor] = Utilidades::FormatoMoneda(producto.PrecioVenta);
    f.celdas[c.impuestoValor] = numero(producto.ImpVr);
    f.celdas[c.impuestoNombre] = producto.NombreImpuesto;
    // The unit price is kept as a plain number beside the money text of Valor, so later
    // calculations do not start from a figure rounded for display.
    f.celdas[c.precioBase] = numero(producto.PrecioVenta);
    f.celdas[c.impuestoBase] = numero(producto.ImpVr);
    return agregarLinea(std::move(f), producto);
}

void GrillaPedido::AgregarDetalle(int fila, const QString &texto)
{
    const QString actual = Texto(fila, col().detalle);
    PonerTexto(fila, col().detalle,
               actual.isEmpty() ? texto : actual + QStringLiteral("\r\n") + texto);
}

// Multiplies the unit cells rather than the current value: a unit price of 4500 with a tax of 360
// and a quantity of 3 gives 13500 and 1080. A unit cell without a number counts as 0. The price
// used is PrecioBase even if a price list was applied before, and the discount cells are not
// touched.
void GrillaPedido::CambiarCantidadProducto(double cantidad, int fila)
{
    const Columnas &c = col();
    const double precio = TextoNumerico::aNumero(Texto(fila, c.precioBase)).value_or(0);
    const double impuesto = TextoNumerico::aNumero(Texto(fila, c.impuestoBase)).value_or(0);
    PonerTexto(fila, c.cnt, numero(cantidad));
    PonerTexto(fila, c.valor, Utilidades::FormatoMoneda(precio * cantidad));
    PonerTexto(fila, c.impuestoValor, numero(cantidad * impuesto));
}

// Overwrites only Valor and Impuesto Valor, so another list, or list 0, can be applied afterwards
// from the same unit cells. With list 2 at 4000 and a Cnt of 3, Valor becomes 12000.
void GrillaPedido::AplicarListaPrecio(int lista)
{
    const Columnas &c = col();
    const auto poner = [&](int fila, double precio, double impuesto) {
        const double cantidad = TextoNumerico::aNumero(Texto(fila, c.cnt)).value_or(0);
        PonerTexto(fila, c.valor, Utilidades::FormatoMoneda(precio * cantidad));
        PonerTexto(fila, c.impuestoValor, numero(impuesto * cantidad));
    };
    const auto base = [&](int fila) {
        poner(fila, TextoNumerico::aNumero(Texto(fila, c.precioBase)).value_or(0),
              TextoNumerico::aNumero(Texto(fila, c.impuestoBase)).value_or(0));
    };
    for (int fila = 1; fila < Filas(); ++fila) {
        // Any list number outside 1 to 9 is treated as list 0, which also keeps the column
        // arithmetic below inside the list columns.
        if (lista <= 0 || lista > 9) {
            if (TextoNumerico::aNumero(Texto(fila, c.precioBase)).value_or(0) > 0) {
                base(fila);
            }
            continue;
        }
        const std::optional<double> precio =
            TextoNumerico::aNumero(Texto(fila, c.precioBase1 + lista - 1));
        // A missing price and a price of 0 differ: the first falls back to the base price,
        // whatever that is, while the second leaves the line as it stands.
        if (!precio) {
            base(fila);
        } else if (*precio > 0) {
            poner(fila, *precio,
                  TextoNumerico::aNumero(Texto(fila, c.impuestoBase1 + lista - 1)).value_or(0));
        }
    }
}

// Rebuilds the unit cells from the stored totals, so that CambiarCantidadProducto and
// AplicarListaPrecio work on a stored line as on a new one.
int GrillaPedido::AgregarLineaCuenta(const LineaComanda &linea, const FichaProducto &producto)
{
    const Columnas &c = col();
    // The sign of the quantity is dropped but that of the value is kept: -2 units worth -9000 show
    // Cnt 2 and Valor -9000, with a unit price of 4500.
    const double cantidad = std::abs(linea.cantidad);
    // The grid's cells hold numbers as text.
    const double valor = linea.valor.aDouble();
    const double impuesto = linea.ImpVr.aDouble();
    Fila f{QStringList(kColumnas, QString()), {}};
    f.celdas[c.codigo] = QString::number(linea.CodigoAB);
    f.celdas[c.nombre] = linea.NombreProducto;
    f.celdas[c.cnt] = numero(cantidad);
    f.celdas[c.valor] = Utilidades::FormatoMoneda(linea.valor);
    f.celdas[c.impuestoNombre] = linea.ImpX;
    f.celdas[c.impuestoValor] = numero(impuesto);
    f.celdas[c.mesero] = linea.Mesero;
    f.celdas[c.idComanda] = QString::number(linea.id);
    f.celdas[c.detalle] = linea.detalle;
    f.celdas[c.area] = linea.Negocio;
    // The number comes from the lines already on the grid, so stored lines are numbered in the
    // order they are appended.
    f.celdas[c.fila] = QString::number(SiguienteFila());
    // The stored discount is fixed text (a point before its decimals); the cell holds it as the
    // discount cell is read, in the regional form.
    const double descuento = FormatoFijo::leerNumero(linea.descuento).value_or(0);
    // A blank discount is copied as it is instead of turning into a zero.
    f.celdas[c.descuento] = linea.descuento.trimmed().isEmpty()
                                ? linea.descuento
                                : TextoNumerico::textoPorDefecto(descuento);
    // The cell holds the fraction left after the discount, not the one taken off: 2000 on a value
    // of 10000 gives 0.8. It stays empty without a discount, and a value of 0 is skipped to avoid
    // the division.
    if (descuento > 0 && valor != 0) {
        f.celdas[c.pDescuento] = numero(1 - descuento / valor);
    }
    f.celdas[c.categoria] = linea.Categoria;
    // A line of no units keeps its whole value as the unit price rather than dividing by zero.
    const double divisor = cantidad != 0 ? cantidad : 1;
    f.celdas[c.precioBase] = numero(std::abs(valor) / divisor);
    f.celdas[c.impuestoBase] = numero(std::abs(impuesto) / divisor);
    return agregarLinea(std::move(f), producto);
}

qint16 GrillaPedido::CuponesGroupon() const
{
    double cupones = 0;
    for (const Fila &f : m_filas) {
        if (f.celdas.at(col().nombre).trimmed().toUpper() != QStringLiteral("GROUPON")) {
            continue;
        }
        cupones += TextoNumerico::aNumero(f.celdas.at(col().cnt)).value_or(0);
        // Rounding inside the loop affects the result: two lines of 0.5 give 0, since each 0.5
        // goes to the even 0, while rounding their sum once would give 1.
        cupones = double(TextoNumerico::redondearPar(cupones));
    }
    return qint16(cupones);
}

int GrillaPedido::rowCount(const QModelIndex &parent) const
{
    // The view's rows leave out the header row, so this is one less than Filas(). A valid parent
    // has no rows because a table has no child items.
    return parent.isValid() ? 0 : int(m_filas.size());
}

int GrillaPedido::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumnas;
}

QVariant GrillaPedido::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_filas.size()) {
        return {};
    }
    const Fila &f = m_filas.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return f.celdas.at(index.column());
    case Qt::BackgroundRole:
        // A line never coloured holds an invalid QColor; the empty answer leaves the view its
        // usual background.
        return f.color.isValid() ? QVariant(f.color) : QVariant();
    case Qt::TextAlignmentRole:
        if (index.column() == col().cnt) {
            return int(Qt::AlignCenter);
        }
        if (index.column() == col().valor) {
            return int(Qt::AlignRight | Qt::AlignVCenter);
        }
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant GrillaPedido::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < kColumnas) {
        return Encabezados().at(section);
    }
    // Qt's default numbers the vertical header from 1, which matches the row numbers the callers
    // use.
    return QAbstractTableModel::headerData(section, orientation, role);
}
