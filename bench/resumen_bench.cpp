// The sales summary of a generated year of closed days (about 70,000 RVENT rows, some 190 a day:
// products sold, courtesies and voids, hours and accounts, areas, categories, their taxes and
// discounts, purchases, means of payment and cash rows) with every section of the closing report
// switched on: the closing report of one day and of one month. Each measure has a floor beside
// it: the same two statements run through a bare Qt Sql connection, reading every row and doing
// nothing else. Runs on SQLite, or on PostgreSQL with ZAFIRO_TEST_ENGINE=postgresql and
// ZAFIRO_TEST_PG set.
#include "closing/DAO_Rvent.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "support/BaseDatosPrueba.h"

#include "PisoDesnudo.h"

#include <QCoreApplication>
#include <QDate>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Writes a year of closing rows into RVENT and times DAO_Rvent::DatosCierre over one day and over
// June, with pisoInforme over the same dates as the floor. The order in main matters: the
// connection and the floor's destination are set first, then the report's switches, then the rows,
// which are committed before a benchmark runs. From there on the measures only read, so they can
// run in whatever order or number of passes the library chooses. The program's path and the floor
// are separate benchmarks here, not pairs within a pass.
const QDate kInicio(2024, 1, 1);
const QDate kFin(2024, 12, 31);
const QString kDia = QStringLiteral("2024-06-14");
const QString kMesDesde = QStringLiteral("2024-06-01");
const QString kMesHasta = QStringLiteral("2024-06-30");

int gFilas = 0;

// Writes the same 204 rows for each day, differing in date and in the figures of the products
// sold. 2024 has 366 days, which makes 74,664 rows. They go out in batches inside one transaction,
// so a failed commit leaves no part of the year behind, and the function returns false.
bool generarAnio()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    QVariantList valores;
    int enLote = 0;
    // Writes the rows gathered so far in one statement and empties the batch. A full batch is 100
    // rows of ten values, 1,000 bound values. An empty batch must return early, because an INSERT
    // with nothing after VALUES is not valid SQL.
    const auto vaciar = [&] {
        if (enLote == 0) {
            return;
        }
        QStringList grupos;
        for (int i = 0; i < enLote; ++i) {
            grupos << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        }
        db.comando(QStringLiteral("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, "
                                  "SubTotal, Fecha, Hora, Item, Codigo, CodigoC) VALUES ") +
                       grupos.join(','),
                   valores);
        valores.clear();
        enLote = 0;
    };
    QString fecha;
    // Adds one row to the batch. The values go in by position, so their order has to follow the
    // column list in vaciar. The date is not a parameter: it comes from fecha, captured by
    // reference, which the day loop must set before its first call.
    const auto fila = [&](const QString &concepto, const QString &nombre, double cantidad,
                          double valor, double subtotal, double item, const QString &codigo = {},
                          const QString &codigoc = {}) {
        valores << concepto << nombre << cantidad << valor << subtotal << fecha
                << QStringLiteral("22:00:00") << item << codigo << codigoc;
        if (++enLote == 100) {
            vaciar();
        }
    };
    const QStringList categorias = {"BEBIDAS", "ENTRADAS", "PLATOS", "POSTRES", "LICORES", "CAFES"};
    // The third area is the text NULL, bound as a value like the others, not an SQL null.
    const QStringList areas = {"COCINA", "BAR", "NULL"};
    const QStringList medios = {"Efectivo", "Tarjeta", "Credito", "Bono"};
    for (QDate d = kInicio; d <= kFin; d = d.addDays(1)) {
        fecha = d.toString(Qt::ISODate);
        const int k = d.dayOfYear();
        for (int p = 0; p < 100; ++p) {
            // Price and quantity turn with the product and the day, in cycles of nine and four. On
            // 2024-06-14, day 166 of the year, product 0 gets 2000 * (1 + 4) = 10000 and a
            // quantity of -(1 + 2) = -3.
            const double v = 2000.0 * (1 + (p + k) % 9);
            fila("Ventas", QStringLiteral("PRODUCTO %1").arg(p), -(1 + (p + k) % 4), v, v, 1,
                 QString::number(30010000 + p));
        }
        for (int p = 0; p < 5; ++p) {
            fila("Cortesia - Gerencia", QStringLiteral("PRODUCTO %1").arg(p * 7), -1, 0, 4000, 1,
                 QString::number(30010000 + p * 7));
            fila("Anulacion", QStringLiteral("PRODUCTO %1").arg(p * 11), 1, 3000, 3000, 100,
                 QString::number(30010000 + p * 11));
        }
        for (int h = 0; h < 14; ++h) {
            fila("Ventas Hora", QString::number(10 + h), 0, 30000.0 + h, 0, 200);
        }
        for (int m = 0; m < 15; ++m) {
            fila("Ventas Mesa", QString::number(1 + m), 0, 40000.0 + m, 0, 201);
        }
        for (const QString &c : categorias) {
            fila("Ventas por Categoria", c, -30, 150000, 0, 203);
            fila("Impuesto por Categoria IVA 19%", c, 25, 20000, 105000, 68);
            fila("Descuento por Categoria", c, 2, 3000, 15000, 68);
        }
        for (const QString &a : areas) {
            fila("Ventas por Area de Preparacion", a, -60, 300000, 0, 202);
            fila("Impuestos por Area IVA 19%", a, 50, 40000, 210000, 67);
            fila("Descuento por Area", a, 4, 6000, 30000, 67);
        }
        // Twelve of the fifteen purchases carry one CodigoC and three the other, so each day has
        // rows under both.
        for (int c = 0; c < 15; ++c) {
            fila("Compras y Gastos", QStringLiteral("INSUMO %1").arg(c), 2, 11900, 11900, 1,
                 QString::number(20010000 + c), c < 12 ? "143010001" : "519595001");
        }
        fila("Egresos Terceros", "PROVEEDOR UNO", 1, 100000, 84000, 201);
        fila("Egresos Terceros", "PROVEEDOR DOS", 1, 78500, 66000, 201);
        for (const QString &m : medios) {
            fila("Valor recibido ventas", m, 20, -500000, 0, 2);
            fila("Descuentos en Ventas", m, 1, 1500, 1500, 2);
        }
        fila("Valor recibido propinas", "Efectivo", 8, -40000, 0, 2);
        fila("Descuentos en Ventas", "Descuentos en Ventas", 4, 6000, 6000, 2);
        fila("Impuestos Recibidos", "IVA 19%", 300, 300000, 1600000, 47);
        fila("Clasificacion Ventas", "Ventas a la Mesa", 50, 1500000, 1260000, 47.2);
        fila("Clasificacion Ventas", "Ventas Mostrador", 20, 400000, 336000, 47.2);
        fila("Pago Proveedores", "CAJERO", 1, -50000, 0, 48);
        fila("ENTREGAR EFECTIVO", "a banco", 1, -300000, 0, 49);
        fila("Ocupacion", "Comensales Hoy", 90, 0, 0, 50);
        // Each day has one Saldo Inicial and one Nuevo Saldo; the second statement of pisoInforme
        // finds its rows by these names.
        fila("Efectivo", "Saldo Inicial", 1, 200000, 0, 49);
        fila("Efectivo", "Ingresos Efectivo", 1, 1200000, 0, 50);
        fila("Efectivo", "Egresos Efectivo", 1, 500000, 0, 51);
        fila("Efectivo", "Pagos Efectivo", 1, 60000, 0, 52);
        fila("Efectivo", "Nuevo Saldo", 1, 900000, 0, 51);
    }
    // The last rows seldom fill a batch: 74,664 rows are 746 batches of 100 and 64 rows more,
    // which would be lost without this call. It must come before the commit.
    vaciar();
    if (!t.commit()) {
        return false;
    }
    gFilas = int(db.Query(QStringLiteral("SELECT COUNT(*) AS n FROM RVENT")).entero("n"));
    // Refreshes the planner's statistics after the bulk load, so that the plans are chosen for the
    // filled table. SQLite's plain ANALYZE covers the whole database.
    db.execRaw(db.isPostgres() ? QStringLiteral("ANALYZE RVENT") : QStringLiteral("ANALYZE"));
    return true;
}

void todasLasSecciones()
{
    // Has to be a reference: a copy would take the switches and leave the shared configuration as
    // it was.
    Configuracion &c = cfg();
    c.cfgImprimirConsolidadoCierreProductos = true;
    c.cfgImprimirConsolidadoCierreMesa = true;
    c.cfgImprimirConsolidadoCierreCategorias = true;
    c.cfgImprimirConsolidadoCierreCategoriasImpuestos = true;
    c.cfgImprimirConsolidadoCierreCategoriasDescuentos = true;
    c.cfgImprimirConsolidadoCierreNegocio = true;
    c.cfgImprimirConsolidadoCierreNegocioImpuestos = true;
    c.cfgImprimirConsolidadoCierreNegocioDescuentos = true;
    c.cfgImprimirConsolidadoCierreCompras = true;
    c.cfgImprimirConsolidadoComprasProveedores = true;
    c.cfgImprimirConsolidadoCierreTraslados = true;
    c.cfgImprimirConsolidadoCierreTerceros = true;
    c.cfgImprimirConsolidadoCierreMedios = true;
}

// The two statements the closing report reads, run bare.
void pisoInforme(const QString &desde, const QString &hasta)
{
    // A day's 204 rows have 204 different pairs of concept and name, and the same pairs return
    // daily. A day therefore gives 204 groups of one row, and June the same 204 groups from 6,120
    // rows: the month costs more adding up, not more reading of results.
    piso::leerTodo(
        QStringLiteral("SELECT Concepto, NombreProducto, CASE WHEN Codigo <> '' THEN 1 ELSE "
                       "0 END AS ConCodigo, SUM(Cantidad) AS Cant, SUM(Valor) AS Val, "
                       "SUM(SubTotal) AS Sub, SUM(ABS(Valor)) AS ValAbs FROM RVENT WHERE "
                       "Fecha >= ? AND Fecha <= ? GROUP BY Concepto, NombreProducto, "
                       "CASE WHEN Codigo <> '' THEN 1 ELSE 0 END"),
        {desde, hasta});
    // Takes the opening balance of the first day and the closing balance of the last. With June
    // that is Saldo Inicial of 2024-06-01 and Nuevo Saldo of 2024-06-30; with a single day both
    // come from that day.
    piso::leerTodo(QStringLiteral("SELECT NombreProducto, Valor FROM RVENT WHERE "
                                  "(Fecha = ? AND NombreProducto = 'Saldo Inicial') OR "
                                  "(Fecha = ? AND NombreProducto = 'Nuevo Saldo') ORDER BY id"),
                   {desde, hasta});
}

// ---- The closing report ------------------------------------------------------------------------

void BM_DatosCierreDia(benchmark::State &state)
{
    DAO_Rvent dao;
    int filas = 0;
    for (auto _ : state) {
        // Fresh strings in each pass, so nothing a call does to its arguments reaches the next
        // pass or the constants.
        QString fecha = kDia;
        QString fecha2;
        filas = dao.DatosCierre(fecha, fecha2).RecordCount();
    }
    state.counters["filas"] = filas;
}
// Wall-clock time, because with PostgreSQL part of the work happens in the server's process, which
// this process's CPU time does not count. The library repeats the pass until a second is filled.
BENCHMARK(BM_DatosCierreDia)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_DatosCierreDia_Piso(benchmark::State &state)
{
    for (auto _ : state) {
        // The floor's statements need both ends of the range, so a single day is given twice.
        pisoInforme(kDia, kDia);
    }
}
BENCHMARK(BM_DatosCierreDia_Piso)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_DatosCierreMes(benchmark::State &state)
{
    DAO_Rvent dao;
    int filas = 0;
    for (auto _ : state) {
        QString desde = kMesDesde;
        QString hasta = kMesHasta;
        filas = dao.DatosCierre(desde, hasta).RecordCount();
    }
    state.counters["filas"] = filas;
}
BENCHMARK(BM_DatosCierreMes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_DatosCierreMes_Piso(benchmark::State &state)
{
    for (auto _ : state) {
        pisoInforme(kMesDesde, kMesHasta);
    }
}
BENCHMARK(BM_DatosCierreMes_Piso)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (BaseDatosPrueba::comprobarMotor() != 0) {
        return 1;
    }
    BaseDatosPrueba base;
    if (!base.error().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(base.error()));
        return 1;
    }
    setConexionBD(base.abrirConexion());
    // The floor must point at the database the rows are written to; otherwise it would read
    // another one, or none.
    piso::destino() = base.destino();
    todasLasSecciones();
    if (!generarAnio()) {
        return 1;
    }
    std::fprintf(stderr, "engine: %s, RVENT rows: %d\n",
                 base.esPostgres() ? "postgresql" : "sqlite", gFilas);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Both connections are closed while base still exists, since base is destroyed only on leaving
    // main.
    piso::cerrar();
    setConexionBD(nullptr);
    return 0;
}
