// The stock ledger's two inquiries on a generated year: the kardex of one supply over a history
// of 100,000 movements of 2,000 supplies, and the live balance of those 2,000 supplies on an open
// day of 5,000 order lines with side dishes, 300 purchase lines, 2,000 ledger movements and 50
// open production batches (300 products in no list consumed through their recipes); then the
// stock inquiry's balance list of the 2,000 supplies, its texts made and loaded into the report
// grid. Beside each, a floor: the same statements through a bare Qt Sql connection (and, for the
// list, the same rows put into a bare table widget). Runs on SQLite, or on PostgreSQL with
// ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "catalogue/DAO_Productos.h"
#include "recipes/ConsultaSaldos.h"
#include "stock/DAO_Inventar.h"
#include "stock/DAO_MovInv.h"
#include "stock/SaldoVivo.h"

#include "data/Configuracion.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "controls/FlexGridReport.h"

#include "CorridaBench.h"
#include "PisoDesnudo.h"

#include <QApplication>
#include <QTableWidget>

#include <benchmark/benchmark.h>

namespace {

constexpr int kInsumos = 2000;
constexpr int kProductos = 300;
// The history loop divides this by kInsumos to get 50 blocks of one row per supply, so keep it a
// multiple of kInsumos if every supply is to have the same number of movements.
constexpr int kMovimientos = 100000;
const QDate kHoy(2024, 3, 15);

// Supplies run from 20010001 to 20012000 and products from 40010001, so the two ranges never meet
// although both are stored in INSUMOS.
QString insumo(int i)
{
    return QString::number(20010000 + i);
}
QString producto(int p)
{
    return QString::number(40010000 + p);
}

// Rows written in blocks of one statement each.
class Bloques {
public:
    // inicio is the statement up to and including VALUES, and grupo is the placeholder group of
    // one row. Each row given to agregar must hold as many values as grupo has question marks, in
    // the same order.
    Bloques(QString inicio, QString grupo) : m_inicio(std::move(inicio)), m_grupo(std::move(grupo))
    {
    }
    void agregar(const QVariantList &fila)
    {
        // The row's values are appended one by one, not as a nested list, so m_valores stays a
        // flat list in placeholder order.
        m_valores << fila;
        // The cap bounds the bound values of one statement: the widest group here has 6
        // placeholders, so a full block binds 1,200.
        if (++m_filas == 200) {
            vaciar();
        }
    }
    // Nothing writes a partial block on destruction, so the caller must end with this call. The
    // 2,300 rows of INSUMOS, for instance, leave 100 that only the closing call writes; after an
    // exact multiple of 200 it does nothing.
    void vaciar()
    {
        if (m_filas == 0) {
            return;
        }
        // The group is repeated once per pending row and joined with commas: three pending recipe
        // rows give three groups and nine values.
        ConexionBD().comando(m_inicio + QStringList(m_filas, m_grupo).join(QLatin1Char(',')),
                             m_valores);
        m_valores.clear();
        m_filas = 0;
    }

private:
    QString m_inicio;
    QString m_grupo;
    QVariantList m_valores;
    int m_filas = 0;
};

bool generar()
{
    clsConnAdmin &db = ConexionBD();
    // Moves the control row to the benchmark's day, the same date that the order lines and ledger
    // movements below carry.
    db.comando("UPDATE COMANDAS SET Fecha = ? WHERE NombreProducto = 'Registro de Control'",
               {kHoy.toString(Qt::ISODate)});
    // One transaction covers all the rows that follow, which spares a commit for each of the
    // thousands of single inserts of the open day.
    Transaccion t(db);
    Bloques insumos("INSERT INTO INSUMOS (Codigo, Nombre, Inventario, Medida, Cantidad, Padre, "
                    "UInvF, UInvC, CantKal, Costo) VALUES ",
                    "(?, ?, ?, 'Kilo', 1, ?, ?, 40, 55, 1000)");
    for (int i = 1; i <= kInsumos; ++i) {
        // The supplies are spread over lists 1 to 3 (supply 1 goes to list 2, supply 3 to list 1),
        // each being its own Padre. Odd ones are dated the day before kHoy, even ones the end of
        // January.
        insumos.agregar({insumo(i), QStringLiteral("INSUMO %1").arg(i), 1 + i % 3, insumo(i),
                         i % 2 ? QStringLiteral("2024-03-14") : QStringLiteral("2024-01-31")});
    }
    for (int p = 1; p <= kProductos; ++p) {
        // Products also need a row in INSUMOS because the sales statement joins on it. List 0
        // keeps them out of the balance, which reads only Inventario above 0.
        insumos.agregar({producto(p), QStringLiteral("PLATO %1").arg(p), 0, producto(p),
                         QStringLiteral("2001-01-01")});
    }
    insumos.vaciar();
    Bloques recetas("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo) VALUES ",
                    "(?, ?, ?, 'FIJO')");
    for (int p = 1; p <= kProductos; ++p) {
        for (int l = 0; l < 3; ++l) {
            // Three different supplies per product, wrapping at kInsumos: product 1 takes 0.25 of
            // supply 8, 0.5 of supply 21 and 0.75 of supply 34.
            recetas.agregar({producto(p), insumo(1 + (p * 7 + l * 13) % kInsumos), 0.25 * (l + 1)});
        }
    }
    recetas.vaciar();

    // A year of history: counts at the month ends, purchases and sales in between.
    Bloques historia("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, Cantidad, Costo, "
                     "Detalle, Unidad) VALUES ",
                     "(?, 'INSUMO', ?, ?, ?, ?, ?, 'Kilo')");
    for (int n = 0; n < kMovimientos; ++n) {
        const int i = 1 + n % kInsumos;
        const int bloque = n / kInsumos; // 50 days of the year, one row of every supply each
        // Multiplying before the integer division spreads the blocks 7 or 8 days apart: block 0
        // falls 365 days before kHoy, and block 49 gives 357, that is 8 days before it, on
        // 2024-03-07.
        const QDate dia = kHoy.addDays(-365 + bloque * 365 / (kMovimientos / kInsumos));
        // Every tenth block is a count for all supplies, and this test comes first so that no
        // purchase takes its place. Supply 777 has, between the counts of blocks 39 and 49,
        // purchases in blocks 43 and 47 and sales in the other seven.
        const QString concepto = bloque % 10 == 9        ? QStringLiteral("Registro Inventario")
                                 : (bloque + i) % 4 == 0 ? QStringLiteral("Compra")
                                                         : QStringLiteral("Producto Vendido");
        // Only sales are negative; purchases and counts carry 6. The concept is bound twice, for
        // Concepto and for Detalle, which the kardex floor reads for ordinary movements.
        historia.agregar({insumo(i), concepto, dia.toString(Qt::ISODate),
                          concepto == QLatin1String("Producto Vendido") ? -1.5 : 6.0,
                          1000.0 + n % 300, concepto});
    }
    historia.vaciar();

    // The open day.
    for (int n = 0; n < 5000; ++n) {
        // Odd n sells a product, which must be exploded through its recipe, and even n sells a
        // supply directly: n = 1 gives product 2 and n = 2 gives supply 3.
        const QString codigo = n % 2 ? producto(1 + n % kProductos) : insumo(1 + n % kInsumos);
        // Written singly rather than through Bloques because the side dish below needs the id of
        // this line.
        const int linea = db.Insert("INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, "
                                    "Concepto, Estado, Fecha) VALUES (?, 'L', -1, 'Ventas', "
                                    "'Pendiente', ?)",
                                    {codigo, kHoy.toString(Qt::ISODate)});
        if (n % 3 == 0) {
            // The supply code is bound as a number here, while INSUMOS holds it as text; that is
            // why the floor's statement casts CodInsumo before joining.
            db.comando("INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, CODINSUMO, CANTIDAD) VALUES (?, "
                       "?, 0.5)",
                       {linea, 20010000 + 1 + (n * 11) % kInsumos});
        }
    }
    Bloques compras("INSERT INTO COMANCYG (CodigoAB, NombreProducto, Cantidad, Concepto, "
                    "CodigoC) VALUES ",
                    "(?, 'C', 4, 'Compras y Gastos', '143010001')");
    for (int n = 0; n < 300; ++n) {
        // 17 shares no factor with 2,000, so the 300 purchases fall on 300 different supplies.
        compras.agregar({insumo(1 + (n * 17) % kInsumos)});
    }
    compras.vaciar();
    Bloques movimientos("INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Fecha, Cantidad) "
                        "VALUES ",
                        "(?, 'M', 'Inventario Recibido POS', ?, 2)");
    for (int n = 0; n < 2000; ++n) {
        // The step of 5 repeats after 400 rows, so the 2,000 movements reach 400 supplies with
        // five rows each, a sum of 10 per supply.
        movimientos.agregar({insumo(1 + (n * 5) % kInsumos), kHoy.toString(Qt::ISODate)});
    }
    movimientos.vaciar();
    Bloques produccion("INSERT INTO Produccion (IdProducto, Nombre, Cantidad, Concepto, Estado) "
                       "VALUES ",
                       "(?, 'P', 3, 'Produccion', 'Abierto')");
    for (int n = 0; n < 50; ++n) {
        produccion.agregar({producto(1 + n)});
    }
    produccion.vaciar();
    // A failed commit returns false, which main turns into an empty description.
    return t.commit();
}

void BM_Kardex(benchmark::State &state)
{
    FichaInsumo f;
    f.Codigo = insumo(777);
    DAO_Inventar dao;
    qsizetype filas = 0;
    for (auto _ : state) {
        filas = dao.cargarKardex(f, kHoy.toString(Qt::ISODate), false).filas.size();
    }
    state.counters["filas"] = double(filas);
}
// Wall-clock time is reported because, with a database server, much of the wait is spent outside
// this process and its CPU time would miss it.
BENCHMARK(BM_Kardex)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Kardex_Piso(benchmark::State &state)
{
    int filas = 0;
    QString referencia = kHoy.toString(Qt::ISODate);
    // The starting date comes from the program's own lookup, made once before the loop so that it
    // is not timed.
    const QString d =
        DAO_MovInv().getUltimosRegistros(20010777, referencia).UInvF.toString(Qt::ISODate);
    for (auto _ : state) {
        // The result is dropped: this reading only adds the cost of finding the last two counts.
        piso::leerTodo(QStringLiteral("SELECT Fecha, Cantidad FROM movinv WHERE Concepto = "
                                      "'Registro Inventario' AND Codigo = ? AND Fecha <= ? ORDER "
                                      "BY Fecha DESC, ID DESC LIMIT 2"),
                       {insumo(777), kHoy.toString(Qt::ISODate)});
        // Four sections share one date and code pair each: the count of day d, later movements,
        // later counts, and surplus or shortage adjustments. Ordering by date, section and ID puts
        // a day's movements before its count.
        filas = piso::leerTodo(
            QStringLiteral(
                "SELECT 1, Fecha, Concepto, Cantidad, Costo, ID FROM movinv WHERE Fecha = ? AND "
                "Codigo = ? AND Concepto = 'Registro Inventario' UNION ALL SELECT 2, Fecha, "
                "Detalle, Cantidad, Costo, ID FROM movinv WHERE Fecha > ? AND Codigo = ? AND "
                "Concepto <> 'Registro Inventario' AND Concepto <> 'Sobrante' AND Concepto <> "
                "'Faltante' UNION ALL SELECT 3, Fecha, Concepto, Cantidad, Costo, ID FROM movinv "
                "WHERE Fecha > ? AND Codigo = ? AND Concepto = 'Registro Inventario' UNION ALL "
                "SELECT 4, Fecha, Concepto, Cantidad, Costo, ID FROM movinv WHERE Fecha > ? AND "
                "Codigo = ? AND (Concepto = 'Sobrante' OR Concepto = 'Faltante') ORDER BY 2, 1, "
                "6"),
            {d, insumo(777), d, insumo(777), d, insumo(777), d, insumo(777)});
    }
    state.counters["filas"] = filas;
}
BENCHMARK(BM_Kardex_Piso)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaldoVivo(benchmark::State &state)
{
    // The balance calls back here to resolve a product into its supplies, so the cost of the
    // recipe readings is part of the measured time.
    const ExplosionReceta explotar = [](const QString &codigo, bool sinExistencias) {
        return DAO_Productos().getInsumosProducto(codigo, sinExistencias, 0, {});
    };
    int lineas = 0;
    for (auto _ : state) {
        lineas = int(SaldoVivo::Calcular(-1, explotar).size());
    }
    state.counters["insumos"] = lineas;
}
BENCHMARK(BM_SaldoVivo)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same statements, and one recipe read per product sold or produced, on the bare driver.
void pisoSaldoVivo()
{
    // Rows are read and dropped, with no merging into balances, so the floor holds database and
    // driver cost alone. The list's floor calls this too.
    const QString hoy = kHoy.toString(Qt::ISODate);
    piso::leerTodo(QStringLiteral("SELECT * FROM INSUMOS WHERE Inventario > 0 ORDER BY "
                                  "Nombre, Codigo"),
                   {});
    // ABS is needed because order lines are stored with -1. The inner joins drop codes that have
    // no row in INSUMOS and side dishes whose order line is gone.
    piso::leerTodo(
        QStringLiteral(
            "SELECT C.CodigoAB, SUM(ABS(C.Cantidad)), COALESCE(I.Inventario, 0) FROM "
            "COMANDAS AS C INNER JOIN INSUMOS AS I ON I.Codigo = C.CodigoAB WHERE C.CodigoAB "
            "<> '' GROUP BY C.CodigoAB, I.Inventario UNION ALL SELECT CAST(A.CodInsumo AS "
            "TEXT), SUM(ABS(A.Cantidad)), COALESCE(I.Inventario, 0) FROM ACOMPANAMIENTOS AS A "
            "INNER JOIN COMANDAS AS L ON L.IdComanda = A.IdComanda INNER JOIN INSUMOS AS I ON "
            "I.Codigo = CAST(A.CodInsumo AS TEXT) GROUP BY A.CodInsumo, I.Inventario UNION "
            "ALL SELECT R.Codigo, SUM(ABS(R.Cantidad)), COALESCE(I.Inventario, 0) FROM RVENT "
            "AS R INNER JOIN INSUMOS AS I ON I.Codigo = R.Codigo WHERE R.Concepto = 'Ventas' "
            "AND R.Fecha = ? GROUP BY R.Codigo, I.Inventario"),
        {hoy});
    piso::leerTodo(QStringLiteral("SELECT * FROM COMPRASHOY"), {});
    piso::leerTodo(QStringLiteral("SELECT Codigo, Nombre, SUM(Cantidad) FROM movinvhoy WHERE "
                                  "Concepto <> 'Faltante' AND Concepto <> 'Sobrante' AND "
                                  "Concepto <> 'Registro Inventario' AND Fecha = ? GROUP BY "
                                  "Codigo, Nombre"),
                   {hoy});
    piso::leerTodo(QStringLiteral("SELECT IdProducto, SUM(ABS(Cantidad)) FROM Produccion "
                                  "WHERE Concepto = 'Produccion' AND Estado = 'Abierto' GROUP "
                                  "BY IdProducto, Nombre"),
                   {});
    // 350 readings: passes 301 to 350 wrap round to products 1 to 50, the ones with open batches,
    // whose recipes are thus read a second time.
    for (int p = 1; p <= kProductos + 50; ++p) {
        piso::leerTodo(QStringLiteral("SELECT I.Codigo, R.Cantidad, I.Costo, I.Inventario, "
                                      "I.Cantidad, I.Medida, I.Nombre FROM INSUMOS AS I "
                                      "INNER JOIN RZS AS R ON I.Codigo = R.IdInsumo WHERE "
                                      "R.IdProducto = ? AND R.Tipo = 'FIJO'"),
                       {producto(1 + (p - 1) % kProductos)});
    }
}

void BM_SaldoVivo_Piso(benchmark::State &state)
{
    for (auto _ : state) {
        pisoSaldoVivo();
    }
}
BENCHMARK(BM_SaldoVivo_Piso)->Unit(benchmark::kMillisecond)->UseRealTime();

// The stock inquiry's balance list of every list: its texts, then the report grid filled.
void BM_ListaSaldos(benchmark::State &state)
{
    const ExplosionReceta explotar = [](const QString &codigo, bool sinExistencias) {
        return DAO_Productos().getInsumosProducto(codigo, sinExistencias, 0, {});
    };
    // One grid serves all the passes and is never shown here, so its construction stays outside
    // the timing; each pass must empty it before loading.
    FlexGridReport grilla;
    grilla.resize(1000, 600);
    int filas = 0;
    for (auto _ : state) {
        const ConsultaSaldos::Tabla t = ConsultaSaldos::Saldos(-1, ConsultaSaldos::Lista::Saldos,
                                                               QStringLiteral("TODO"), explotar);
        grilla.Limpiar();
        grilla.CargarListado(t.listado);
        grilla.FormatoTabla();
        filas = grilla.rows() - 1;
    }
    state.counters["filas"] = filas;
}
BENCHMARK(BM_ListaSaldos)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ListaSaldos_Piso(benchmark::State &state)
{
    QTableWidget tabla;
    for (auto _ : state) {
        pisoSaldoVivo();
        tabla.clear();
        tabla.setRowCount(kInsumos);
        tabla.setColumnCount(11);
        for (int r = 0; r < kInsumos; ++r) {
            for (int c = 0; c < 11; ++c) {
                // The table owns its items, and clear deletes those of the pass before, so that
                // release is timed too. The texts are distinct numbers: row 1, column 0 holds 11.
                tabla.setItem(r, c, new QTableWidgetItem(QString::number(r * 11 + c)));
            }
        }
    }
    state.counters["filas"] = tabla.rowCount();
}
BENCHMARK(BM_ListaSaldos_Piso)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The report grid is a widget: an offscreen window system unless one is given.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Must come before the application object is built, since Qt picks its platform plugin at
        // that moment.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // QApplication is named as the application class because the list benchmarks create widgets,
    // which need more than a core application.
    return correrBench<QApplication>(argc, argv, kHoy, [] {
        return generar() ? QStringLiteral("supplies: %1, history: %2 movements, day: 5000 lines")
                               .arg(kInsumos)
                               .arg(kMovimientos)
                         : QString();
    });
}
