// A search of nine typed words, joined by "%" as the search boxes join them, against one name of
// 60 letters: once where every word but the last occurs again and again (a LIKE that tried every
// way of placing the words would take minutes), once where all nine are found. Through the data
// layer (on SQLite its own LIKE, which folds every letter), beside the same statement on a bare
// Qt Sql connection (on SQLite the engine's own LIKE). Runs on SQLite, or on PostgreSQL with
// ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "data/clsConnAdmin.h"

#include "CorridaBench.h"
#include "PisoDesnudo.h"

#include <benchmark/benchmark.h>

namespace {

const QString kSql = QStringLiteral("SELECT COUNT(*) FROM CONVERSION WHERE Unidad LIKE ?");
const QString kSesentaAes = QString(60, QLatin1Char('a'));
const QString kNombre =
    QStringLiteral("PAPAS A LA FRANCESA CON SALSA DE LA CASA Y MAIZ TIERNO GRANDE");

bool generar()
{
    return ConexionBD().execRaw(QStringLiteral("DELETE FROM CONVERSION")) &&
           ConexionBD().comando("INSERT INTO CONVERSION (Unidad) VALUES (?), (?)",
                                {kSesentaAes, kNombre}) == 2;
}

void BM_LikeNuevePalabras(benchmark::State &state, const char *patron)
{
    qint64 n = 0;
    for (auto _ : state) {
        n = ConexionBD().Query(kSql, {QString::fromLatin1(patron)}).Fields(0).toLongLong();
    }
    state.counters["coincidencias"] = double(n);
}
BENCHMARK_CAPTURE(BM_LikeNuevePalabras, ninguna, "%a%a%a%a%a%a%a%a%b%")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LikeNuevePalabras, todas, "%papas%a%la%con%salsa%de%la%casa%grande%")
    ->Unit(benchmark::kMillisecond);

void BM_LikeNuevePalabras_Piso(benchmark::State &state, const char *patron)
{
    int filas = 0;
    for (auto _ : state) {
        filas = piso::leerTodo(kSql, {QString::fromLatin1(patron)});
    }
    state.counters["filas"] = filas;
}
BENCHMARK_CAPTURE(BM_LikeNuevePalabras_Piso, ninguna, "%a%a%a%a%a%a%a%a%b%")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LikeNuevePalabras_Piso, todas, "%papas%a%la%con%salsa%de%la%casa%grande%")
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return correrBench(argc, argv, QDate(2024, 3, 15), [] {
        return generar() ? QStringLiteral("two names of 60 letters") : QString();
    });
}
