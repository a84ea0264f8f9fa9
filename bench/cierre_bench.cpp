// The final daily close of a day of 5,000 order lines in 500 invoices (with the accounting and
// inventory modules, the regime "Comun", its prints on the folder printer), and the cash
// summary's figures of that day. Beside each, its floor: the heaviest statements of the close
// (the history copy, the sales summary and its journal lines, the emptying, the control row and
// the outbox rows of the copied history and of the journal, in one COPY on PostgreSQL and one
// prepared statement a row on SQLite, as the data layer does) and the statements of the figures,
// through a bare Qt connection to the same database in one transaction that is rolled back. The day
// is put back, outside the clock, before each close. Runs on SQLite, or on PostgreSQL with
// ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "closing/CierreDiario.h"
#include "closing/MovimientoCaja.h"

#include "printing/imprimir.h"
#include "reports/ImpresionCajaInformes.h"

#include "data/Configuracion.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "platform/Clock.h"
#include "platform/LocalPrinters.h"

#include "CorridaBench.h"
#include "ImpresorasDeCarpeta.h"
#include "PisoDesnudo.h"

#include <QElapsedTimer>
#include <QSqlDriver>

#include <libpq-fe.h>

#include <benchmark/benchmark.h>

namespace {

// 500 * 10 = 5,000 order lines; llenarDia adds a payment row per invoice, a tip on one in five and
// 40 purchases.
constexpr int kFacturas = 500;
constexpr int kLineasPorFactura = 10;
constexpr int kProductos = 50;
constexpr int kInsumos = 20;

// What reponerDia empties before each pass. A table the close writes to and that is not here would
// grow from one pass to the next and slow the later ones.
const char *const kTablasDelCierre[] = {"CONGEN",   "RVENT",   "RVMES",     "Konta",
                                        "movinv",   "movinv2", "movinvhoy", "COMUNICACIONES",
                                        "COMANDAS", "COMANCYG"};

// Supplies 0 to 19 become 90010001 to 90010020, well away from the product codes 1001 to 1050.
QString codigoInsumo(int i)
{
    return QString::number(90010001 + i);
}

bool llenarDia()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // The control row is updated, not inserted, so it has to exist already. IdProducto 1001 is the
    // day's first invoice and IdFactura 1501 the one after its last, 1001 + 499 = 1500.
    db.comando("UPDATE COMANDAS SET Fecha = '2024-03-05', Valor = 200000, IdFactura = 1501, "
               "IdProducto = 1001 WHERE NombreProducto = 'Registro de Control'");
    // Each supply is its own Padre, with costs from 100 to 119.
    for (int i = 0; i < kInsumos; ++i) {
        db.comando(
            "INSERT INTO INSUMOS (Codigo, Nombre, Costo, Inventario, Categoria, Cantidad, "
            "Padre, Medida) VALUES (?, ?, ?, 1, 'Materia Prima', 1, ?, 'Unidad')",
            {codigoInsumo(i), QStringLiteral("INSUMO %1").arg(i), 100.0 + i, codigoInsumo(i)});
    }
    for (int p = 0; p < kProductos; ++p) {
        const QString codigo = QString::number(1001 + p);
        db.comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, "
                   "PrecioUnidad) VALUES (?, ?, ?, ?, 11900)",
                   {codigo, QStringLiteral("PRODUCTO %1").arg(p),
                    QStringLiteral("CATEGORIA %1").arg(p % 5),
                    p % 2 ? QStringLiteral("BAR") : QStringLiteral("COCINA")});
        // Every product is a stock item made of two supplies by a fixed recipe.
        db.comando("INSERT INTO INSUMOS (Codigo, Nombre, Costo, Inventario, Categoria, Cantidad, "
                   "Padre, Medida) VALUES (?, ?, 0, 0, 'Producto Terminado', 1, ?, 'Unidad')",
                   {codigo, QStringLiteral("PRODUCTO %1").arg(p), codigo});
        for (int k = 0; k < 2; ++k) {
            // The step of 7 keeps the two supplies of a product different: product 15 takes 15 and
            // (15 + 7) % 20 = 2.
            const int i = (p + k * 7) % kInsumos;
            db.comando("INSERT INTO RZS (IdProducto, Producto, IdInsumo, Insumo, Cantidad, Tipo) "
                       "VALUES (?, ?, ?, ?, 0.5, 'FIJO')",
                       {codigo, QStringLiteral("PRODUCTO %1").arg(p), codigoInsumo(i),
                        QStringLiteral("INSUMO %1").arg(i)});
        }
    }
    for (int f = 0; f < kFacturas; ++f) {
        const int factura = 1001 + f;
        // Every third invoice, from the first, is paid by card: 167 by card and 333 in cash.
        const QString especie = f % 3 ? QStringLiteral("Efectivo") : QStringLiteral("Tarjeta");
        for (int l = 0; l < kLineasPorFactura; ++l) {
            // Ten consecutive products, wrapping at 50, so none repeats within an invoice: invoice
            // f = 16 takes 48, 49, then 0 to 7.
            const int p = (f * 3 + l) % kProductos;
            // The price of 11900 is the base 10000 plus 1900 of tax. Invoices are a minute apart
            // from 11:00: f = 499 gives 11 + 499 / 60 = 19 and 499 % 60 = 19, "19:19:00". Detalle2
            // is filled on the first line of an invoice and on no other.
            db.comando("INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, "
                       "Fecha, Hora, Mesero, Nick, Estado, Concepto, Especie, IdProducto, "
                       "IdFactura, ok, negocio, BImp, Impx, ImpVr, Tercero, Detalle1, Detalle2) "
                       "VALUES (?, ?, -1, 11900, ?, '2024-03-05', ?, ?, 'N', 'Cancelado', "
                       "'Ventas', ?, 720, ?, '0', ?, 10000, 'IVA 19%', 1900, '0', '0', ?)",
                       {QString::number(1001 + p), QStringLiteral("PRODUCTO %1").arg(p),
                        QString::number(1 + f % 40),
                        QStringLiteral("%1:%2:00")
                            .arg(11 + f / 60, 2, 10, QLatin1Char('0'))
                            .arg(f % 60, 2, 10, QLatin1Char('0')),
                        QStringLiteral("MESERO %1").arg(f % 6), especie, factura,
                        p % 2 ? QStringLiteral("BAR") : QStringLiteral("COCINA"),
                        l == 0 ? QStringLiteral("2") : QString()});
        }
        // The payment is the negative of the ten lines, -119000, so an invoice and its payment add
        // up to zero.
        db.comando("INSERT INTO COMANDAS (NombreProducto, Cantidad, Valor, idmesa, Fecha, Hora, "
                   "Mesero, Estado, Concepto, Especie, Detalle, IdFactura, ok, Tercero) VALUES "
                   "('Valor recibido ventas', 0, ?, ?, '2024-03-05', '23:00:00', 'CAJERO', "
                   "'Cancelado', 'Caja Recibido', ?, ?, ?, ?, '0')",
                   {-11900.0 * kLineasPorFactura, QString::number(1 + f % 40), especie, especie,
                    factura, especie == QLatin1String("Efectivo") ? "0" : "1"});
        // One hundred tips of 5000, negative like the payments.
        if (f % 5 == 0) {
            db.comando("INSERT INTO COMANDAS (NombreProducto, Cantidad, Valor, idmesa, Fecha, "
                       "Hora, Mesero, Estado, Concepto, Especie, Detalle, IdFactura, ok, "
                       "Tercero) VALUES ('Valor recibido propinas', 0, -5000, ?, '2024-03-05', "
                       "'23:00:00', 'CAJERO', 'Cancelado', 'Caja Recibido', ?, ?, ?, '0', '0')",
                       {QString::number(1 + f % 40), especie, especie, factura});
        }
    }
    // The first 30 buy supplies, 0 to 9 twice, and the last 10 are expenses, each group under its
    // own account code. The 4760 is 4000 plus 760 of tax; odd rows are in cash and even ones on
    // credit.
    for (int i = 0; i < 40; ++i) {
        db.comando("INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, "
                   "Mesero, Especie, Estado, IdFactura, Concepto, ok, idproducto, Detalle, ImpX, "
                   "ImpVr, CantidadRegistro, CodigoC, CodigoAB, Tercero) VALUES ('87', ?, 4, "
                   "?, '2024-03-05', '10:00:00', 'CAJERO', ?, 'Cancelado', ?, 'Compras y "
                   "Gastos', '0', '0', 'PROVEEDOR', 'IVA 19%', ?, 4, ?, ?, '0')",
                   {i < 30 ? QStringLiteral("INSUMO %1").arg(i % kInsumos)
                           : QStringLiteral("GASTO %1").arg(i),
                    4760.0, i % 2 ? QStringLiteral("Efectivo") : QStringLiteral("Crédito"),
                    QStringLiteral("F-%1").arg(i), 760.0,
                    i < 30 ? QStringLiteral("143010001") : QStringLiteral("519595001"),
                    i < 30 ? codigoInsumo(i % kInsumos) : QStringLiteral("0")});
    }
    // The seed tables below are copied from the finished day, control row included.
    if (!t.commit()) {
        return false;
    }
    // The day as it stands, to put back before each close.
    for (const char *tabla : {"COMANDAS", "COMANCYG"}) {
        // CREATE TABLE AS keeps the columns in order, which lets reponerDia put the rows back with
        // SELECT *. A negative result means the statement failed.
        if (db.comando(QStringLiteral("CREATE TABLE semilla_%1 AS SELECT * FROM %1")
                           .arg(QLatin1String(tabla))) < 0) {
            return false;
        }
    }
    return true;
}

// Called outside the clock. It commits before it returns, so the floor, on a connection of its
// own, sees the whole day and does not wait for locks.
bool reponerDia()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    for (const char *tabla : kTablasDelCierre) {
        // Emptied without a condition: the control row goes too and comes back from the seed.
        db.comando(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabla)));
    }
    for (const char *tabla : {"COMANDAS", "COMANCYG"}) {
        // arg replaces both places of %1, the table and its seed. The rows come back with their
        // original IdComanda, so the statements that order by it meet the same order in every
        // pass.
        db.comando(
            QStringLiteral("INSERT INTO %1 SELECT * FROM semilla_%1").arg(QLatin1String(tabla)));
    }
    return t.commit();
}

// The outbox rows of a query's rows, through the floor's bare connection: the rows read whole
// (a query still being read would lose its rows to the next statement), their values as plain
// text, then written in one COPY on PostgreSQL, or by one prepared INSERT a row on SQLite.
void copiarAlBuzon(const char *sql, const QVariantList &valores, int tabla)
{
    // It has to be the connection on which the floor opened its transaction: that one sees the
    // history rows not yet committed, and its rollback takes the outbox rows away as well.
    QSqlDatabase db = piso::conexion();
    QSqlQuery leer(db);
    leer.setForwardOnly(true);
    leer.prepare(QString::fromLatin1(sql));
    for (const QVariant &v : valores) {
        leer.addBindValue(v);
    }
    // A failure is printed and this copy is left out; the caller is not told.
    if (!leer.exec()) {
        std::fprintf(stderr, "floor: %s\n", qPrintable(leer.lastError().text()));
        return;
    }
    // Taken from the query itself, so the same function serves tables of different widths.
    const int columnas = leer.record().count();
    QList<QStringList> filas;
    while (leer.next()) {
        QStringList fila;
        for (int c = 0; c < columnas; ++c) {
            // Everything becomes text here; a null turns into an empty text.
            fila << leer.value(c).toString();
        }
        filas << fila;
    }
    leer.finish();
    QStringList campos;
    // Columns are matched by position: value 0 of a row goes to Campo1, value 1 to Campo2, and so
    // on. The outbox table needs as many Campo columns as the widest source.
    for (int c = 1; c <= columnas; ++c) {
        campos << QStringLiteral("Campo%1").arg(c);
    }
    // Shared by the INSERT and the COPY, so both must give the five fixed values in this order
    // before the fields.
    const QString cabeza = QStringLiteral("COMUNICACIONES (Servicio, Tabla, Origen, Destino, "
                                          "Funcion, %1)")
                               .arg(campos.join(QStringLiteral(", ")));
    // The type name of the driver's native handle tells the engine: anything but a PostgreSQL
    // connection takes the row-by-row path.
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "pg_conn*") != 0) {
        QSqlQuery insertar(db);
        // Prepared once and run again for each row. The fixed values are written in the text, so
        // the placeholders are the fields alone: three columns add ", ?, ?, ?".
        insertar.prepare(QStringLiteral("INSERT INTO %1 VALUES (2, %2, '', '000000000000000', "
                                        "'A'%3)")
                             .arg(cabeza)
                             .arg(tabla)
                             .arg(QString(", ?").repeated(columnas)));
        for (const QStringList &fila : filas) {
            for (int c = 0; c < columnas; ++c) {
                insertar.bindValue(c, fila.at(c));
            }
            insertar.exec();
        }
        return;
    }
    // The variant holds the pointer itself, so constData points to a pointer. The connection still
    // belongs to the Qt driver and must not be closed here.
    PGconn *pg = *static_cast<PGconn *const *>(handle.constData());
    // From here the connection is in copy mode and takes no other statement until the copy is
    // ended and its results read.
    PQclear(PQexec(pg, qPrintable(QStringLiteral("COPY %1 FROM STDIN").arg(cabeza))));
    QByteArray datos;
    for (const QStringList &fila : filas) {
        // COPY's text format: a tab between fields, a line feed after each row, in the order of
        // cabeza.
        datos += "2\t" + QByteArray::number(tabla) + "\t\t000000000000000\tA";
        for (const QString &valor : fila) {
            QByteArray v = valor.toUtf8();
            // The backslash has to go first. A tab becomes a backslash and a t; were backslashes
            // doubled afterwards, that one would be doubled too and the server would read a
            // backslash and a letter instead of a tab.
            v.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r");
            datos += '\t' + v;
        }
        datos += '\n';
    }
    PQputCopyData(pg, datos.constData(), int(datos.size()));
    // A null message ends the copy normally; text there would make the server reject it.
    PQputCopyEnd(pg, nullptr);
    // Read until null, or libpq would refuse the next statement. An error in the rows sent shows
    // up here, not in the calls above.
    while (PGresult *r = PQgetResult(pg)) {
        if (PQresultStatus(r) != PGRES_COMMAND_OK) {
            std::fprintf(stderr, "floor: %s\n", PQresultErrorMessage(r));
        }
        PQclear(r);
    }
}

// The close's prints: the cash-side slips and the void list on the folder printer.
class EntornoCarpeta final : public CierreDiario::Entorno {
public:
    // The close expects a text: empty when the slip was printed, the reason when it was not. The
    // reason is read from the same object that has just failed.
    QString CuadreCaja() override { return m_caja.CuadreCaja() ? QString() : m_caja.motivo(); }
    QString VentaDiaria() override
    {
        return m_caja.VentaDiaria({}, {}) ? QString() : m_caja.motivo();
    }
    QString Anulaciones(const QString &fecha) override
    {
        // NoImpreso alone counts as a failure; any other state of the document lets the close go
        // on.
        imprimir impresora;
        return impresora.Anulaciones(fecha) == imprimir::EstadoDocumento::NoImpreso
                   ? impresora.error()
                   : QString();
    }

private:
    ImpresionCajaInformes m_caja;
};

void BM_CierreFinal(benchmark::State &state)
{
    EntornoCarpeta entorno;
    for (auto _ : state) {
        // Put back before the stopwatch starts, since a close uses the day up.
        if (!reponerDia()) {
            state.SkipWithError("the day could not be put back");
            break;
        }
        QElapsedTimer reloj;
        reloj.start();
        const CierreDiario::Resultado r = CierreDiario().ejecutar(false, entorno);
        // The library expects seconds, hence nanoseconds over 1e9; the time is handed over before
        // the result is checked.
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        // A close can finish with some of its steps failed. That is rejected as well, as its time
        // would leave work out.
        if (!r.cerrado || !r.pasosFallidos.isEmpty()) {
            state.SkipWithError(qPrintable(r.textoError + r.pasosFallidos.join(';')));
            break;
        }
    }
}
// Manual time makes the library use the stopwatch instead of its own clock, which would include
// reponerDia. Three repetitions of three closes are reported as aggregates alone.
BENCHMARK(BM_CierreFinal)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_CierreFinal_piso(benchmark::State &state)
{
    const QString fecha = QStringLiteral("2024-03-05");
    for (auto _ : state) {
        if (!reponerDia()) {
            state.SkipWithError("the day could not be put back");
            break;
        }
        QElapsedTimer reloj;
        reloj.start();
        QSqlDatabase db = piso::conexion();
        // Everything down to the rollback runs in this one transaction.
        db.transaction();
        // The invoice and product numbers are cast to text because the history also takes the
        // purchases' numbers, such as "F-0". The control row stays out: 5,000 lines, 500 payments
        // and 100 tips are copied.
        piso::leerTodo(
            "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, "
            "Especie, estado, idfactura, concepto, ok, idproducto, Detalle, detalle1, detalle2, "
            "CodigoAB, BImp, tdc, tdm, Impx, ImpVr, Tercero, CODIGOC) SELECT idmesa, "
            "NombreProducto, Cantidad, Valor, ?, Hora, Mesero, Especie, Estado, CAST(IdFactura "
            "AS TEXT), Concepto, ok, CAST(IdProducto AS TEXT), Detalle, Detalle1, Detalle2, "
            "CodigoAB, BImp, tdc, tdm, Impx, ImpVr, Tercero, negocio FROM COMANDAS WHERE "
            "NombreProducto <> 'Registro de Control' ORDER BY IdComanda",
            {fecha});
        // The 40 purchases, whose numbers are text already, bring the history to 5,640 rows.
        piso::leerTodo(
            "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, "
            "Especie, estado, idfactura, concepto, ok, idproducto, Detalle, CodigoAB, Impx, "
            "ImpVr, Tercero, CODIGOC, usuario, CantidadRegistro, MedidaRegistro, Imp) SELECT "
            "IdMesa, NombreProducto, Cantidad, Valor, ?, Hora, Mesero, Especie, Estado, "
            "IdFactura, Concepto, ok, idproducto, Detalle, CodigoAB, ImpX, ImpVr, Tercero, "
            "CodigoC, usuario, CantidadRegistro, MedidaRegistro, Imp FROM COMANCYG WHERE "
            "NombreProducto <> 'Registro de Control' ORDER BY IdComanda",
            {fecha});
        // Has to run before the emptying below. The lines fall evenly on the 50 products, so each
        // gives one row: quantity -100 and a value of 1,190,000. Payments and tips are left out by
        // their Concepto.
        piso::leerTodo(
            "INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, SubTotal, Hora, Fecha, "
            "Item, Codigo, Tercero, Area, Categoria, CodigoC, Costo) SELECT 'Ventas', "
            "C.NombreProducto, SUM(C.Cantidad), SUM(C.Valor), SUM(C.ImpVr + C.BImp), "
            "MAX(C.Hora), C.Fecha, 1, C.CodigoAB, '', C.Negocio, P.Categoria, NULL, 0 FROM "
            "COMANDAS C INNER JOIN PRODUCTOS P ON P.CodigoAB = C.CodigoAB WHERE C.Concepto = "
            "'Ventas' AND C.Fecha = ? GROUP BY C.Fecha, C.NombreProducto, C.CodigoAB, "
            "C.Negocio, P.Categoria",
            {fecha});
        // One journal line per order line, 5,000 in all, each with a credit of 11900 - 1900 =
        // 10000. The column "or" is quoted because it is a reserved word in SQL.
        piso::leerTodo(
            "INSERT INTO Konta (NumeroComp, TipoComp, Fecha, Codigo, Nombre, Tercero, Debito, "
            "Credito, Concepto, \"or\") SELECT 'Aut' || X.Fecha, 'Diario', X.Fecha, "
            "'414015001', X.NombreProducto, '', 0, ABS(X.Valor - ROUND(X.ImpVr)), "
            "'Venta Diaria', CAST(X.IdFactura AS TEXT) FROM COMANDAS X WHERE X.Concepto = "
            "'Ventas' AND X.Fecha = ?",
            {fecha});
        // The sources are emptied after being copied and summed; the control row survives for the
        // update that follows.
        piso::leerTodo("DELETE FROM COMANDAS WHERE NombreProducto <> 'Registro de Control'", {});
        piso::leerTodo("DELETE FROM COMANCYG WHERE NombreProducto <> 'Registro de Control'", {});
        // The right-hand sides read the row as it was, so IdProducto takes the old IdFactura,
        // 1501: the next day starts where this one ended.
        piso::leerTodo("UPDATE COMANDAS SET Valor = ?, IdProducto = IdFactura, Fecha = ? WHERE "
                       "NombreProducto = 'Registro de Control'",
                       {1000.0, QStringLiteral("2024-03-06")});
        // The outbox rows of the history copied and of the journal from the working date,
        // every row read whole before any is written, then written as the program writes them.
        copiarAlBuzon("SELECT * FROM CONGEN ORDER BY IdComanda", {}, 24);
        // The journal was empty at the start of the pass, so this carries the 5,000 lines just
        // written, after the 5,640 of the history.
        copiarAlBuzon("SELECT * FROM Konta WHERE Fecha >= ?", {fecha}, 27);
        // Inside the clock, in the place of a commit. It leaves the tables as reponerDia set them.
        db.rollback();
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
    }
}
// The same settings as the close it is compared with.
BENCHMARK(BM_CierreFinal_piso)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_CargarMovimientoCaja(benchmark::State &state)
{
    // Once is enough, as the loop reads the figures and closes nothing; a close run earlier would
    // have left the day empty.
    reponerDia();
    for (auto _ : state) {
        const MovimientoCaja::Cifras c = MovimientoCaja().CargarMovimientoCaja();
        if (!c.cuadra) {
            state.SkipWithError("the day does not square");
        }
        benchmark::DoNotOptimize(c.saldoActual);
    }
}
BENCHMARK(BM_CargarMovimientoCaja)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_CargarMovimientoCaja_piso(benchmark::State &state)
{
    // Puts back the same day, whatever ran before.
    reponerDia();
    for (auto _ : state) {
        piso::leerTodo("SELECT Especie, SUM(Valor) AS valor FROM COMANCYG WHERE Concepto = "
                       "'Descuentos en Ventas' GROUP BY Especie",
                       {});
        // A single grouped pass over the orders: the figures are made from sums by kind of row,
        // not from one query for each.
        piso::leerTodo("SELECT Concepto, Estado, NombreProducto, Especie, Detalle1, Detalle2, "
                       "COUNT(*) AS filas, SUM(Valor) AS valor, MIN(Valor) AS menor, MAX(Valor) "
                       "AS mayor FROM COMANDAS GROUP BY Concepto, Estado, NombreProducto, "
                       "Especie, Detalle1, Detalle2",
                       {});
        piso::leerTodo("SELECT Valor, IdFactura FROM COMANDAS WHERE NombreProducto = 'Registro "
                       "de Control'",
                       {});
        piso::leerTodo("SELECT Concepto, NombreProducto, Especie, CodigoC, SUM(Valor) AS valor "
                       "FROM COMANCYG GROUP BY Concepto, NombreProducto, Especie, CodigoC",
                       {});
    }
}
BENCHMARK(BM_CargarMovimientoCaja_piso)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    // Fixed before the run is set up. At 23:30 the day's sales, the last at 19:19, and the
    // payments at 23:00 are already in the past.
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(23, 30, 0)));
    const int salida = correrBench(argc, argv, QDate(2024, 3, 5), [] {
        // The printed slips go to files in the run's own folder, so no real printer is needed; the
        // printer name set below must be the folder printer's.
        platform::Printers::install(std::make_shared<platform::LocalPrinters>(
            carpetaBench().filePath(QStringLiteral("rollos"))));
        Configuracion &c = cfg();
        c.cfgRegimen = QStringLiteral("Comun");
        c.cfgImprimirFacturaEn = platform::LocalPrinters::folderPrinterName();
        // These three switches belong to the prints that EntornoCarpeta carries out; with them on,
        // printing is part of the close that is timed.
        c.cfgImprimirCuadreCaja = true;
        c.cfgImprimirVentasLinea = true;
        c.cfgImprimirAnulacionesCierre = true;
        clsUsuario cajero;
        cajero.setNombre(QStringLiteral("CAJERO"));
        setUsuarioActual(cajero);
        // The text describes the data written; an empty one says that filling the day failed.
        return llenarDia()
                   ? QStringLiteral("%1 invoices of %2 lines").arg(kFacturas).arg(kLineasPorFactura)
                   : QString();
    });
    // Takes the folder printers out after the run.
    platform::Printers::install(nullptr);
    return salida;
}
