/*
 * Builds the stock lists as rows and columns for the report grid, reading balances and writing
 * nothing. Saldos takes live balances already split into parts by SaldoVivo and chooses, per list,
 * which supplies to keep and which columns to show. SaldosFecha instead adds up the history rows
 * of each supply itself. In both, the cells of a row must follow the order of the columns declared
 * above them, hidden ones included, since nothing else ties a value to its title.
 */
#include "ConsultaSaldos.h"

#include "stock/DAO_Inventar.h"
#include "stock/SaldoVivo.h"
#include "stock/ValorExistencias.h"

#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/Utilidades.h"

#include <cmath>

namespace {

// Breaks a column title into two lines.
const QString kSalto = QStringLiteral("\r\n");

QString decimales(double valor, int n)
{
    return TextoNumerico::regional().toString(valor, 'f', n);
}

QString fechaCorta(const QDate &fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

using Clase = ListadoReporte::Clase;

// The columns were drawn for the grid of a screen 1024 px wide (15030 twips): each keeps its
// share of that width on any other.
constexpr double kAnchoDibujado = 15030;

// Stores the width as a fraction of the drawn grid: 1200 becomes 1200 / 15030, about 0.08 of the
// width.
ListadoReporte::Columna columna(const QString &titulo, int twips, Clase clase = Clase::Texto)
{
    return {titulo, clase, twips / kAnchoDibujado};
}

// A value the screen reads but never shows.
ListadoReporte::Columna oculta(const QString &titulo)
{
    return {titulo, Clase::Texto, 0, true};
}

// The name takes what the other columns leave of the drawn width, less a margin.
ListadoReporte::Columna nombre(int margen)
{
    return columna(QStringLiteral("Nombre"), int(kAnchoDibujado) - margen);
}

} // namespace

// The size is tested before rounding, so 0.99996 still gets four decimals and is written as 1 with
// four zeros. Zero gets two decimals here and four under ReglaB.
QString ConsultaSaldos::ReglaA(double valor)
{
    return decimales(valor, valor != 0 && std::abs(valor) < 1 ? 4 : 2);
}

QString ConsultaSaldos::ReglaB(double valor)
{
    return decimales(valor, std::abs(valor) < 1 ? 4 : 2);
}

QString ConsultaSaldos::ReglaC(double valor)
{
    return ReglaB(valor);
}

QString ConsultaSaldos::TituloSaldoFecha(const QDate &fecha)
{
    return QStringLiteral("Saldo al cierre ") + fechaCorta(fecha);
}

ConsultaSaldos::Tabla ConsultaSaldos::Saldos(qint16 inventario, Lista lista,
                                             const QString &nombreLista,
                                             const ExplosionReceta &explotar)
{
    Tabla t;
    const QList<SaldoVivo::Linea> lineas = SaldoVivo::Calcular(inventario, explotar);
    if (lineas.isEmpty()) {
        return t;
    }
    ListadoReporte &l = t.listado;
    if (lista == Lista::Mercado) {
        t.NombreArchivo = QStringLiteral("Lista de mercado ") + nombreLista;
        // The name takes 15030 - 6500 = 8530; the five other columns add up to 6000, which leaves
        // 500 free. Adding or widening a column means raising the margin by as much.
        l.columnas = {nombre(6500),
                      columna(QStringLiteral("Saldo Actual"), 1200),
                      columna(QStringLiteral("Stock Minimo"), 1200),
                      columna(QStringLiteral("Stock Maximo"), 1200),
                      columna(QStringLiteral("Compra sugerida"), 1200),
                      columna(QStringLiteral("Valor Compra"), 1200, Clase::Dinero)};
    } else {
        t.NombreArchivo = QStringLiteral("Saldos de ") + nombreLista;
        // Here the visible columns besides the name add up to 10100, so a margin of 10600 again
        // leaves 500. Hidden columns have no width and do not count.
        l.columnas = {
            columna(QStringLiteral("Fecha Ultimo") + kSalto + QStringLiteral("Registro Saldo"),
                    1200, Clase::Fecha),
            nombre(10600),
            columna(QStringLiteral("Saldo") + kSalto + QStringLiteral("Ultimo cierre"), 1200),
            columna(QStringLiteral("Traslados") + kSalto + QStringLiteral("Hoy"), 1200),
            columna(QStringLiteral("Compra") + kSalto + QStringLiteral("Hoy"), 1200),
            columna(QStringLiteral("Venta") + kSalto + QStringLiteral("Hoy"), 1200),
            columna(QStringLiteral("Saldo"), 1200),
            columna(QStringLiteral("Unidad"), 1200),
            oculta(QStringLiteral("Medida")),
            oculta(QStringLiteral("CantidadMedida")),
            columna(QStringLiteral("Costo"), 1700, Clase::Dinero)};
    }
    for (const SaldoVivo::Linea &v : lineas) {
        const FichaInsumo &i = v.insumo;
        if (i.Nombre.isEmpty()) {
            continue;
        }
        if (lista == Lista::Mercado) {
            // A balance equal to the minimum stays on the list: with minimum 10, maximum 30 and
            // balance 10, the suggested purchase is 20.
            if (v.saldo > i.Stock) {
                continue;
            }
            // Not rounded and without a floor: a maximum below the balance suggests less.
            const double sugerida = Utilidades::RedondearCantidad(i.StockMx - v.saldo);
            l.filas << ListadoReporte::Fila{{i.Nombre, ReglaA(v.saldo), ReglaB(i.Stock),
                                             ReglaB(i.StockMx), ReglaC(sugerida),
                                             ValorExistencias::valor(sugerida, i.Costo)}};
            continue;
        }
        if (lista == Lista::Agotados && v.saldo > 0) {
            continue;
        }
        // The sold-out list shows the ledger's transfers alone; open production still counts
        // in its balance.
        const double traslados =
            lista == Lista::Saldos ? v.movimientos + v.produccion : v.movimientos;
        // Consumption is written as a negative whatever its sign in the source, so 3 and -3 both
        // show as -3. With transfers of 5 and open production of 2, the column before it shows 7
        // in the balances list and 5 in the sold-out one.
        l.filas << ListadoReporte::Fila{{i.UInvF, i.Nombre, ReglaA(v.inicial), ReglaB(traslados),
                                         ReglaB(v.compras), ReglaC(-std::abs(v.consumo)),
                                         ReglaB(v.saldo), i.Medida, i.Medida, QStringLiteral("1"),
                                         ValorExistencias::valor(v.saldo, i.Costo)}};
    }
    return t;
}

// Rebuilds each balance from the supply's history rows, one query per supply. A list with no
// supplies, or whose first one has no name, gives a table without columns or rows.
ConsultaSaldos::Tabla ConsultaSaldos::SaldosFecha(qint16 inventario, const QDate &fecha,
                                                  const QString &nombreLista)
{
    Tabla t;
    DAO_Inventar inventar;
    const QList<FichaInsumo> insumos = inventar.getInsumosInventario(inventario);
    if (insumos.isEmpty() || insumos.first().Nombre.isEmpty()) {
        return t;
    }
    // Dashes replace the usual slashes because this text is also a file name.
    t.NombreArchivo = QStringLiteral("Saldos de ") + nombreLista + QStringLiteral(" Fecha ") +
                      fecha.toString(QStringLiteral("dd-MM-yyyy"));
    t.listado.columnas = {
        columna(QStringLiteral("Fecha Ultimo") + kSalto + QStringLiteral("Registro Inventario"),
                1200, Clase::Fecha),
        nombre(10000),
        columna(QStringLiteral("Cantidad") + kSalto + QStringLiteral("Registrada "), 1200),
        columna(QStringLiteral("Traslados"), 1200),
        columna(QStringLiteral("Compra"), 1200),
        columna(QStringLiteral("Venta"), 1200),
        columna(TituloSaldoFecha(fecha), 1200),
        columna(QStringLiteral("Costo"), 1200, Clase::Dinero),
        columna(QStringLiteral("Unidad"), 1200),
        oculta(QStringLiteral("CantidadMedida"))};
    const QString dia = fecha.toString(Qt::ISODate);
    for (const FichaInsumo &i : insumos) {
        if (i.Nombre.isEmpty()) {
            continue;
        }
        // This starting date reaches the date column when the history brings no inventory count
        // with a readable date; the counted quantity is then 0 unless such a row carried one.
        QDate conteo(2001, 1, 1);
        double contado = 0;
        double ventas = 0;
        double compras = 0;
        double traslados = 0;
        for (Recordset rs = inventar.getSaldoFecha(dia, i.Codigo); rs.ok() && !rs.eof();
             rs.MoveNext()) {
            if (rs.texto(QStringLiteral("Codigo")) != i.Codigo) {
                continue;
            }
            const QString concepto = rs.texto(QStringLiteral("Concepto"));
            const double cantidad = rs.numero(QStringLiteral("Cantidad"));
            // Sales and purchases are recognised by concept and their sign is ignored: sales
            // always subtract, purchases always add. Other movements keep the sign they were
            // recorded with, so an outgoing transfer must come as a negative.
            if (concepto == QLatin1String("Producto Preparado para la Venta") ||
                concepto == QLatin1String("Producto Vendido")) {
                ventas -= std::abs(cantidad);
            } else if (concepto.toUpper().contains(QLatin1String("COMPRA"))) {
                compras += std::abs(cantidad);
            } else if (concepto == QLatin1String("Registro Inventario")) {
                // A count replaces the previous one instead of adding to it, so the last count
                // read is the one used. Movements are summed whether they come before or after it.
                contado = cantidad;
                if (const auto f = Utilidades::LeerFechaHora(rs.Fields(QStringLiteral("Fecha")))) {
                    conteo = f->date();
                }
            } else {
                traslados += cantidad;
            }
        }
        // Sales are already negative here, so everything is added: a count of 100, sales of 30,
        // purchases of 20 and a transfer of -5 give 100 - 30 + 20 - 5 = 85.
        const double saldo = contado + ventas + compras + traslados;
        t.listado.filas << ListadoReporte::Fila{
            {conteo, i.Nombre, ReglaA(contado), ReglaB(traslados), ReglaB(compras), ReglaC(ventas),
             ReglaB(saldo), inventar.getCostoFecha(i.Codigo, dia), i.Medida, QStringLiteral("1")}};
    }
    return t;
}
