// Settling an account over a day of 3,000 journal rows (llenarDiaDeVentas): an open account of 20
// lines (one with its own discount) under an account discount of 5 %, the suggested tip and two
// means of payment, settled by CancelarCuenta. Beside it, its floor: the same statements, prepared
// one by one in one transaction through the bare Qt driver on the same connection (so with the same
// session settings), without the data layer. Each settlement is timed alone (the account it settles
// is written before the clock runs); the median of the repetitions is the figure. Runs on SQLite,
// or on PostgreSQL with ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "orders/DAO_Comandas.h"

#include "data/Configuracion.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "platform/Clock.h"

#include "support/BaseDatosPrueba.h"
#include "DiaDePrueba.h"
#include "PisoDesnudo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

namespace {

// The bound values and the expected totals all come from these constants. kValorLinea includes
// kImpuestoLinea, so a line's taxable base is 11900 - 1900 = 10000.
constexpr int kLineasCuenta = 20;
constexpr double kValorLinea = 11900;
constexpr double kImpuestoLinea = 1900;
// Must stay equal to the "1000" text that abrirCuenta writes into Detalle1 of the fifth line,
// because cuentaPorPagar subtracts this constant and never reads the line.
constexpr double kDescuentoLinea = 1000;
// Must stay below the account's total of 225150, since the card payment is whatever the cash
// leaves and would otherwise be zero or negative.
constexpr double kEfectivo = 100000;

// Shared by both benchmarks and never reset, so each account gets a table name of its own (B1, B2,
// ...). The statements pick an account's pending lines by idmesa, and a repeated name could mix
// two accounts.
int cuentas = 0;

// A new open account of 20 lines, the fifth with a discount of its own; its number.
QString abrirCuenta()
{
    const QString mesa = QStringLiteral("B%1").arg(++cuentas);
    clsConnAdmin &db = ConexionBD();
    // One transaction holds the twenty inserts, so the account becomes visible whole at the commit
    // instead of line by line.
    Transaccion t(db);
    for (int i = 0; i < kLineasCuenta; ++i) {
        // The codes run from 1001 to 1020 and are what the later joins with PRODUCTOS match on.
        // IdFactura starts at 0 and Estado at 'Pendiente', the state by which a settlement finds
        // the lines. Only i == 4 carries a discount in Detalle1.
        db.comando("INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, "
                   "Fecha, Hora, Mesero, Nick, Estado, Concepto, IdProducto, IdFactura, ok, desp, "
                   "despCoc, ImprM, BImp, Impx, ImpVr, Tercero, Detalle1, Detalle2) VALUES (?, ?, "
                   "-1, ?, ?, '2024-03-05', '12:10:00', 'MESERO 1', 'M1', 'Pendiente', 'Ventas', "
                   "730, 0, '0', 'X', 'Y', ' ', ?, 'IVA', ?, '0', ?, '')",
                   {QString::number(1001 + i), QStringLiteral("PRODUCTO %1").arg(i), kValorLinea,
                    mesa, kValorLinea - kImpuestoLinea, kImpuestoLinea,
                    i == 4 ? QStringLiteral("1000") : QStringLiteral("0")});
    }
    // A null string tells the caller that the commit failed.
    return t.commit() ? mesa : QString();
}

// The account as the payment panel hands it over: 5 % off what the line discount leaves, the
// suggested tip, cash first and the rest by card.
CuentaFactura cuentaPorPagar(const QString &mesa)
{
    const double subtotal = kLineasCuenta * kValorLinea;
    // The line discount comes off before the percentage: 20 x 11900 = 238000, less 1000 is 237000,
    // and 5 % of that is 11850.
    const double descuento = (subtotal - kDescuentoLinea) * 0.05;
    qint32 factura = 0;
    QString cuenta = mesa;
    CuentaFactura c = DAO_Comandas().getCuenta(factura, cuenta, descuento);
    // 238000 - 1000 - 11850 = 225150, the tip not included.
    c.totalPagar = Dinero::desde(subtotal - kDescuentoLinea - descuento);
    // The tip has to be set before the payments are built, because the cash payment adds it.
    c.propina = c.propinaSugerida;
    // Cash covers 100000 plus the whole tip, and the card covers 225150 - 100000 = 125150, so the
    // two payments add up to totalPagar plus propina.
    c.pagos = {{0, QStringLiteral("Efectivo"), Dinero::desde(kEfectivo) + c.propina, {}, {}},
               {1, QStringLiteral("Tarjeta"), c.totalPagar - Dinero::desde(kEfectivo), {}, {}}};
    return c;
}

// Times CancelarCuenta by hand. Writing the account and loading it with getCuenta both happen
// before the clock starts, and one DAO_Comandas serves all the iterations.
void BM_CancelarCuenta(benchmark::State &state)
{
    DAO_Comandas dao;
    for (auto _ : state) {
        CuentaFactura c = cuentaPorPagar(abrirCuenta());
        QElapsedTimer reloj;
        reloj.start();
        const qint32 factura = dao.CancelarCuenta(c, QString());
        // SetIterationTime takes seconds, hence the division of the nanoseconds by 1e9. The clock
        // is read before the result is checked, so the check costs nothing in the figure.
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        // An invoice number of zero or less counts as a failed settlement, and the run is reported
        // as an error instead of a timing.
        if (factura <= 0) {
            state.SkipWithError("the account was not settled");
        }
    }
}
// UseManualTime makes the library use the times given to SetIterationTime. The fixed counts mean
// 40 x 7 = 280 accounts; nothing here deletes them, so the tables grow as the run goes on. The
// floor must keep the same counts for the two figures to be comparable.
BENCHMARK(BM_CancelarCuenta)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(40)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// Reads each row to the end and takes every column, so that the floor pays for fetching the data
// as well as for running the statement. DoNotOptimize keeps the compiler from dropping the unused
// values. The query is left past its last row.
void leer(QSqlQuery &q)
{
    const int columnas = q.record().count();
    while (q.next()) {
        for (int c = 0; c < columnas; ++c) {
            benchmark::DoNotOptimize(q.value(c));
        }
    }
}

// Runs an insert and gives back the IdComanda of the new row. PostgreSQL returns the key as a
// result row through the added RETURNING clause, with 0 if no row comes back; on SQLite the
// driver's last insert id serves.
qint64 insertar(const QString &sql, const QVariantList &valores, bool pg)
{
    QSqlQuery q = piso::enElPrograma(
        sql + (pg ? QStringLiteral(" RETURNING IdComanda") : QString()), valores);
    if (pg) {
        return q.next() ? q.value(0).toLongLong() : 0;
    }
    return q.lastInsertId().toLongLong();
}

// The outbox row of the current row of q.
void alBuzon(const QSqlQuery &fila, int tabla)
{
    // The query must stand on a valid row. Columns map by position: a row of three gives Campo1 to
    // Campo3 and three marks, which follow the four fixed values, so seven values are bound.
    // Changing one list means changing the others in step.
    const int n = fila.record().count();
    QStringList columnas;
    QStringList marcas;
    QVariantList valores{tabla, QString(), QStringLiteral("000000000000000"), QStringLiteral("A")};
    for (int c = 0; c < n; ++c) {
        columnas << QStringLiteral("Campo%1").arg(c + 1);
        marcas << QStringLiteral("?");
        valores << fila.value(c).toString();
    }
    piso::enElPrograma(
        QStringLiteral("INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, Destino, "
                       "Funcion, %1) VALUES (2, ?, ?, ?, ?, %2)")
            .arg(columnas.join(", "), marcas.join(", ")),
        valores);
}

// The account's number looked up, the next invoice number taken and its audit row; the number.
qint64 numerarDesnudo(const QString &mesa)
{
    // This lookup is run and read only for its cost; its result does not affect the number taken
    // below.
    QSqlQuery q = piso::enElPrograma("SELECT IdFactura FROM COMANDAS WHERE idmesa = ? AND Estado = "
                                     "'Pendiente' ORDER BY IdComanda LIMIT 1",
                                     {mesa});
    leer(q);
    // The counter is raised before it is read, so the transaction already holds the write on that
    // row and another one cannot take the same number.
    piso::enElPrograma("UPDATE COMANDAS SET IdFactura = IdFactura + 1 WHERE IdFactura > 0 AND "
                       "NombreProducto = 'Registro de Control'",
                       {});
    q = piso::enElPrograma(
        "SELECT IdFactura FROM COMANDAS WHERE NombreProducto = 'Registro de Control'", {});
    // The number used is the one before the increase: a counter at 501 becomes 502, is read as 502
    // and yields 501. Without a control row the result is 0.
    const qint64 factura = q.next() ? q.value(0).toLongLong() - 1 : 0;
    piso::enElPrograma(
        "INSERT INTO CORRECCIONES (Hora, Fecha, Valor, NombreProducto, Cantidad, Concepto, "
        "responsable, Estado, IdFactura, idmesa) VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?, ?)",
        {"12:30:45", "2024-03-05", "Asignacion idFactura a la mesa  " + mesa, 1,
         "Asignacion idFactura", "CAJERO", "Comandas", factura, mesa});
    return factura;
}

// The account discount spread over the pending lines' bases and taxes.
void reescalarDesnudo(const QString &mesa, const CuentaFactura &c)
{
    // The rows are collected first and updated afterwards, so no update touches COMANDAS while
    // this query is still being stepped through. It matches only pending lines, so it must run
    // before escribirFacturaDesnuda closes them.
    QSqlQuery q = piso::enElPrograma(
        "SELECT c.IdComanda, c.Valor, c.BImp, c.ImpVr, c.Detalle1, CASE WHEN EXISTS "
        "(SELECT 1 FROM PRODUCTOS p WHERE p.CodigoAB = c.CodigoAB) THEN 1 ELSE 0 END AS "
        "Catalogo FROM COMANDAS c WHERE c.Estado = 'Pendiente' AND c.idmesa = ? ORDER BY "
        "c.IdComanda",
        {mesa});
    const double neto = c.subtotal.aDouble() - c.descuentoLineas.aDouble();
    // With a net of 237000 and an account discount of 11850, the factor is 225150 / 237000 = 0.95.
    const double factor = (neto - c.valorDescuento.aDouble()) / neto;
    QList<QVariantList> bases;
    while (q.next()) {
        const double valor = q.value(1).toDouble();
        const double propio = q.value(4).toString().toDouble();
        // The line's own discount is applied and rounded first, then the account factor. The fifth
        // line's base goes 10000 x (1 - 1000 / 11900) = 9159.66, to 9160, to 8702; its tax goes
        // 1740.34, to 1740, to 1653. Together they make 10355, which is 95 % of 10900. The three
        // values follow the order of the marks in the UPDATE below. Valor must not be zero.
        bases.append({std::round(q.value(2).toDouble() * (1 - propio / valor)) * factor,
                      std::round(q.value(3).toDouble() * (1 - propio / valor)) * factor,
                      q.value(0)});
    }
    for (const QVariantList &b : bases) {
        piso::enElPrograma("UPDATE COMANDAS SET BImp = ?, ImpVr = ? WHERE IdComanda = ?", b);
    }
}

// The discount's journal row and its outbox row, the lines closed and the three money rows.
void escribirFacturaDesnuda(const QString &mesa, const CuentaFactura &c, qint64 factura, bool pg)
{
    // The journal row carries both discounts in one sum, 11850 + 1000 = 12850 for this account.
    // The invoice number is bound as text here, and as a number in COMANDAS.
    const qint64 asiento = insertar(
        "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Medida, Valor, Fecha, Hora, "
        "Mesero, Especie, Estado, IdFactura, Concepto, ok, idproducto, Detalle, Imp, Codigo, "
        "ImpX, ImpVr, CantidadRegistro, MedidaRegistro, CodigoC, CodigoAB, Tercero, usuario) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {"87",
         "Descuentos en Ventas",
         1,
         QVariant(),
         c.valorDescuento.aDouble() + c.descuentoLineas.aDouble(),
         "2024-03-05",
         "12:30:45",
         "CAJERO",
         "Tarjeta",
         "Cancelado",
         QString::number(factura),
         "Descuentos en Ventas",
         "99",
         "12",
         "Fact N° " + QString::number(factura) + " ",
         0,
         0,
         "",
         0,
         1,
         QVariant(),
         "417501001",
         "0",
         "0",
         QVariant()},
        pg);
    // The stored row is read back by its key because alBuzon copies every column of the table,
    // including those the insert did not name.
    QSqlQuery q = piso::enElPrograma("SELECT * FROM COMANCYG WHERE IdComanda = ?", {asiento});
    if (q.next()) {
        alBuzon(q, 9);
    }
    // From here on the lines are found by invoice number and no longer as pending, which is what
    // the reload relies on.
    piso::enElPrograma("UPDATE COMANDAS SET Estado = 'Cancelado', IdFactura = ?, Especie = ? WHERE "
                       "Estado = 'Pendiente' AND idmesa = ?",
                       {factura, "Mixto", mesa});
    // The two placeholders let one text serve rows with and without Detalle1 and Detalle2. Money
    // received is stored as a negative Valor, which is why the reload reads it through ABS.
    const QString caja =
        "INSERT INTO COMANDAS (Cantidad, Valor, NombreProducto, idmesa, Fecha, Hora, Estado, "
        "Especie, Mesero, Nick, Concepto, IdProducto, IdFactura, Detalle%1, ok, desp, despCoc, "
        "tin) VALUES (0, ?, ?, ?, ?, ?, 'Cancelado', ?, ?, ?, 'Caja Recibido', 12, ?, ?%2, ?, "
        "'X', 'Y', 'O')";
    piso::enElPrograma(caja.arg("", ""),
                       {-c.propina.aDouble(), "Valor recibido propinas", mesa, "2024-03-05",
                        "12:30:45", "Efectivo", "CAJERO", "", factura, "Efectivo", "0"});
    // The last three values go to Detalle1, Detalle2 and ok, in that order, so the closing "0"
    // here and "1" in the card row are the ok column. Cash is 100000 without the tip, which has
    // its own row above; with the card's 125150 it makes 225150.
    piso::enElPrograma(caja.arg(", Detalle1, Detalle2", ", ?, ?"),
                       {-kEfectivo, "Valor recibido ventas", mesa, "2024-03-05", "12:30:45",
                        "Efectivo", "CAJERO", "", factura, "Efectivo", "0",
                        QString::number(c.totalPagar.aDouble()), "0"});
    piso::enElPrograma(caja.arg(", Detalle1, Detalle2", ", ?, ?"),
                       {-(c.totalPagar.aDouble() - kEfectivo), "Valor recibido ventas", mesa,
                        "2024-03-05", "12:30:45", "Tarjeta", "CAJERO", "", factura, "Tarjeta", "0",
                        QString::number(c.totalPagar.aDouble()), "1"});
}

// The reload of the invoice and the outbox rows of its journal rows.
void releerFacturaDesnuda(const QString &mesa, qint64 factura)
{
    // Each entry pairs a statement with its values in the order of its marks, and that order
    // varies: some take the table first, others the invoice. COMANCYG and CXPG are given the
    // invoice number as text.
    const QList<std::pair<QString, QVariantList>> lecturas = {
        {"SELECT c.IdComanda, c.Impx, c.ImpVr, c.BImp, p.CodigoAB, c.Cantidad, c.Valor, "
         "c.NombreProducto, c.Detalle, c.Hora, p.Categoria, c.Mesero, c.Detalle1 FROM COMANDAS c "
         "INNER JOIN PRODUCTOS p ON p.CodigoAB = c.CodigoAB WHERE c.idmesa = ? AND "
         "c.IdFactura = ? AND c.Concepto = 'Ventas' ORDER BY c.IdComanda",
         {mesa, factura}},
        {"SELECT ABS(Valor) AS precio FROM COMANCYG WHERE NombreProducto = ? AND IdFactura = ? "
         "ORDER BY IdComanda LIMIT 1",
         {"Descuentos en Ventas", QString::number(factura)}},
        {"SELECT Detalle2 FROM COMANDAS WHERE Concepto = 'Caja Recibido' AND NombreProducto = "
         "'Valor recibido ventas' AND IdFactura = ? AND idmesa = ?",
         {factura, mesa}},
        {"SELECT NombreProducto, Hora, Detalle, ABS(Valor) AS VAL FROM COMANDAS WHERE Concepto "
         "= 'Caja Recibido' AND Valor <> 0 AND IdFactura = ? AND idmesa = ? ORDER BY IdComanda",
         {factura, mesa}},
        {"SELECT Detalle1, Detalle2 FROM COMANDAS WHERE Detalle = 'Efectivo' AND Concepto = "
         "'Caja Recibido' AND (NombreProducto = 'Valor recibido ventas' OR NombreProducto = "
         "'Valor recibido propinas') AND IdFactura = ? ORDER BY IdComanda",
         {factura}},
        {"SELECT Impx, SUM(BImp) AS BASE, SUM(ImpVr) AS IVA FROM COMANDAS WHERE TRIM(Impx) <> '' "
         "AND Impx <> '0' AND Concepto = 'Ventas' AND IdFactura = ? AND idmesa = ? GROUP BY Impx "
         "ORDER BY Impx",
         {factura, mesa}},
        {"SELECT Detalle2 FROM COMANDAS WHERE Concepto = 'Ventas' AND idmesa = ? AND IdFactura "
         "= ? AND Detalle2 <> ''",
         {mesa, factura}},
        {"SELECT Mesero, Valor FROM COMANDAS WHERE IdFactura = ? AND Concepto = 'Ventas' ORDER BY "
         "IdComanda",
         {factura}},
        {"SELECT Hora FROM COMANDAS WHERE Concepto = ? AND idmesa = ? AND IdFactura = ? ORDER BY "
         "IdComanda LIMIT 1",
         {"Ventas", mesa, factura}},
        {"SELECT Hora FROM COMANDAS WHERE Concepto = ? AND idmesa = ? AND IdFactura = ? ORDER BY "
         "IdComanda DESC LIMIT 1",
         {"Caja Recibido", mesa, factura}},
        {"SELECT Fecha FROM COMANDAS WHERE IdFactura = ? AND idmesa = ? ORDER BY IdComanda LIMIT 1",
         {factura, mesa}},
        {"SELECT Hora FROM COMANDAS WHERE IdFactura = ? AND idmesa = ? ORDER BY IdComanda DESC "
         "LIMIT 1",
         {factura, mesa}},
        {"SELECT DISTINCT Tercero FROM COMANDAS WHERE IdFactura = ? AND idmesa = ?",
         {factura, mesa}},
        {"SELECT Detalle1 FROM COMANDAS WHERE Detalle1 <> '' AND Concepto = 'Ventas' AND idmesa = "
         "? ORDER BY IdComanda",
         {mesa}},
        {"SELECT FechaPago FROM CXPG WHERE IdFactura = ? AND Concepto LIKE ? AND Fecha = ? ORDER "
         "BY IdComanda LIMIT 1",
         {QString::number(factura), "Consumo Factura N°%", "2024-03-05"}},
    };
    for (const auto &[sql, valores] : lecturas) {
        QSqlQuery l = piso::enElPrograma(sql, valores);
        leer(l);
    }

    // For this account that is 23 rows, the 20 lines and the three money rows. The control row is
    // not among them, as its IdFactura has already moved on to the next number. The inserts go to
    // another table, so they can run while this query is open.
    QSqlQuery q = piso::enElPrograma(
        "SELECT * FROM COMANDAS WHERE IdFactura = ? ORDER BY IdComanda", {factura});
    while (q.next()) {
        alBuzon(q, 6);
    }
}

// The settlement's statements through the bare driver, in the order the settlement sends them.
void liquidarDesnudo(const QString &mesa, const CuentaFactura &c, bool pg)
{
    // IMMEDIATE takes SQLite's write lock at the start; a plain BEGIN would begin as a reader
    // here, since the first statement is a SELECT, and would have to upgrade later.
    piso::enElPrograma(pg ? "BEGIN" : "BEGIN IMMEDIATE", {});
    if (pg) {
        // A transaction-level advisory lock is released by the COMMIT itself, so there is no
        // unlock statement.
        piso::enElPrograma("SELECT pg_advisory_xact_lock(7263542)", {});
    }
    // The order matters: the number is needed by every later row, the rescaling needs the lines
    // still pending, and the reload needs them closed under the invoice.
    const qint64 factura = numerarDesnudo(mesa);
    reescalarDesnudo(mesa, c);
    escribirFacturaDesnuda(mesa, c, factura, pg);
    releerFacturaDesnuda(mesa, factura);
    piso::enElPrograma("COMMIT", {});
}

// The clock covers everything from BEGIN to COMMIT, while the account is prepared by the same two
// functions as in BM_CancelarCuenta. The engine is asked for once, outside the loop.
void BM_CancelarCuenta_piso(benchmark::State &state)
{
    const bool pg = ConexionBD().isPostgres();
    for (auto _ : state) {
        const QString mesa = abrirCuenta();
        const CuentaFactura c = cuentaPorPagar(mesa);
        QElapsedTimer reloj;
        reloj.start();
        liquidarDesnudo(mesa, c, pg);
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_CancelarCuenta_piso)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(40)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return correrBenchDelDia(argc, argv, llenarDiaDeVentas);
}
