// The report grid with a hundred thousand rows: loading them (from a recordset and from a query on
// a SQLite file), filtering them and sorting them. Runs on the offscreen platform by default.
#include "controls/FlexGridReport.h"

#include "data/DatabaseEngine.h"
#include "data/Recordset.h"
#include "data/SchemaMigrator.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFilas = 100000;

const QStringList kCampos = {QStringLiteral("Id"), QStringLiteral("Nombre"),
                             QStringLiteral("Valor"), QStringLiteral("Fecha")};

QList<QVariantList> filasGeneradas()
{
    static const QList<QVariantList> filas = [] {
        QList<QVariantList> f;
        f.reserve(kFilas);
        for (int i = 1; i <= kFilas; ++i)
            f.append({i, QStringLiteral("PRODUCTO %1 CAFE CON LECHE").arg(i),
                      1000.0 + (i % 977) * 12.5,
                      QStringLiteral("2024-03-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'))});
        return f;
    }();
    return filas;
}

void BM_CargarTablaDesdeRecordset(benchmark::State &state)
{
    FlexGridReport grilla;
    grilla.resize(1000, 700);
    grilla.show();
    for (auto _ : state) {
        state.PauseTiming();
        Recordset rs = Recordset::fromRows(kCampos, filasGeneradas());
        state.ResumeTiming();
        grilla.CargarTabla(rs);
        QCoreApplication::processEvents(); // the first screen of rows painted
        benchmark::DoNotOptimize(grilla.rows());
    }
    state.counters["filas"] = double(grilla.rows() - 1);
}
BENCHMARK(BM_CargarTablaDesdeRecordset)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CargarTablaSql(benchmark::State &state)
{
    QTemporaryDir carpeta;
    auto conexion = std::make_unique<clsConnAdmin>(carpeta.filePath(QStringLiteral("bench.db")));
    if (!conexion->isOpen()) {
        state.SkipWithError("no database");
        return;
    }
    setConexionBD(std::move(conexion));
    ConexionBD().execRaw(ConexionBD().engine().translateDdl(QStringLiteral(
        "CREATE TABLE BENCH (Id {INTEGER}, Nombre {TEXT}, Valor {REAL}, Fecha {DATE})")));
    {
        Transaccion t(ConexionBD());
        for (const QVariantList &f : filasGeneradas())
            ConexionBD().comando(
                QStringLiteral("INSERT INTO BENCH (Id, Nombre, Valor, Fecha) VALUES (?, ?, ?, ?)"),
                f);
        if (!t.commit()) {
            state.SkipWithError("rows not written");
            return;
        }
    }
    FlexGridReport grilla;
    grilla.resize(1000, 700);
    grilla.show();
    for (auto _ : state) {
        grilla.CargarTablaSql(
            QStringLiteral("SELECT Id, Nombre, Valor, Fecha FROM BENCH WHERE Id > ?"), {0});
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(grilla.rows());
    }
    state.counters["filas"] = double(grilla.rows() - 1);
    setConexionBD(nullptr);
}
BENCHMARK(BM_CargarTablaSql)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_Filtrar(benchmark::State &state)
{
    FlexGridReport grilla;
    grilla.resize(1000, 700);
    grilla.show();
    Recordset rs = Recordset::fromRows(kCampos, filasGeneradas());
    grilla.CargarTabla(rs);
    bool filtrada = false;
    for (auto _ : state) {
        // Alternately a filter that keeps 40 951 rows and the empty filter that shows them all.
        filtrada = !filtrada;
        grilla.Filtrar(filtrada ? QStringLiteral("9 cafe leche") : QString(),
                       QStringLiteral("Nombre"));
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(grilla.rows());
    }
}
BENCHMARK(BM_Filtrar)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OrdenarPorValor(benchmark::State &state)
{
    FlexGridReport grilla;
    grilla.resize(1000, 700);
    grilla.show();
    Recordset rs = Recordset::fromRows(kCampos, filasGeneradas());
    grilla.CargarTabla(rs);
    grilla.Col(QStringLiteral("Valor"));
    int orden = 1;
    for (auto _ : state) {
        grilla.Sort(orden);
        orden = 3 - orden;
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OrdenarPorValor)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
