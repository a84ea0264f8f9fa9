// The accounting journal of a generated year on the full chart of accounts: about 100,000 lines,
// every business day balanced as the final close posts it (sales, taxes and tips against cash and
// banks, the cost of sales against stock, purchases and expenses of some two hundred accounts),
// each day's result line, and the year's opening balances. Measured: each statement of one month
// and the December rebuild of the closing-balance rows, each beside its floor: the same
// statements run through a bare Qt Sql connection, reading every row and doing nothing else.
// Runs on SQLite, or on PostgreSQL with ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "accounting/EstadosMensuales.h"
#include "closing/CierreContable.h"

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

using E = EstadosMensuales::Estado;

// Both ends are included, so the loop in generarAnio covers the 366 days of a leap year. The month
// queries and the December rebuild name 2024 literally, so another year has to be changed there
// too.
const QDate kInicio(2024, 1, 1);
const QDate kFin(2024, 12, 31);
int gLineas = 0;

// Auxiliaries of the chart's sub-accounts of one class, as the close posts to them.
QStringList auxiliares(const QString &clase, int cuantas)
{
    QStringList r;
    // Six-digit codes only, such as 410505 for class 41; the suffix added below makes it
    // 410505001. The ordering makes every run pick the same accounts from the same chart.
    Recordset rs = ConexionBD().Query(QStringLiteral("SELECT Codigo FROM PUC WHERE Codigo LIKE ? "
                                                     "AND LENGTH(Codigo) = 6 ORDER BY Codigo"),
                                      {clase + QLatin1Char('%')});
    // cuantas is a ceiling: a class with fewer sub-accounts gives a shorter list. The callers
    // index modulo the list's size, so each class they ask for needs at least one.
    for (; !rs.eof() && r.size() < cuantas; rs.MoveNext()) {
        r << rs.texto(QStringLiteral("Codigo")) + QStringLiteral("001");
    }
    return r;
}

// Fills Konta one transaction a day, then builds the balance rows from it. A day posts 60 * 5 + 12
// * 2 + 1 = 325 lines, which makes 118,950 for the year before the balance rows.
bool generarAnio()
{
    clsConnAdmin &db = ConexionBD();
    const QStringList ventas = auxiliares(QStringLiteral("41"), 20);
    const QStringList gastos = auxiliares(QStringLiteral("51"), 150);
    const QStringList costos = auxiliares(QStringLiteral("61"), 20);
    const QStringList activos = auxiliares(QStringLiteral("14"), 30);
    QVariantList valores;
    int enLote = 0;
    // Writes the pending lines as one INSERT of many rows and empties the batch. It returns at
    // once when nothing is pending, since VALUES with no group is not valid SQL.
    const auto vaciar = [&] {
        if (enLote == 0) {
            return;
        }
        QStringList grupos;
        for (int i = 0; i < enLote; ++i) {
            // The six placeholders take, in this order, the values that linea appends: voucher,
            // date, account, debit, credit and concept. A change to one side needs the same change
            // in the other.
            grupos << QStringLiteral("(?, 'Diario', ?, ?, 'detalle', '0', ?, ?, ?, '1')");
        }
        db.comando(QStringLiteral("INSERT INTO Konta (NumeroComp, TipoComp, Fecha, Codigo, "
                                  "Nombre, Tercero, Debito, Credito, Concepto, \"or\") VALUES ") +
                       grupos.join(','),
                   valores);
        valores.clear();
        enLote = 0;
    };
    QString fecha;
    // Reads fecha by reference, so the day loop must set it before the first line of each day. A
    // full batch of 100 lines goes out as 600 bound values.
    const auto linea = [&](const QString &codigo, double d, double c) {
        valores << QStringLiteral("Aut") + fecha << fecha << codigo << d << c
                << QStringLiteral("Ventas");
        if (++enLote == 100) {
            vaciar();
        }
    };
    for (QDate dia = kInicio; dia <= kFin; dia = dia.addDays(1)) {
        Transaccion t(db);
        fecha = dia.toString(Qt::ISODate);
        const int k = dia.dayOfYear();
        double utilidad = 0;
        for (int i = 0; i < 60; ++i) {
            // Amounts run from 1000 to 17000 and shift with the day, so neighbouring days differ
            // yet every run generates the same data.
            const double v = 1000.0 * (1 + (i + k) % 17);
            utilidad += v - v * 0.35;
            // The five lines balance for any v: with v = 1000 the credits are 1000 + 80 + 350 and
            // the debits 1080 + 350, 1430 on each side.
            linea(ventas.at((i + k) % ventas.size()), 0, v);
            linea(QStringLiteral("240801001"), 0, v * 0.08);
            // Every third sale goes to 111005001 and the other two to 110505001.
            linea(i % 3 ? QStringLiteral("110505001") : QStringLiteral("111005001"), v * 1.08, 0);
            linea(costos.at((i + k) % costos.size()), v * 0.35, 0);
            linea(activos.at((i + k) % activos.size()), 0, v * 0.35);
        }
        for (int i = 0; i < 12; ++i) {
            const double v = 500.0 * (1 + (i * k) % 11);
            utilidad -= v;
            // The starting account moves on by seven each day, so the twelve daily expenses work
            // their way through the whole list.
            linea(gastos.at((i + 7 * k) % gastos.size()), v, 0);
            linea(i % 2 ? QStringLiteral("110505001") : QStringLiteral("220101001"), 0, v);
        }
        // The day's result line, as the close writes it.
        linea(QStringLiteral("360501001"), 0, utilidad);
        // Sends the 25 lines left after three full batches; without it they would slip into the
        // next day's transaction, and those of the last day would never be written.
        vaciar();
        if (!t.commit()) {
            return false;
        }
    }
    if (!CierreContable().RegenerarSaldosIniciales(2024, 12)) {
        return false;
    }
    gLineas = int(db.Query(QStringLiteral("SELECT COUNT(*) AS n FROM Konta")).entero("n"));
    // Refreshes the planner's statistics after the bulk load, so that the measured queries are
    // planned for the real table sizes.
    db.execRaw(QStringLiteral("ANALYZE"));
    return true;
}

QVariantList valoresMes(int mes)
{
    const QDate desde(2024, mes, 1);
    QVariantList v;
    // Five pairs of first day of the month and first day of the next, ten values in placeholder
    // order; June gives 2024-06-01 and 2024-07-01.
    for (int i = 0; i < 5; ++i) {
        v << desde.toString(Qt::ISODate) << desde.addMonths(1).toString(Qt::ISODate);
    }
    return v;
}

void estado(benchmark::State &state, E cual)
{
    int filas = 0;
    for (auto _ : state) {
        // The month and year must stay the same as in piso, or the statement and its floor would
        // read different data.
        filas = EstadosMensuales().Consultar(cual, 6, 2024).RecordCount();
    }
    state.counters["filas"] = filas;
}

void piso(benchmark::State &state, E cual)
{
    for (auto _ : state) {
        piso::leerTodo(EstadosMensuales::Sentencia(cual), valoresMes(6));
    }
}

void BM_BalancePrueba(benchmark::State &s)
{
    estado(s, E::BalancePrueba);
}
void BM_BalancePrueba_Piso(benchmark::State &s)
{
    piso(s, E::BalancePrueba);
}
void BM_BalanceGeneral(benchmark::State &s)
{
    estado(s, E::BalanceGeneral);
}
void BM_BalanceGeneral_Piso(benchmark::State &s)
{
    piso(s, E::BalanceGeneral);
}
void BM_EstadoResultados(benchmark::State &s)
{
    estado(s, E::EstadoResultados);
}
void BM_EstadoResultados_Piso(benchmark::State &s)
{
    piso(s, E::EstadoResultados);
}
// Wall-clock time is used because on PostgreSQL the work happens in the server process, which this
// process's CPU time would leave out.
BENCHMARK(BM_BalancePrueba)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_BalancePrueba_Piso)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_BalanceGeneral)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_BalanceGeneral_Piso)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_EstadoResultados)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_EstadoResultados_Piso)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// The rebuild that every close of a December runs.
void BM_SaldosDiciembre(benchmark::State &state)
{
    for (auto _ : state) {
        // generarAnio has already made this same call, so even the first iteration repeats an
        // earlier rebuild.
        if (!CierreContable().RegenerarSaldosIniciales(2024, 12)) {
            state.SkipWithError("the rebuild failed");
        }
    }
}
BENCHMARK(BM_SaldosDiciembre)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// Its floor: the same reads bare, and the same rows deleted and written again in one
// transaction as copies of themselves.
void BM_SaldosDiciembre_Piso(benchmark::State &state)
{
    QSqlDatabase db = piso::conexion();
    for (auto _ : state) {
        // The NULL test is needed because NULL <> 'text' is not true in SQL, and lines without a
        // concept would drop out of the sum.
        piso::leerTodo(QStringLiteral("SELECT Codigo, SUM(Debito - Credito) AS saldo FROM Konta "
                                      "WHERE Fecha < ? AND SUBSTR(Codigo, 1, 1) IN ('1', '2', "
                                      "'3') AND (Concepto IS NULL OR Concepto <> 'Saldo al "
                                      "cierre ***') GROUP BY Codigo"),
                       {QStringLiteral("2024-01-01")});
        // Characters 6 and 7 of an ISO date are the month, so 2024-06-15 is grouped under 06.
        piso::leerTodo(QStringLiteral("SELECT Codigo, SUBSTR(Fecha, 6, 2) AS mes, SUM(Debito - "
                                      "Credito) AS saldo FROM Konta WHERE Fecha >= ? AND Fecha "
                                      "< ? AND Codigo IS NOT NULL AND Codigo <> '' GROUP BY "
                                      "Codigo, SUBSTR(Fecha, 6, 2)"),
                       {QStringLiteral("2024-01-01"), QStringLiteral("2025-01-01")});
        db.transaction();
        QSqlQuery q(db);
        // WHERE 1 = 0 copies Konta's columns and no rows. The copies go to this temporary table,
        // which leaves Konta itself unchanged for the other benchmarks.
        q.exec(QStringLiteral("CREATE TEMPORARY TABLE IF NOT EXISTS piso_saldos AS SELECT * FROM "
                              "Konta WHERE 1 = 0"));
        // Clears the previous iteration's copies, so that each one inserts the same number of
        // rows.
        q.exec(QStringLiteral("DELETE FROM piso_saldos"));
        q.exec(QStringLiteral("INSERT INTO piso_saldos SELECT * FROM Konta WHERE Concepto = "
                              "'Saldo al cierre ***' AND Fecha >= '2024-01-01' AND Fecha <= "
                              "'2025-01-01'"));
        db.commit();
    }
}
BENCHMARK(BM_SaldosDiciembre_Piso)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    // Qt needs the application object before it loads its SQL driver plugins.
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
    // Both the program's connection and the floor's target must be set before generarAnio and the
    // benchmarks, which reach the database through them.
    setConexionBD(base.abrirConexion());
    piso::destino() = base.destino();
    if (!generarAnio()) {
        return 1;
    }
    // Goes to stderr to keep it out of the benchmark report on stdout.
    std::fprintf(stderr, "engine: %s, Konta lines: %d\n",
                 base.esPostgres() ? "postgresql" : "sqlite", gLineas);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // These run while base still exists, since it is destroyed only when main returns.
    piso::cerrar();
    setConexionBD(nullptr);
    return 0;
}
