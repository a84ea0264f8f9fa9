// The supply search box of the remission screen: its statement run at each pause in typing over
// a catalogue of 10,000 supplies and 5,000 products, every row read, as the search box reads it.
// Beside it a floor: the same statement, its placeholder bound the same way, through a bare Qt
// Sql connection. The searches: a word that one supply in twenty carries, one letter that nearly
// every supply carries (also in a box that offers base supplies only, as the recipe and catalogue
// boxes do), and a word that no supply carries, where every supply is looked at. Runs on
// SQLite, or on PostgreSQL with
// ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "stock/DAO_Inventar.h"

#include "data/SqlStatement.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "CorridaBench.h"
#include "PisoDesnudo.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kInsumos = 10000;
constexpr int kProductos = 5000;
const char *const kPalabras[] = {
    "QUESO",  "TOMATE", "CEBOLLA", "ARROZ", "POLLO", "CARNE", "LECHE", "HARINA", "AZUCAR", "SAL",
    "ACEITE", "PAPA",   "FRIJOL",  "MAIZ",  "HUEVO", "PAN",   "CAFE",  "TE",     "JUGO",   "AGUA"};

bool generar()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    QVariantList valores;
    int filas = 0;
    const auto vaciar = [&] {
        if (filas == 0) {
            return;
        }
        QStringList grupos(filas, QStringLiteral("(?, ?, 'Materia Prima', 'Kilo', ?, 1)"));
        db.comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida, Padre, "
                                  "Cantidad) VALUES ") +
                       grupos.join(QLatin1Char(',')),
                   valores);
        valores.clear();
        filas = 0;
    };
    // Every supply's name carries one of twenty words; the last 5,000 are also products.
    for (int i = 0; i < kInsumos + kProductos; ++i) {
        const QString codigo = QString::number(20010000 + i);
        valores << codigo
                << QStringLiteral("%1 %2").arg(QString::fromLatin1(kPalabras[i % 20])).arg(i)
                << codigo;
        if (++filas == 200) {
            vaciar();
        }
    }
    vaciar();
    for (int i = kInsumos; i < kInsumos + kProductos; ++i) {
        db.comando(QStringLiteral("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria) "
                                  "VALUES (?, ?, 'PLATOS')"),
                   {QString::number(20010000 + i), QStringLiteral("PRODUCTO %1").arg(i)});
    }
    return t.commit();
}

// What the search box binds for a typed text.
QString patron(const QString &tecleado)
{
    return QLatin1Char('%') + tecleado + QLatin1Char('%');
}

void BM_BusquedaInsumos(benchmark::State &state, const char *tecleado, bool raiz)
{
    const QString sql = DAO_Inventar().getNombresInsumosSql(0, raiz);
    int filas = 0;
    for (auto _ : state) {
        Recordset rs = ConexionBD().Query(sql, {Nombrado("Item", patron(tecleado))});
        filas = 0;
        for (; !rs.eof(); rs.MoveNext()) {
            for (int c = 0; c < rs.FieldCount(); ++c) {
                benchmark::DoNotOptimize(rs.Fields(c));
            }
            ++filas;
        }
    }
    state.counters["filas"] = filas;
}
BENCHMARK_CAPTURE(BM_BusquedaInsumos, palabra, "queso", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusquedaInsumos, letra, "a", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusquedaInsumos, letra_raiz, "a", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusquedaInsumos, ninguna, "zzz", false)->Unit(benchmark::kMillisecond);

void BM_BusquedaInsumos_Piso(benchmark::State &state, const char *tecleado, bool raiz)
{
    const SqlStatement sentencia(DAO_Inventar().getNombresInsumosSql(0, raiz));
    QVariantList valores;
    for (int i = 0; i < sentencia.bindOrder().size(); ++i) {
        valores << patron(tecleado);
    }
    int filas = 0;
    for (auto _ : state) {
        filas = piso::leerTodo(sentencia.sql(), valores);
    }
    state.counters["filas"] = filas;
}
BENCHMARK_CAPTURE(BM_BusquedaInsumos_Piso, palabra, "queso", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusquedaInsumos_Piso, letra, "a", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusquedaInsumos_Piso, letra_raiz, "a", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusquedaInsumos_Piso, ninguna, "zzz", false)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return correrBench(argc, argv, QDate(2024, 3, 15), [] {
        return generar() ? QStringLiteral("supplies: %1, products: %2")
                               .arg(kInsumos + kProductos)
                               .arg(kProductos)
                         : QString();
    });
}
