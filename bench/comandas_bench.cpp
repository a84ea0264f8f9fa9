// The two busiest roads of the day journal, over a day of 3,000 journal rows: reading an open
// account of 40 lines (getCuenta, measured first, on those rows) and saving an order of 10 lines
// with a side dish each (setCuentaMesa). Each beside its floor: the same statements sent through
// the bare Qt driver on the same connection, without the data layer. Runs on SQLite, or on
// PostgreSQL with ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "LecturaCuenta.h"

#include "orders/DAO_Comandas.h"

#include "orderoptions/clsAcompanamientos.h"

#include "data/Configuracion.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "platform/Clock.h"

#include "support/BaseDatosPrueba.h"
#include "DiaDePrueba.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// The total counts the open account too: 2,960 cancelled rows plus the 40 pending ones make 3,000.
constexpr int kFilasDelDia = 3000;
constexpr int kLineasCuenta = 40;
constexpr int kLineasPedido = 10;

// Works on the connection behind ConexionBD(), so that must be set first. All rows go in under one
// transaction, and the result is that of its commit: false means the day was not stored.
bool llenarDia()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    for (int p = 0; p < 20; ++p) {
        const QString codigo = QString::number(1001 + p);
        db.comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, "
                   "PrecioUnidad) VALUES (?, ?, 'PLATOS', 'COCINA', 10000)",
                   {codigo, QStringLiteral("PRODUCTO %1").arg(p)});
        // Each product has a supply with its own code, which is also its own Padre. The order
        // floor reads INSUMOS by the product's code and relies on this row.
        db.comando("INSERT INTO INSUMOS (Codigo, Nombre, Costo, Inventario, Cantidad, Padre) "
                   "VALUES (?, ?, 4000, 1, 1, ?)",
                   {codigo, QStringLiteral("PRODUCTO %1").arg(p), codigo});
        // Ties each product to the one shared side dish, 20010001, at 0.5 of it. The order
        // benchmarks use the same code and quantity.
        db.comando("INSERT INTO RZS (IdProducto, IdInsumo, Insumo, Cantidad, Tipo) "
                   "VALUES (?, '20010001', 'PAPA FRANCESA', 0.5, 'VARIABLE 1')",
                   {codigo});
    }
    db.comando("INSERT INTO INSUMOS (Codigo, Nombre, Costo, Inventario, Cantidad, Padre) "
               "VALUES ('20010001', 'PAPA FRANCESA', 800, 1, 1, '20010001')");
    // The index picks product and waiter, so the rows vary without randomness: i = 23 gives code
    // 1004, PRODUCTO 3 and MESERO 3. The amounts are fixed, 10000 plus 1900 of tax making 11900,
    // and a sold unit is stored as -1.
    const auto linea = [&](const QString &mesa, int i, const QString &estado, int factura) {
        db.comando("INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, "
                   "Fecha, Hora, Mesero, Nick, Estado, Concepto, IdProducto, IdFactura, ok, "
                   "desp, despCoc, ImprM, BImp, Impx, ImpVr, Tercero, Detalle1, Detalle2) "
                   "VALUES (?, ?, -1, 11900, ?, '2024-03-05', '12:00:00', ?, 'N', ?, 'Ventas', "
                   "720, ?, '0', 'X', 'Y', ' ', 10000, 'IVA', 1900, '0', '0', '')",
                   {QString::number(1001 + i % 20), QStringLiteral("PRODUCTO %1").arg(i % 20), mesa,
                    QStringLiteral("MESERO %1").arg(i % 4), estado, factura});
    };
    // Cancelled rows go round tables 1 to 60, while ten rows in a row share an invoice: i = 0 to 9
    // are invoice 100 on tables 1 to 10, and the last, i = 2959, is invoice 395 on table 20.
    for (int i = 0; i < kFilasDelDia - kLineasCuenta; ++i) {
        linea(QString::number(1 + i % 60), i, QStringLiteral("Cancelado"), 100 + i / 10);
    }
    // Table 500 lies outside 1 to 60, so the account holds just these lines, each of the 20
    // products twice. They are the only pending rows of the fill, with invoice 0.
    for (int i = 0; i < kLineasCuenta; ++i) {
        linea(QStringLiteral("500"), i, QStringLiteral("Pendiente"), 0);
    }
    return t.commit();
}

QList<clsComandas> pedido()
{
    QList<clsComandas> lineas;
    for (int i = 0; i < kLineasPedido; ++i) {
        clsComandas c;
        c.setCodigoAB(QString::number(1001 + i));
        c.setNombreProducto(QStringLiteral("PRODUCTO %1").arg(i));
        c.setCantidad(-1);
        c.setValor(11900);
        c.setImpVr(1900);
        c.setBImp(10000);
        c.setImpX(QStringLiteral("IVA"));
        c.setNegocio(QStringLiteral("COCINA"));
        c.setIdProducto(740);
        // Numbers the lines from 1. lados() puts the same number in its entry for the same
        // product, so both lists must keep the same order and length.
        c.setIdComandServer(i + 1);
        lineas << c;
    }
    return lineas;
}

QList<clsAcompanamientos> lados()
{
    QList<clsAcompanamientos> lista;
    for (int i = 0; i < kLineasPedido; ++i) {
        // Product 1001 + i takes 0.5 of supply 20010001, as its recipe row in llenarDia() says; i
        // + 1 is the number of its line in pedido().
        lista << clsAcompanamientos{0, 0, 1001 + i, 20010001, 0.5, 0, qint16(i + 1), {}, {}, false};
    }
    return lista;
}

void BM_getCuenta(benchmark::State &state)
{
    DAO_Comandas dao;
    for (auto _ : state) {
        // Both arguments are made anew in each pass, so every read starts from invoice 0 and table
        // 500 whatever the call does to them.
        qint32 factura = 0;
        QString mesa = QStringLiteral("500");
        const CuentaFactura c = dao.getCuenta(factura, mesa, 0);
        // Keeps a short or empty read from passing as a fast one. The order benchmarks write to
        // tables from 10001 up, so they cannot change this count.
        if (c.lineas.size() != kLineasCuenta) {
            state.SkipWithError("the account does not hold its 40 lines");
        }
        // Uses the total, so that the compiler cannot drop the work that leads to it.
        benchmark::DoNotOptimize(c.totalPagar);
    }
}
// Wall time is reported because a PostgreSQL server works in another process, whose time this
// process's CPU clock does not count.
BENCHMARK(BM_getCuenta)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// The reads of one open account through the bare driver.
void BM_getCuenta_piso(benchmark::State &state)
{
    // The false argument takes the connection as it is, without opening it, so one must already be
    // registered and open.
    QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::connectionNames().first(), false);
    for (auto _ : state) {
        for (const QString &sql : piso::consultasCuentaAbierta()) {
            QSqlQuery q(db);
            q.prepare(sql);
            q.addBindValue(QStringLiteral("500"));
            q.exec();
            // Walks through every row, so that fetching is timed as well as running the statement.
            while (q.next()) {
                benchmark::DoNotOptimize(q.value(0));
            }
        }
        QSqlQuery q(db);
        q.exec("SELECT FechaPago FROM CXPG WHERE IdFactura = '0' AND Concepto LIKE "
               "'Consumo Factura N°%' AND Fecha = '2024-03-05' ORDER BY IdComanda LIMIT 1");
    }
}
BENCHMARK(BM_getCuenta_piso)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// Shared by both order benchmarks and never reset, as the library may call a benchmark function
// several times. It is raised before use: the first order goes to table 10001, and no two orders
// share a table.
int cuenta = 10000;

void BM_setCuentaMesa(benchmark::State &state)
{
    DAO_Comandas dao;
    const QList<clsComandas> lineas = pedido();
    for (auto _ : state) {
        // Built again in each pass because the call receives a list it could change; the lines are
        // const and built once.
        QList<clsAcompanamientos> acompanamientos = lados();
        if (!dao.setCuentaMesa(lineas, QString::number(++cuenta), acompanamientos, 0, 2, 0, true)) {
            state.SkipWithError("the order was not stored");
        }
    }
}
BENCHMARK(BM_setCuentaMesa)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// The statements of one stored order through the bare driver: per line its insert, its read-back
// and outbox row, its side dish's recipe and stock items, insert, read-back and outbox row.
void BM_setCuentaMesa_piso(benchmark::State &state)
{
    QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::connectionNames().first(), false);
    const bool pg = ConexionBD().isPostgres();
    // PostgreSQL hands back the new id as a result row of the insert; on SQLite the driver's
    // lastInsertId() gives it.
    const QString devuelve = pg ? QStringLiteral(" RETURNING IdComanda") : QString();
    for (auto _ : state) {
        const QString mesa = QString::number(++cuenta);
        QSqlQuery q(db);
        // IMMEDIATE takes SQLite's write lock at the start instead of at the first insert. On
        // PostgreSQL the advisory lock below makes transactions asking for the same number wait
        // their turn, and it is released when the transaction ends.
        q.exec(pg ? "BEGIN" : "BEGIN IMMEDIATE");
        if (pg) {
            q.exec("SELECT pg_advisory_xact_lock(7263542)");
        }
        // The table number is new, so no row matches; only the cost of the search counts.
        q.prepare("SELECT IdFactura FROM COMANDAS WHERE idmesa = ? AND Estado = 'Pendiente' "
                  "ORDER BY IdComanda LIMIT 1");
        q.addBindValue(mesa);
        q.exec();
        for (int i = 0; i < kLineasPedido; ++i) {
            q.prepare("INSERT INTO COMANDAS (CodigoAB, idmesa, NombreProducto, Cantidad, Fecha, "
                      "Mesero, Nick, Estado, Concepto, ok, despCoc, desp, tdc, tdm, negocio, tin, "
                      "IdProducto, Hora, Valor, Detalle, ImprCoc, ImprM, BImp, Impx, ImpVr, "
                      "IdFactura, Tercero, Detalle2, Detalle1) VALUES (?, ?, ?, -1, '2024-03-05', "
                      "'', '', 'Pendiente', 'Ventas', '0', 'Y', 'X', 0, 0, 'COCINA', 'O', 740, "
                      "'12:00:00', 11900, '', ' ', 'X', 10000, 'IVA', 1900, 0, '0', '', '0')" +
                      devuelve);
            q.addBindValue(QString::number(1001 + i));
            q.addBindValue(mesa);
            q.addBindValue(QStringLiteral("PRODUCTO %1").arg(i));
            q.exec();
            qint64 id = 0;
            if (pg && q.next()) {
                id = q.value(0).toLongLong();
            } else {
                id = q.lastInsertId().toLongLong();
            }
            q.prepare("SELECT * FROM COMANDAS WHERE IdComanda = ?");
            q.addBindValue(id);
            q.exec();
            q.next();
            // The row in column order: its first column becomes Campo1 of the outbox row, its
            // second Campo2, and so on.
            QVariantList campos;
            for (int c = 0; c < q.record().count(); ++c) {
                campos << q.value(c);
            }
            // Builds the insert to the width of the row: three values give "Campo1, Campo2,
            // Campo3" and "?, ?, ?". The table number is bound first because its mark comes before
            // those of the fields. It has a query of its own, so q stays free for the order's
            // statements.
            const auto outbox = [&](int tabla, const QVariantList &valores) {
                QSqlQuery o(db);
                QStringList marcas;
                QStringList columnas;
                for (int c = 0; c < valores.size(); ++c) {
                    columnas << QStringLiteral("Campo%1").arg(c + 1);
                    marcas << QStringLiteral("?");
                }
                o.prepare(QStringLiteral("INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, "
                                         "Destino, Funcion, %1) VALUES (2, ?, '', "
                                         "'000000000000000', 'A', %2)")
                              .arg(columnas.join(", "), marcas.join(", ")));
                o.addBindValue(tabla);
                for (const QVariant &v : valores) {
                    o.addBindValue(v.toString());
                }
                o.exec();
            };
            outbox(6, campos);
            // The side dish's supply first, then the one with the product's code; llenarDia()
            // stored both.
            for (const QString &codigo : {QStringLiteral("20010001"), QString::number(1001 + i)}) {
                q.prepare("SELECT * FROM INSUMOS WHERE Codigo = ?");
                q.addBindValue(codigo);
                q.exec();
                q.next();
            }
            q.prepare("SELECT Cantidad FROM RZS WHERE IdProducto = ? AND IdInsumo = ? LIMIT 1");
            q.addBindValue(QString::number(1001 + i));
            q.addBindValue(QStringLiteral("20010001"));
            q.exec();
            q.next();
            // The cost of 400 is the 0.5 of the recipe times the supply's cost of 800.
            q.prepare(QStringLiteral("INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, NOMBREPRODUCTO, "
                                     "CODPRODUCTO, ACOMPANAMIENTO, CODINSUMO, CANTIDAD, COSTO) "
                                     "VALUES (?, 'P', ?, 'PAPA FRANCESA', 20010001, 0.5, 400)") +
                      (pg ? QStringLiteral(" RETURNING ID") : QString()));
            q.addBindValue(id);
            q.addBindValue(1001 + i);
            q.exec();
            // next() is called only on PostgreSQL, to step onto the returned id.
            const qint64 lado =
                pg && q.next() ? q.value(0).toLongLong() : q.lastInsertId().toLongLong();
            q.prepare("SELECT * FROM ACOMPANAMIENTOS WHERE ID = ?");
            q.addBindValue(lado);
            q.exec();
            q.next();
            QVariantList ladoCampos;
            for (int c = 0; c < q.record().count(); ++c) {
                ladoCampos << q.value(c);
            }
            outbox(10, ladoCampos);
        }
        // One commit for the whole order. Each line takes nine statements, so ten lines make 90;
        // with the begin, the search for a pending invoice and this commit that is 93, and the
        // lock makes 94 on PostgreSQL.
        q.exec("COMMIT");
    }
}
BENCHMARK(BM_setCuentaMesa_piso)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    // The fill is passed as a function because it can only run once there is a connection, and the
    // benchmarks need its rows in place.
    return correrBenchDelDia(argc, argv, llenarDia);
}
