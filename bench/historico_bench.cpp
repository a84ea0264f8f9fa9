// The history of closed days on a generated year of business (about 150,000 CONGEN rows: 75
// invoices a day with their lines, payments, tips and discounts, and the day's purchases): one
// closed invoice rebuilt for reprint, and the month lists and statistics of the history screens.
// Each measure has a floor beside it: the same statements run through a bare Qt Sql connection,
// reading every row and doing nothing else. Runs on SQLite, or on PostgreSQL with
// ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "closing/Dao_ConGen.h"
#include "orders/DAO_ComanCyG.h"

#include "AnioHistorico.h"
#include "CorridaBench.h"
#include "PisoDesnudo.h"

#include <QDate>

#include <benchmark/benchmark.h>

namespace {

using namespace historico;

// Both days are included. They must remain the month and year passed as 6, 2024 to
// VentasMeseroMes, or that measure and its floor would cover different rows.
const QString kMesDesde = QStringLiteral("2024-06-01");
const QString kMesHasta = QStringLiteral("2024-06-30");

// ---- Closed-invoice rebuild --------------------------------------------------------------------

void BM_CargarFacturaHistorico(benchmark::State &state)
{
    Dao_ConGen dao;
    int vuelta = 0;
    for (auto _ : state) {
        // The pass number chooses the invoice. The floor counts from zero in the same way, so both
        // walk through the same sequence of invoices.
        const int factura = facturaDeVuelta(vuelta++);
        QString mesa;
        const CuentaFactura c = dao.CargarFacturaHistorico(factura, mesa, fechaDeFactura(factura));
        // An invoice without exactly four lines stops the run, so a lookup that finds less is not
        // reported as a fast one.
        if (c.lineas.size() != 4) {
            state.SkipWithError("the invoice did not come back whole");
            break;
        }
        benchmark::DoNotOptimize(c.totalPagar);
    }
}
BENCHMARK(BM_CargarFacturaHistorico)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_CargarFacturaHistorico_Piso(benchmark::State &state)
{
    int vuelta = 0;
    for (auto _ : state) {
        const int factura = facturaDeVuelta(vuelta++);
        // The invoice number is bound as text, in line with the quoted IdFactura values in the
        // statements below.
        piso::leerTodo(kSqlFacturaHistorica, {QString::number(factura), fechaDeFactura(factura)});
        // The floor reads the party in a second statement, with the same id in every pass.
        piso::leerTodo(kSqlTercero, {11});
    }
}
BENCHMARK(BM_CargarFacturaHistorico_Piso)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);

// ---- A month of history ------------------------------------------------------------------------

void BM_FacturasDia(benchmark::State &state)
{
    Dao_ConGen dao;
    int filas = 0;
    for (auto _ : state) {
        // The call gets copies made afresh in each pass, so whatever it does to its arguments, the
        // month's constants stay as they are.
        QString desde = kMesDesde;
        QString hasta = kMesHasta;
        filas = dao.FacturasDia(desde, hasta).RecordCount();
    }
    // Rows of the last pass, not a sum over the passes.
    state.counters["facturas"] = filas;
}
BENCHMARK(BM_FacturasDia)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_FacturasDia_Piso(benchmark::State &state)
{
    for (auto _ : state) {
        piso::leerTodo(kSqlFacturasDia, {kMesDesde, kMesHasta});
    }
}
BENCHMARK(BM_FacturasDia_Piso)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_RelacionFaturas(benchmark::State &state)
{
    Dao_ConGen dao;
    int filas = 0;
    for (auto _ : state) {
        QString desde = kMesDesde;
        QString hasta = kMesHasta;
        filas = dao.RelacionFaturas(desde, true, hasta).RecordCount();
    }
    state.counters["facturas"] = filas;
}
BENCHMARK(BM_RelacionFaturas)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_RelacionFaturas_Piso(benchmark::State &state)
{
    for (auto _ : state) {
        // An invoice appears once for each Especie among its rows. COALESCE matters in the base:
        // Valor minus a null tax would be null, and SUM would leave that whole row out.
        piso::leerTodo(
            "SELECT IdFactura, IdMesa, Especie, SUM(Valor) AS TOTAL, "
            "SUM(Valor - COALESCE(ImpVr, 0)) AS BASE, SUM(COALESCE(ImpVr, 0)) AS IMPUESTO "
            "FROM CONGEN WHERE IdFactura <> '0' AND (Concepto = 'Ventas' OR Especie = "
            "'Cortesia') AND Valor <> 0 AND Fecha >= ? AND Fecha <= ? "
            "GROUP BY IdFactura, IdMesa, Especie ORDER BY IdMesa, Especie",
            {kMesDesde, kMesHasta});
    }
}
BENCHMARK(BM_RelacionFaturas_Piso)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_VentasMeseroMes(benchmark::State &state)
{
    Dao_ConGen dao;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dao.VentasMeseroMes(6, 2024).RecordCount());
    }
}
BENCHMARK(BM_VentasMeseroMes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_VentasMeseroMes_Piso(benchmark::State &state)
{
    for (auto _ : state) {
        // Rows whose waiter is null or only blanks are left out before the grouping, so no
        // nameless waiter appears.
        piso::leerTodo("SELECT Mesero, Fecha, SUM(Valor) AS Venta FROM CONGEN "
                       "WHERE Concepto = 'Ventas' AND Fecha >= ? AND Fecha <= ? "
                       "AND TRIM(COALESCE(Mesero, '')) <> '' "
                       "GROUP BY Mesero, Fecha ORDER BY Mesero, Fecha",
                       {kMesDesde, kMesHasta});
    }
}
BENCHMARK(BM_VentasMeseroMes_Piso)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_PropinasPorMesero(benchmark::State &state)
{
    Dao_ConGen dao;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dao.PropinasPorMesero(kMesDesde, kMesHasta).RecordCount());
    }
}
BENCHMARK(BM_PropinasPorMesero)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_PropinasPorMesero_Piso(benchmark::State &state)
{
    for (auto _ : state) {
        // Sales are added up per invoice, waiter and code, while the tips come from the second
        // statement row by row. The floor reads the two results one after the other and does not
        // match tips with waiters.
        piso::leerTodo("SELECT Fecha, IdFactura, Mesero, CODIGOC, SUM(Valor) AS Venta FROM CONGEN "
                       "WHERE Concepto = 'Ventas' AND Fecha >= ? AND Fecha <= ? "
                       "GROUP BY Fecha, IdFactura, Mesero, CODIGOC",
                       {kMesDesde, kMesHasta});
        piso::leerTodo("SELECT Fecha, IdFactura, Valor FROM CONGEN WHERE NombreProducto = "
                       "'Valor recibido propinas' AND Fecha >= ? AND Fecha <= ? ORDER BY IdComanda",
                       {kMesDesde, kMesHasta});
    }
}
BENCHMARK(BM_PropinasPorMesero_Piso)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// The day view of every day of the month, one after the other.
void BM_getConsultaCCyGGRs(benchmark::State &state)
{
    // One iteration covers the 30 days of June, so the reported time is for 30 calls; divide by 30
    // for a single day.
    DAO_ComanCyG dao;
    for (auto _ : state) {
        for (QDate d = QDate::fromString(kMesDesde, Qt::ISODate);
             d <= QDate::fromString(kMesHasta, Qt::ISODate); d = d.addDays(1)) {
            benchmark::DoNotOptimize(dao.getConsultaCCyGGRs(d.toString(Qt::ISODate)).RecordCount());
        }
    }
}
BENCHMARK(BM_getConsultaCCyGGRs)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_getConsultaCCyGGRs_Piso(benchmark::State &state)
{
    // Three branches of twelve columns each: the day's cash movements, the ledger entries paid
    // that day, and one total per purchase invoice. ORDER BY uses positions: invoice, then the OK
    // flag, then IdComanda. The totals carry flag 0 and the detail rows 1, so each total comes
    // just before the lines it adds up. UNION also removes identical rows, which the null
    // IdComanda of the totals keeps apart from the lines.
    const QString sql = QStringLiteral(
        "SELECT Cantidad AS \"CANTIDAD\", NombreProducto AS \"NOMBREPRODUCTO\", "
        "Valor AS \"VALOR\", Hora AS \"HORA\", Detalle AS \"DETALLE\", "
        "Especie AS \"ESPECIE\", IdComanda AS \"IDCOMANDA\", Mesero AS \"MESERO\", "
        "Fecha AS \"FECHA\", Concepto AS \"CONCEPTO\", IdFactura AS \"idfactura\", "
        "1 AS \"OK\" FROM CONGEN WHERE Fecha = ? AND Concepto IN ('Traslado Efectivo', "
        "'Descuentos en Ventas', 'Compras y Gastos') "
        "UNION SELECT Cantidad, NombreProducto, Valor, Hora, Nombre, Especie, "
        "IdComanda, Supervisor, FechaPago, Concepto, IdFactura, 1 FROM CXPG "
        "WHERE FechaPago = ? UNION SELECT 1, Detalle, SUM(Valor), '', 'Factura N° ' || "
        "IdFactura, Especie, NULL, '', Fecha, 'Compras y Gastos', IdFactura, 0 FROM CONGEN "
        "WHERE Concepto = 'Compras y Gastos' AND Fecha = ? GROUP BY Detalle, IdFactura, "
        "Especie, Fecha ORDER BY 11, 12, 7");
    for (auto _ : state) {
        for (QDate d = QDate::fromString(kMesDesde, Qt::ISODate);
             d <= QDate::fromString(kMesHasta, Qt::ISODate); d = d.addDays(1)) {
            const QString dia = d.toString(Qt::ISODate);
            // The day is bound three times, once for the date filter of each branch.
            piso::leerTodo(sql, {dia, dia, dia});
        }
    }
}
BENCHMARK(BM_getConsultaCCyGGRs_Piso)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    // generarAnio, gFilas and gFacturas are found here unqualified because the using-directive
    // inside the unnamed namespace also reaches the code that follows it.
    return correrBench(argc, argv, QDate(2025, 1, 2), [] {
        if (!generarAnio()) {
            return QString();
        }
        return QStringLiteral("CONGEN rows: %1, invoices: %2").arg(gFilas).arg(gFacturas);
    });
}
