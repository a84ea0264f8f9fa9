// Reading a hundred thousand rows through the data layer (clsConnAdmin::Query and the Recordset,
// fields read by name as the data classes read them) beside its floor: the same statement through
// a bare Qt Sql connection and a plain QSqlQuery loop that reads every value. The counter "razon"
// is the data layer's time over the floor's, pass by pass in the same run; the goal is 1.5 at
// most. A second pair does the same with a LIKE over the names (the data layer's own LIKE, which
// folds every letter, against the engine's own). Runs on a SQLite file, or on PostgreSQL with
// ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "data/DatabaseEngine.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/BaseDatosPrueba.h"

#include "ParDeTiempos.h"
#include "PisoDesnudo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int kFilas = 100000;

const QString kLectura = QStringLiteral("SELECT Id, Nombre, Valor, Fecha FROM BENCH");
const QString kBusqueda =
    QStringLiteral("SELECT Id, Nombre, Valor, Fecha FROM BENCH WHERE Nombre LIKE '%CON LECHE 9%'");

// The database of the rows: a SQLite file of its own, or a test database on the server.
std::optional<BaseDatosPrueba> &baseDelServidor()
{
    static std::optional<BaseDatosPrueba> base;
    return base;
}

QTemporaryDir &carpeta()
{
    static QTemporaryDir dir;
    return dir;
}

// The generated rows: the table made by the data layer's own connection (its DDL and
// collation), the rows written through the bare connection, 250 to a statement, in one
// transaction.
bool preparar()
{
    static bool hecho = [] {
        const QString destino = baseDelServidor() ? baseDelServidor()->destino()
                                                  : carpeta().filePath(QStringLiteral("bench.db"));
        auto conn = std::make_unique<clsConnAdmin>(destino);
        if (!conn->isOpen()) {
            return false;
        }
        conn->execRaw(conn->engine().translateDdl(QStringLiteral(
            "CREATE TABLE BENCH (Id {INTEGER}, Nombre {TEXT}, Valor {REAL}, Fecha {DATE})")));
        piso::destino() = destino;
        // Written on a bare connection that is closed again, so the floor reads on a fresh one.
        const auto escribir = [] {
            QSqlDatabase db = piso::conexion();
            if (!db.isOpen() || !db.transaction()) {
                return false;
            }
            constexpr int kPorSentencia = 250;
            QStringList grupos;
            for (int i = 0; i < kPorSentencia; ++i) {
                grupos << QStringLiteral("(?, ?, ?, ?)");
            }
            QSqlQuery q(db);
            q.prepare(QStringLiteral("INSERT INTO BENCH (Id, Nombre, Valor, Fecha) VALUES ") +
                      grupos.join(QLatin1Char(',')));
            for (int desde = 1; desde <= kFilas; desde += kPorSentencia) {
                for (int i = desde; i < desde + kPorSentencia; ++i) {
                    q.addBindValue(i);
                    q.addBindValue(
                        QStringLiteral("PRODUCTO %1 CAFE CON LECHE %2").arg(i).arg(i % 97));
                    q.addBindValue(1000.0 + (i % 977) * 12.5);
                    q.addBindValue(
                        QStringLiteral("2024-03-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')));
                }
                if (!q.exec()) {
                    return false;
                }
            }
            return db.commit();
        };
        const bool escrito = escribir();
        piso::cerrar();
        if (!escrito) {
            return false;
        }
        if (baseDelServidor()) {
            conn->execRaw(QStringLiteral("ANALYZE BENCH"));
        }
        setConexionBD(std::move(conn));
        return true;
    }();
    return hecho;
}

// One pass of the floor: every value of every row read and turned into the type the data layer
// hands out.
qint64 leerPiso(const QString &sql)
{
    QSqlQuery q(piso::conexion());
    q.setForwardOnly(true);
    q.exec(sql);
    qint64 suma = 0;
    while (q.next()) {
        suma += q.value(0).toLongLong();
        suma += q.value(1).toString().size();
        suma += qint64(q.value(2).toDouble());
        suma += q.value(3).toString().size();
    }
    return suma;
}

// One pass through the data layer, fields by name.
qint64 leerRecordset(const QString &sql)
{
    Recordset rs = ConexionBD().Query(sql);
    qint64 suma = 0;
    for (; !rs.eof(); rs.MoveNext()) {
        suma += rs.entero(QStringLiteral("Id"));
        suma += rs.texto(QStringLiteral("Nombre")).size();
        suma += qint64(rs.numero(QStringLiteral("Valor")));
        suma += rs.texto(QStringLiteral("Fecha")).size();
    }
    return suma;
}

// Each iteration reads the rows through the data layer and then through the floor, so that both
// meet the same load of the machine; the counters are the medians of the passes and of their
// ratios.
void correr(benchmark::State &state, const QString &sql)
{
    if (!preparar()) {
        state.SkipWithError("no database");
        return;
    }
    ParDeTiempos tiempos;
    for (auto _ : state) {
        tiempos.pasada([&sql] { benchmark::DoNotOptimize(leerRecordset(sql)); },
                       [&sql] { benchmark::DoNotOptimize(leerPiso(sql)); });
    }
    state.counters["filas"] = kFilas;
    tiempos.contadores(state, "recordset", "piso");
}

void BM_LeerCienMilFilas(benchmark::State &state)
{
    correr(state, kLectura);
}
void BM_BuscarConLike(benchmark::State &state)
{
    correr(state, kBusqueda);
}

BENCHMARK(BM_LeerCienMilFilas)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_BuscarConLike)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (BaseDatosPrueba::comprobarMotor() != 0) {
        return 1;
    }
    if (BaseDatosPrueba::motorPostgres()) {
        const BaseDatosPrueba &base = baseDelServidor().emplace();
        if (!base.error().isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(base.error()));
            return 1;
        }
    }
    std::fprintf(stderr, "engine: %s\n", baseDelServidor() ? "postgresql" : "sqlite");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    piso::cerrar();
    setConexionBD(nullptr);
    baseDelServidor().reset();
    return 0;
}
