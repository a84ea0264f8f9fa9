// Reversing a settled invoice of 40 lines over a day of 3,000 journal rows, in the common regime
// (each line's tax taken anew from its product): ReversionFactura::ReversarFactura, the writes of
// the reversal in one transaction. Beside it, its floor: the same statements, prepared one by one
// in one transaction through the bare Qt driver on the same connection, without the data layer.
// Each reversal is timed alone (the invoice it reverses is written before the clock runs); the
// median of the repetitions is the figure. Runs on SQLite, or on PostgreSQL with
// ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "statistics/ReversionFactura.h"

#include "data/Configuracion.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "DiaDePrueba.h"
#include "PisoDesnudo.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Times the reversal of a freshly written invoice, once through ReversionFactura and once through
// reversarDesnudo, which sends its statements by hand. Both measures call facturaPagada before
// starting their own timer, because a reversal changes the invoice's rows and the same invoice
// cannot serve twice. The products and the tax that llenarDia writes must be there first, since
// the invoices use those products. Reversed invoices stay in COMANDAS, so the table grows by 41
// rows a pass; the counter gFactura keeps the invoices apart.
constexpr int kFilasDelDia = 3000;
constexpr int kLineas = 40;

// Raised before use, so the first invoice is 1001, well clear of the numbers 1 to 300 that
// llenarDia gives to its rows.
qint32 gFactura = 1000;

// The tax figures hang together: a price of 11900 is a base of 10000 plus 19 per cent, 1900. The
// same three values stand in facturaPagada and in reversarDesnudo, so a new rate has to be changed
// in all of them.
bool llenarDia()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    for (int p = 0; p < 20; ++p) {
        db.comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, "
                   "PrecioUnidad, ImpX) VALUES (?, ?, 'PLATOS', 'COCINA', 11900, 1)",
                   {QString::number(1001 + p), QStringLiteral("PRODUCTO %1").arg(p)});
    }
    db.comando("UPDATE XX0100 SET DESCRIPCION = 'IVA 19', VR = '19' WHERE NOMBRE = 'Impuesto1'");
    // Ten rows to an invoice, over twenty products and sixty tables. Row 25, for example, is
    // product 5 with code 1006, on table 26 and invoice 3.
    for (int i = 0; i < kFilasDelDia; ++i) {
        db.comando("INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, "
                   "Fecha, Hora, Mesero, Estado, Concepto, Especie, IdFactura, ok, BImp, Impx, "
                   "ImpVr, Tercero) VALUES (?, ?, -1, 11900, ?, '2024-03-05', '12:00:00', "
                   "'ANA', 'Cancelado', 'Ventas', 'Efectivo', ?, '0', 10000, 'IVA 19', 1900, "
                   "'0')",
                   {QString::number(1001 + i % 20), QStringLiteral("PRODUCTO %1").arg(i % 20),
                    QString::number(1 + i % 60), 1 + i / 10});
    }
    return t.commit();
}

// A settled invoice of 40 lines paid in cash on an account of its own; its number.
qint32 facturaPagada()
{
    const qint32 factura = ++gFactura;
    // An account of its own, such as B1001, matters because a reversal leaves its lines Pendiente
    // there. On a shared account, the next reversal's search for pending rows would find them.
    const QString mesa = QStringLiteral("B%1").arg(factura);
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    for (int i = 0; i < kLineas; ++i) {
        db.comando("INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, "
                   "Fecha, Hora, Mesero, Estado, Concepto, Especie, IdFactura, ok, BImp, Impx, "
                   "ImpVr, Tercero) VALUES (?, ?, -1, 11900, ?, '2024-03-05', '12:10:00', "
                   "'ANA', 'Cancelado', 'Ventas', 'Efectivo', ?, '0', 10000, 'IVA 19', 1900, "
                   "'0')",
                   {QString::number(1001 + i % 20), QStringLiteral("PRODUCTO %1").arg(i % 20), mesa,
                    factura});
    }
    // The payment balances the lines: 40 * 11900 = 476000, stored negative. It is the invoice's
    // 41st row and the one whose Concepto is not Ventas.
    db.comando("INSERT INTO COMANDAS (NombreProducto, Cantidad, Valor, idmesa, Fecha, Hora, "
               "Mesero, Estado, Concepto, Especie, IdFactura, IdProducto, Detalle, Tercero) "
               "VALUES ('Valor recibido ventas', 0, ?, ?, '2024-03-05', '12:40:00', 'CAJERO', "
               "'Cancelado', 'Caja Recibido', 'Efectivo', ?, 12, 'Efectivo', '0')",
               {-11900.0 * kLineas, mesa, factura});
    // Zero tells that the invoice was not written.
    return t.commit() ? factura : 0;
}

void BM_ReversarFactura(benchmark::State &state)
{
    ReversionFactura reversion;
    for (auto _ : state) {
        const qint32 factura = facturaPagada();
        QElapsedTimer reloj;
        reloj.start();
        QString error;
        const bool hecha = reversion.ReversarFactura(factura, QString(), &error);
        // The timer is read before the result is looked at, so handling an error is not counted.
        // The library expects seconds, hence the division of the nanoseconds.
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        if (!hecha) {
            state.SkipWithError(qPrintable(error));
        }
    }
}
// UseManualTime makes the library take the times given to SetIterationTime, which leaves the
// writing of the invoice out. Five repetitions of thirty passes use 150 invoices.
BENCHMARK(BM_ReversarFactura)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(30)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Fetches each value of the rows that are left and drops it. DoNotOptimize keeps the compiler from
// removing reads whose result goes unused, so the floor pays for them.
void leer(QSqlQuery &q)
{
    const int columnas = q.record().count();
    while (q.next()) {
        for (int c = 0; c < columnas; ++c) {
            benchmark::DoNotOptimize(q.value(c));
        }
    }
}

// The reversal's statements through the bare driver, in the order the reversal sends them.
void reversarDesnudo(qint32 factura, bool pg)
{
    piso::enElPrograma(pg ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"), {});
    QSqlQuery q = piso::enElPrograma("SELECT DISTINCT idmesa FROM COMANDAS WHERE IdFactura = ? "
                                     "AND NombreProducto <> 'Registro de Control' AND idmesa IS "
                                     "NOT NULL",
                                     {factura});
    QVariantList mesas;
    while (q.next()) {
        mesas << q.value(0).toString();
    }
    // One question mark per account found above, bound from the same list. An invoice of
    // facturaPagada has one account, so the condition becomes IN (?).
    q = piso::enElPrograma(QStringLiteral("SELECT idmesa FROM COMANDAS WHERE Estado = 'Pendiente' "
                                          "AND idmesa IN (%1) ORDER BY IdComanda LIMIT 1")
                               .arg(QStringList(mesas.size(), QStringLiteral("?")).join(", ")),
                           mesas);
    leer(q);
    q = piso::enElPrograma("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = ? AND Concepto = 'Caja "
                           "Recibido' AND Valor <> 0",
                           {factura});
    leer(q);
    // Used twice: here for the rows as they were, and after the updates for the rows as they have
    // become.
    const QString filas = QStringLiteral("SELECT * FROM COMANDAS WHERE IdFactura = ? AND "
                                         "NombreProducto <> 'Registro de Control' ORDER BY "
                                         "IdComanda");
    q = piso::enElPrograma(filas, {factura});
    QList<QVariantList> leidas;
    while (q.next()) {
        // The positions matter below: 0 is IdComanda, 2 the name and 8 the Concepto.
        leidas.append({q.value("IdComanda"), q.value("idmesa"), q.value("NombreProducto"),
                       q.value("Cantidad"), q.value("Valor"), q.value("Fecha"), q.value("Hora"),
                       q.value("Mesero"), q.value("Concepto"), q.value("IdProducto")});
    }
    q = piso::enElPrograma("SELECT Tercero FROM COMANDAS WHERE IdFactura = ?", {factura});
    leer(q);
    q = piso::enElPrograma(
        "SELECT NombreProducto, ImpX FROM PRODUCTOS WHERE NombreProducto IN (SELECT "
        "NombreProducto FROM COMANDAS WHERE IdFactura = ? AND Concepto = 'Ventas') "
        "ORDER BY CodigoAB",
        {factura});
    leer(q);
    q = piso::enElPrograma(
        "SELECT NOMBRE, DESCRIPCION, VR FROM XX0100 WHERE NOMBRE LIKE 'Impuesto%' "
        "ORDER BY NOMBRE",
        {});
    leer(q);
    QStringList marcas;
    // Both lists begin with the three values whose question marks come first in their statements;
    // the row numbers for the IN list follow. With 41 rows, copias ends with 44 values and lineas,
    // which takes the 40 sales alone, with 43.
    QVariantList copias{"Factura Reversada", "12:30:45", "CAJERO"};
    QVariantList lineas{"IVA 19", 10000.0, 1900.0};
    for (const QVariantList &f : leidas) {
        marcas << QStringLiteral("?");
        copias << f.at(0);
        if (f.at(8).toString() == QStringLiteral("Ventas")) {
            lineas << f.at(0);
        }
    }
    // Must run before the updates: it copies the rows from COMANDAS as they stand, and later the
    // payment's name and amount would already be changed.
    piso::enElPrograma(
        QStringLiteral("INSERT INTO CORRECCIONES (idmesa, NombreProducto, Cantidad, Valor, "
                       "Fecha, Hora, Mesero, Concepto, IdFactura, Estado, horacorrec, "
                       "responsable, IdProducto) SELECT idmesa, NombreProducto, Cantidad, "
                       "Valor, Fecha, Hora, Mesero, Concepto, IdFactura, ?, ?, ?, IdProducto "
                       "FROM COMANDAS WHERE IdComanda IN (%1) ORDER BY IdComanda")
            .arg(marcas.join(", ")),
        copias);
    for (const QVariantList &f : leidas) {
        if (f.at(8).toString() != QStringLiteral("Ventas")) {
            // Reached by the payment row alone. Its amount moves into its name, Valor recibido
            // ventas..-476000, and Valor becomes zero. The figure is fixed text and holds only
            // while an invoice is 40 lines of 11900.
            piso::enElPrograma(
                "UPDATE COMANDAS SET NombreProducto = ?, Valor = 0 WHERE IdComanda = ?",
                {f.at(2).toString() + "..-476000", f.at(0)});
        }
    }
    // Cuts the 41 question marks down to the number of sales: 43 values less the three leading
    // ones leaves 40. A different count would not match the bound values.
    marcas = marcas.mid(0, lineas.size() - 3);
    piso::enElPrograma(
        QStringLiteral("UPDATE COMANDAS SET Estado = 'Pendiente', Especie = '', ok = '0', "
                       "Impx = ?, BImp = ?, ImpVr = ? WHERE IdComanda IN (%1)")
            .arg(marcas.join(", ")),
        lineas);
    // Read again after the updates, so that the notices carry the changed rows.
    q = piso::enElPrograma(filas, {factura});
    QList<QVariantList> cambiadas;
    while (q.next()) {
        QVariantList v;
        for (int c = 0; c < q.record().count(); ++c) {
            v << q.value(c).toString();
        }
        cambiadas << v;
    }
    // The outbox rows, 25 to a statement as the outbox writes them.
    for (qsizetype desde = 0; desde < cambiadas.size(); desde += 25) {
        QStringList columnas;
        QStringList grupos;
        QVariantList valores;
        for (const QVariantList &v : cambiadas.mid(desde, 25)) {
            QStringList marcasFila;
            // Emptied for each row, because the statement names its columns once however many rows
            // it has. The rows come from one SELECT, so they have the same number of fields.
            columnas.clear();
            for (int c = 0; c < v.size(); ++c) {
                columnas << QStringLiteral("Campo%1").arg(c + 1);
                marcasFila << QStringLiteral("?");
            }
            grupos << QStringLiteral("(2, 6, '', '000000000000000', 'A', %1)")
                          .arg(marcasFila.join(", "));
            // Adds the values of v one by one, not as a nested list, so they follow the question
            // marks row by row. The 41 rows go out as 25 and 16.
            valores << v;
        }
        piso::enElPrograma(
            QStringLiteral("INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, Destino, "
                           "Funcion, %1) VALUES %2")
                .arg(columnas.join(", "), grupos.join(", ")),
            valores);
    }
    // This search and the two after it look for rows facturaPagada does not write, so what they
    // add is the cost of looking. IdFactura is bound as text for COMANCYG and CXPG, and as a
    // number for RESERVAS.
    q = piso::enElPrograma(
        "SELECT * FROM COMANCYG WHERE IdFactura = ? AND (NombreProducto = 'Descuentos "
        "en Ventas' OR NombreProducto = 'Retencion Fuente')",
        {QString::number(factura)});
    leer(q);
    q = piso::enElPrograma(
        "SELECT IdCodigo FROM RESERVAS WHERE IdFactura = ? AND Estado = 'Cumplida' "
        "ORDER BY IdCodigo LIMIT 1",
        {factura});
    leer(q);
    q = piso::enElPrograma(
        "SELECT * FROM CXPG WHERE IdFactura = ? AND IdEmpleado = ? AND Concepto = ? "
        "ORDER BY IdComanda",
        {QString::number(factura), 0, "Consumo Factura N° " + QString::number(factura)});
    leer(q);
    // Inside the timed part, so the floor also pays for making the writes durable.
    piso::enElPrograma(QStringLiteral("COMMIT"), {});
}

void BM_ReversarFactura_Piso(benchmark::State &state)
{
    // Asked once, outside the timer, so the floor's figure holds nothing of the data layer.
    const bool pg = ConexionBD().isPostgres();
    for (auto _ : state) {
        const qint32 factura = facturaPagada();
        QElapsedTimer reloj;
        reloj.start();
        reversarDesnudo(factura, pg);
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_ReversarFactura_Piso)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(30)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

// llenarDia is handed over rather than called here, because it writes through ConexionBD() and
// needs that connection to be open.
int main(int argc, char **argv)
{
    return correrBenchDelDia(argc, argv, llenarDia);
}
