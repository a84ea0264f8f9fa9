// The counterparty search boxes: their statements run at each pause in typing over a register of
// 20,000 counterparties, 300 of them users, every row read as the search box reads it. Beside
// each a floor: the same statement, its placeholder bound the same way, through a bare Qt Sql
// connection. Three searches: two words of a name, part of a document, and a name followed by
// its document. Runs on SQLite, or on PostgreSQL with ZAFIRO_TEST_ENGINE=postgresql and
// ZAFIRO_TEST_PG set.
#include "parties/DAO_Terceros.h"

#include "data/SqlStatement.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "CorridaBench.h"
#include "PisoDesnudo.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kTerceros = 20000;
constexpr int kUsuarios = 300;
const char *const kNombres[] = {"MARIA", "JUAN",   "ANA",   "LUIS",  "CARLOS", "ISABEL", "JORGE",
                                "SOFIA", "ANDRES", "LAURA", "PEDRO", "DIANA",  "JOSE",   "MARTA"};
const char *const kApellidos[] = {"LOPEZ",  "PEREZ", "GOMEZ",     "RODRIGUEZ", "MARTINEZ",
                                  "GARCIA", "DIAZ",  "HERNANDEZ", "TORRES",    "RAMIREZ",
                                  "SUAREZ", "ROJAS", "MORENO"};

bool generar()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    QList<Parametros> filas;
    for (int i = 0; i < kTerceros; ++i) {
        const int id = 1000 + i;
        const QString nombre = QStringLiteral("%1 %2 %3")
                                   .arg(QString::fromLatin1(kNombres[i % 14]),
                                        QString::fromLatin1(kApellidos[(i / 14) % 13]),
                                        QString::fromLatin1(kApellidos[(i / 7) % 13]));
        filas << Parametros{id,         QString::number(10000000 + i * 37),      nombre, i % 3 == 0,
                            i % 5 == 0, QStringLiteral("3%1").arg(100000000 + i)};
    }
    if (!db.insertarFilas(QStringLiteral("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, "
                                         "cliente, proveedor, Telefono1) VALUES "),
                          QStringLiteral("(?, ?, ?, ?, ?, ?)"), filas)) {
        return false;
    }
    QList<Parametros> usuarios;
    for (int i = 0; i < kUsuarios; ++i) {
        usuarios << Parametros{1000 + i * 61, 5000 + i};
    }
    if (!db.insertarFilas(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado) VALUES "),
                          QStringLiteral("(?, ?)"), usuarios)) {
        return false;
    }
    return t.commit();
}

struct Busqueda {
    const char *nombre;
    QString (*sentencia)();
    const char *patron; // as the search box binds what was typed
};

const Busqueda kBusquedas[] = {
    {"nombre", [] { return DAO_Terceros().ListaNombreSql(false, 5); }, "%MARIA%LOPEZ%"},
    {"documento", [] { return DAO_Terceros().ListaDomunentoSql(false, 5); }, "%1234%"},
    {"nombre_y_documento", [] { return DAO_Terceros().ListaNombreSql(true, 10); },
     "%ANA%TORRES%100%"},
};

void BM_BusquedaTerceros(benchmark::State &state, const Busqueda &b)
{
    const QString sql = b.sentencia();
    int filas = 0;
    for (auto _ : state) {
        Recordset rs = ConexionBD().Query(sql, {Nombrado("Item", QString::fromLatin1(b.patron))});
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

void BM_BusquedaTerceros_Piso(benchmark::State &state, const Busqueda &b)
{
    const SqlStatement sentencia(b.sentencia());
    QVariantList valores;
    for (int i = 0; i < sentencia.bindOrder().size(); ++i) {
        valores << QString::fromLatin1(b.patron);
    }
    int filas = 0;
    for (auto _ : state) {
        filas = piso::leerTodo(sentencia.sql(), valores);
    }
    state.counters["filas"] = filas;
}

} // namespace

int main(int argc, char **argv)
{
    for (const Busqueda &b : kBusquedas) {
        benchmark::RegisterBenchmark((std::string("BM_BusquedaTerceros/") + b.nombre).c_str(),
                                     BM_BusquedaTerceros, b)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((std::string("BM_BusquedaTerceros_Piso/") + b.nombre).c_str(),
                                     BM_BusquedaTerceros_Piso, b)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return correrBench(argc, argv, QDate(2024, 5, 15), [] {
        return generar()
                   ? QStringLiteral("counterparties: %1, users: %2").arg(kTerceros).arg(kUsuarios)
                   : QString();
    });
}
