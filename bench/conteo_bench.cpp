// A physical count of a whole inventory list: 500 supplies, each registered with its count
// through the ledger (its earlier count of the day replaced, the book balance read, the count
// and its difference written and queued, the supply updated), over a history of 100,000
// movements; and the count window's whole save of those 500 rows (one transaction, the base
// supplies registered again after their presentations, the balances queued). Beside it a floor: the balance read, the two rows and the supply's update of each
// supply run through a bare Qt Sql connection, one transaction per supply as the program's.
// Runs on SQLite, or on PostgreSQL with ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "recipes/RegistroConteo.h"
#include "stock/DAO_MovInv.h"

#include "data/Configuracion.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "CorridaBench.h"
#include "PisoDesnudo.h"

#include <QDate>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

constexpr int kInsumos = 500;
constexpr int kMovimientos = 100000;
const QDate kConteoAnterior(2024, 1, 31);

QString codigo(int i)
{
    return QString::number(20010000 + i + 1);
}

bool generar()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    for (int i = 0; i < kInsumos; ++i)
        db.comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, Medida, Cantidad, Padre, "
                                  "Inventario, UInvF, UInvC, Costo) VALUES (?, ?, 'Kilo', 1, ?, "
                                  "1, ?, 50, 1000)"),
                   {codigo(i), QStringLiteral("INSUMO %1").arg(i + 1), codigo(i),
                    kConteoAnterior.toString(Qt::ISODate)});
    // 100,000 movements over the half year before the count, spread over every supply.
    const QDate inicio(2023, 9, 15);
    QVariantList valores;
    int filas = 0;
    const auto vaciar = [&] {
        if (filas == 0)
            return;
        QStringList grupos(filas, QStringLiteral("(?, ?, ?, ?, ?, ?, 'Unidad', 0)"));
        db.comando(QStringLiteral("INSERT INTO movinv (Codigo, Nombre, Concepto, Item, Fecha, "
                                  "Cantidad, Unidad, Costo) VALUES ") +
                       grupos.join(QLatin1Char(',')),
                   valores);
        valores.clear();
        filas = 0;
    };
    for (int n = 0; n < kMovimientos; ++n) {
        const int i = n % kInsumos;
        const bool compra = n % 5 == 0;
        valores << codigo(i) << QStringLiteral("INSUMO %1").arg(i + 1)
                << (compra ? QStringLiteral("Compra") : QStringLiteral("Producto Vendido"))
                << (compra ? 2 : 3)
                << inicio.addDays((n / kInsumos) % 180).toString(Qt::ISODate)
                << (compra ? 4.0 : -0.75);
        if (++filas == 100)
            vaciar();
    }
    vaciar();
    return t.commit();
}

void BM_ConteoDeUnaLista(benchmark::State &state)
{
    DAO_MovInv dao;
    int ronda = 0;
    for (auto _ : state) {
        ++ronda;
        for (int i = 0; i < kInsumos; ++i) {
            if (!dao.registrarInventario(codigo(i), (i + ronda) % 40)) {
                state.SkipWithError("a count was refused");
                return;
            }
        }
    }
    state.counters["insumos"] = kInsumos;
}
BENCHMARK(BM_ConteoDeUnaLista)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GuardarConteoDeLaVentana(benchmark::State &state)
{
    int ronda = 0;
    for (auto _ : state) {
        ++ronda;
        QList<RegistroConteo::Fila> filas;
        for (int i = 0; i < kInsumos; ++i)
            filas << RegistroConteo::Fila{codigo(i), QStringLiteral("INSUMO %1").arg(i + 1),
                                          codigo(i), QString::number((i + ronda) % 40), QString()};
        const QString falla = RegistroConteo::Grabar(filas);
        if (!falla.isEmpty()) {
            state.SkipWithError(qPrintable(falla));
            return;
        }
    }
    state.counters["insumos"] = kInsumos;
}
BENCHMARK(BM_GuardarConteoDeLaVentana)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ConteoDeUnaLista_Piso(benchmark::State &state)
{
    const QString dia = cfg().FechaTrabajo.addDays(-1).toString(Qt::ISODate);
    for (auto _ : state) {
        QSqlDatabase db = piso::conexion();
        for (int i = 0; i < kInsumos; ++i) {
            db.transaction();
            piso::leerTodo(QStringLiteral("SELECT Saldo FROM SaldoInsumosUltimoCierre WHERE "
                                          "Codigo = ?"),
                           {codigo(i)});
            for (const char *concepto : {"Registro Inventario", "Faltante"}) {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, "
                                         "Cantidad) VALUES (?, ?, ?, ?, ?)"));
                for (const QVariant &v : QVariantList{codigo(i), QStringLiteral("PISO"),
                                                      QString::fromLatin1(concepto), dia, 1.0})
                    q.addBindValue(v);
                q.exec();
            }
            QSqlQuery u(db);
            u.prepare(QStringLiteral("UPDATE INSUMOS SET UInvC = ?, UInvF = ? WHERE Codigo = ?"));
            u.addBindValue(double(i % 40));
            u.addBindValue(kConteoAnterior.toString(Qt::ISODate));
            u.addBindValue(codigo(i));
            u.exec();
            db.rollback(); // the floor leaves the data as the measure of the program found it
        }
    }
}
BENCHMARK(BM_ConteoDeUnaLista_Piso)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return correrBench(argc, argv, QDate(2024, 3, 15), [] {
        clsUsuario bodeguero;
        bodeguero.setNombre(QStringLiteral("BODEGA"));
        setUsuarioActual(bodeguero);
        return generar() ? QStringLiteral("supplies: %1, movements: %2")
                               .arg(kInsumos)
                               .arg(kMovimientos)
                         : QString();
    });
}
