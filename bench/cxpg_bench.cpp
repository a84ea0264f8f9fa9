// The list of pending balances ("Lista de Creditos") over a ledger of 100,000 movements of 2,000
// parties, three in four still pending: every party's balance and the grand total, as the screen
// loads it, all parties and only the customers. Beside it a floor: the same grouped statement
// through a bare Qt Sql connection, every row read. Runs on SQLite, or on PostgreSQL with
// ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "parties/DAO_CxPg.h"

#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "CorridaBench.h"
#include "PisoDesnudo.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kTerceros = 2000;
constexpr int kMovimientos = 100000;
// Ids run from 100 to 2099. The base is even, so an id has the parity of its index, which the
// choice between receivable and payable below relies on.
constexpr int kPrimerTercero = 100;

bool generar()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    QList<Parametros> terceros;
    for (int i = 0; i < kTerceros; ++i) {
        const int id = kPrimerTercero + i;
        // Padding to five digits makes names sort as the ids do: 100 becomes TERCERO 00100. Even
        // indexes are customers and odd ones suppliers.
        terceros.append({id, QString::number(900000000 + id),
                         QStringLiteral("TERCERO %1").arg(id, 5, 10, QLatin1Char('0')), i % 2 == 0,
                         i % 2 == 1});
    }
    bool bien = db.insertarFilas(QStringLiteral("INSERT INTO TERCEROS (idTercero, IdDocumento, "
                                                "Nombre, cliente, proveedor) VALUES "),
                                 QStringLiteral("(?, ?, ?, ?, ?)"), terceros);
    QList<Parametros> movimientos;
    // Once the parties have failed, no movement is built.
    for (int i = 0; i < kMovimientos && bien; ++i) {
        // Each party gets 50 movements, one in every 2,000 rows.
        const int parte = kPrimerTercero + i % kTerceros;
        const bool cobro = parte % 2 == 0;
        const QDate dia = QDate(2024, 1, 1).addDays(i % 365);
        // As 2,000 is a multiple of 4, i % 4 is the same for all the movements of a party: party
        // 100 has only settled ones, party 101 only pending ones. That leaves 1,500 parties with a
        // balance, 500 of them customers. A due date goes to one receivable in three, 30 days
        // after the movement.
        movimientos.append(
            {parte,
             cobro ? QStringLiteral("Cuenta Por Cobrar") : QStringLiteral("Cuenta Por Pagar"),
             (cobro ? 1 : -1) * (1000.0 + i % 97 * 150), dia.toString(Qt::ISODate),
             QStringLiteral("TERCERO"),
             i % 4 == 0 ? QStringLiteral("Cancelado") : QStringLiteral("Pendiente"),
             QString::number(i), QStringLiteral("Consumo Factura N° %1").arg(i),
             cobro && i % 3 == 0 ? QVariant(dia.addDays(30).toString(Qt::ISODate)) : QVariant()});
    }
    bien = bien && db.insertarFilas(
                       QStringLiteral("INSERT INTO CXPG (IdEmpleado, NombreProducto, Cantidad, "
                                      "Valor, Fecha, Hora, Nombre, Estado, IdFactura, "
                                      "Concepto, ok, idproducto, Supervisor, Tercero, "
                                      "FechaPago, Especie, Codigo) VALUES "),
                       QStringLiteral("(?, ?, 1, ?, ?, '10:00:00', ?, ?, ?, ?, 0, 'ND', "
                                      "'CAJERO', '0', ?, '', 0)"),
                       movimientos);
    return bien && t.commit();
}

void BM_ListaDeudas(benchmark::State &state, bool clientes)
{
    int filas = 0;
    for (auto _ : state) {
        Recordset rs = DAO_CxPg().ListaDeudas(clientes, false, false, false);
        // Reset in each pass, so the counter reports the rows of one list and not their sum over
        // the iterations.
        filas = 0;
        for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
            for (int c = 0; c < rs.FieldCount(); ++c) {
                // Every field is read, as the floor also reads every row; otherwise the cost of
                // fetching the values could stay out of the measure.
                benchmark::DoNotOptimize(rs.Fields(c));
            }
            ++filas;
        }
    }
    state.counters["filas"] = filas;
}
BENCHMARK_CAPTURE(BM_ListaDeudas, todos, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ListaDeudas, clientes, true)->Unit(benchmark::kMillisecond)->UseRealTime();

// The statement the list runs, as the ledger sends it.
QString sentenciaLista(bool clientes)
{
    // Movements are summed per party before the join, so the names are looked up once per balance
    // and not once per movement. MAX skips nulls, so Vence is null for a party whose pending rows
    // have no date. The customer filter applies to the joined party, and the id breaks ties
    // between equal names.
    return QStringLiteral(
               "SELECT C.IdEmpleado, T.Nombre, T.IdDocumento, C.Saldo, C.Vence FROM "
               "(SELECT IdEmpleado, SUM(Valor) AS Saldo, MAX(FechaPago) AS Vence FROM CXPG "
               "WHERE Estado = 'Pendiente' GROUP BY IdEmpleado) AS C INNER JOIN TERCEROS "
               "AS T ON T.idTercero = C.IdEmpleado") +
           (clientes ? QStringLiteral(" WHERE T.cliente = TRUE") : QString()) +
           QStringLiteral(" ORDER BY T.Nombre, C.IdEmpleado");
}

void BM_ListaDeudas_Piso(benchmark::State &state, bool clientes)
{
    const QString sql = sentenciaLista(clientes);
    int filas = 0;
    for (auto _ : state) {
        filas = piso::leerTodo(sql, {});
    }
    // Same counter name as in BM_ListaDeudas, so the two row counts can be compared directly.
    state.counters["filas"] = filas;
}
// Wall-clock time is reported because on PostgreSQL the work happens in the server process, which
// this process's CPU time would leave out.
BENCHMARK_CAPTURE(BM_ListaDeudas_Piso, todos, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ListaDeudas_Piso, clientes, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The text carries the sizes of the data; an empty one is returned when the data could not be
    // stored.
    return correrBench(argc, argv, QDate(2024, 12, 31), [] {
        return generar()
                   ? QStringLiteral("parties: %1, ledger rows: %2").arg(kTerceros).arg(kMovimientos)
                   : QString();
    });
}
