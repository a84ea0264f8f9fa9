// "Control de Terceros" choosing a counterparty with 3,000 pending and 10,000 settled movements
// (paid on 200 different days): its statement with the balance and its settled movements
// grouped by payment date, both into their grids. Beside it, pass by pass, a floor: the same two
// statements through a bare Qt Sql connection, every row read. Runs on SQLite, or on PostgreSQL
// with ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "screens/parties/FrmRCxP.h"

#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "CorridaBench.h"
#include "ParDeTiempos.h"
#include "PisoDesnudo.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Bound as the party's id in the inserts, in both floor statements and in the choice made on the
// screen, so all of them meet the same rows.
constexpr int kTercero = 500;
constexpr int kPendientes = 3000;
constexpr int kSaldados = 10000;

// Borrowed pointer: main owns the form and sets this once the form is shown. It stays null until
// then, and dangles after the closing lambda resets the owner.
FrmRCxP *pantalla = nullptr;

bool generar()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    bool bien = db.comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, "
                                          "empleado) VALUES (?, '71000', 'EMPLEADO GRANDE', TRUE)"),
                           {kTercero}) == 1;
    QList<Parametros> filas;
    for (int i = 0; i < kPendientes + kSaldados; ++i) {
        const bool saldado = i >= kPendientes;
        // Dates cycle through 360 days, from 2024-01-01 to 2024-12-25, so none passes the
        // 2024-12-31 given to correrBench.
        const QDate dia = QDate(2024, 1, 1).addDays(i % 360);
        const bool cobro = i % 3 == 0;
        // Receivables are positive and payables negative: i = 0 gives 1000 and i = 1 gives -1250.
        // Settled rows also take a payment date from i % 200, which puts 50 of them on each of 200
        // days; pending rows keep it null.
        filas.append(
            {kTercero,
             cobro ? QStringLiteral("Cuenta Por Cobrar") : QStringLiteral("Cuenta Por Pagar"),
             (cobro ? 1 : -1) * (1000.0 + i % 89 * 250), dia.toString(Qt::ISODate),
             saldado ? QStringLiteral("Cancelado") : QStringLiteral("Pendiente"),
             QStringLiteral("Movimiento %1").arg(i),
             saldado ? QVariant(QDate(2024, 1, 1).addDays(i % 200).toString(Qt::ISODate))
                     : QVariant()});
    }
    // The second string is the tuple for one row; its seven marks take the seven values above in
    // the same order.
    bien = bien && db.insertarFilas(
                       QStringLiteral("INSERT INTO CXPG (IdEmpleado, NombreProducto, Cantidad, "
                                      "Valor, Fecha, Hora, Nombre, Estado, IdFactura, Concepto, "
                                      "ok, idproducto, Supervisor, Tercero, FechaPago, Especie, "
                                      "Codigo) VALUES "),
                       QStringLiteral("(?, ?, 1, ?, ?, '10:00:00', 'EMPLEADO GRANDE', ?, '0', ?, "
                                      "0, 'NC', 'CAJERO', '71000', ?, '', 0)"),
                       filas);
    // A failed insert returns false without reaching the commit.
    return bien && t.commit();
}

void BM_EstadoYUltimosPagos(benchmark::State &state)
{
    ParDeTiempos tiempos;
    const QString pendientes = QStringLiteral(
        "SELECT idcomanda, idempleado, fecha, concepto, valor, Supervisor, Hora FROM CXPG WHERE "
        "idempleado = ? AND Estado = 'Pendiente' ORDER BY fecha, idcomanda");
    const QString saldados = QStringLiteral(
        "SELECT Fecha, Concepto, Valor, idproducto, FechaPago FROM CXPG WHERE IdEmpleado = ? AND "
        "Estado = 'Cancelado' ORDER BY Fecha, IdComanda");
    for (auto _ : state) {
        tiempos.pasada(
            [] {
                pantalla->LimpiarFormulario();
                pantalla->elegirTercero({QString::number(kTercero), QStringLiteral("71000"),
                                         QStringLiteral("EMPLEADO GRANDE"),
                                         QStringLiteral("EXTERNO")});
                // Events queued by the choice, repaints included, are handled inside the timed
                // half, so their cost counts for the screen.
                QApplication::processEvents();
            },
            [&] {
                benchmark::DoNotOptimize(piso::leerTodo(pendientes, {kTercero}));
                benchmark::DoNotOptimize(piso::leerTodo(saldados, {kTercero}));
            });
        // Pending payables outnumber receivables two to one, so the generated sum is far below
        // zero and 0 can serve as the mark of a statement that was not read.
        if (pantalla->saldo() == 0) {
            state.SkipWithError("the statement was not read");
            break;
        }
    }
    tiempos.contadores(state, "pantalla", "piso");
}
BENCHMARK(BM_EstadoYUltimosPagos)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    // Declared outside both lambdas so that the form outlives the setup and is destroyed by the
    // closing one.
    std::unique_ptr<FrmRCxP> frm;
    return correrBench<QApplication>(
        argc, argv, QDate(2024, 12, 31),
        [&frm] {
            if (!generar()) {
                return QString();
            }
            frm = std::make_unique<FrmRCxP>();
            frm->setGeometry(0, 0, 1024, 768);
            frm->show();
            // Handles the events of the first show here, before any pass is timed.
            QApplication::processEvents();
            pantalla = frm.get();
            return QStringLiteral("pending: %1, settled: %2").arg(kPendientes).arg(kSaldados);
        },
        [&frm] { frm.reset(); });
}
