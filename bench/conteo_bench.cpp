// A physical count of a whole inventory list: 500 supplies, each registered with its count
// through the ledger (its earlier count of the day replaced, the book balance read, the count
// and its difference written and queued, the supply updated), over a history of 100,000
// movements; and the count window's whole save of those 500 rows (one transaction, the base
// supplies registered again after their presentations, the balances queued). Beside each a
// floor through a bare Qt Sql connection: for the ledger's count, the balance read, the two
// rows and the supply's update of each supply, one transaction per supply as the program's; for
// the window's save, the statements of its save of the whole list together.
// Runs on SQLite, or on PostgreSQL with ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "catalogue/DAO_Productos.h"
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

#include <algorithm>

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
    for (int i = 0; i < kInsumos; ++i) {
        db.comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, Medida, Cantidad, Padre, "
                                  "Inventario, UInvF, UInvC, Costo) VALUES (?, ?, 'Kilo', 1, ?, "
                                  "1, ?, 50, 1000)"),
                   {codigo(i), QStringLiteral("INSUMO %1").arg(i + 1), codigo(i),
                    kConteoAnterior.toString(Qt::ISODate)});
    }
    // 100,000 movements over the half year before the count, spread over every supply.
    const QDate inicio(2023, 9, 15);
    QVariantList valores;
    int filas = 0;
    const auto vaciar = [&] {
        if (filas == 0) {
            return;
        }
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
                << (compra ? 2 : 3) << inicio.addDays((n / kInsumos) % 180).toString(Qt::ISODate)
                << (compra ? 4.0 : -0.75);
        if (++filas == 100) {
            vaciar();
        }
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

// Saves the same count of every supply once an iteration, each round with other quantities.
// The recipes are exploded as the count window explodes them.
void guardarConteos(benchmark::State &state,
                    QString (*grabar)(const QList<RegistroConteo::Fila> &, const ExplosionReceta &))
{
    int ronda = 0;
    for (auto _ : state) {
        ++ronda;
        QList<RegistroConteo::Fila> filas;
        for (int i = 0; i < kInsumos; ++i) {
            filas << RegistroConteo::Fila{codigo(i), QStringLiteral("INSUMO %1").arg(i + 1),
                                          codigo(i), QString::number((i + ronda) % 40), QString()};
        }
        const QString falla = grabar(filas, [](const QString &codigo, bool sinExistencias) {
            return DAO_Productos().getInsumosProducto(codigo, sinExistencias, 0, {});
        });
        if (!falla.isEmpty()) {
            state.SkipWithError(qPrintable(falla));
            return;
        }
    }
    state.counters["insumos"] = kInsumos;
}

void BM_GuardarConteoDeLaVentana(benchmark::State &state)
{
    guardarConteos(state, &RegistroConteo::Grabar);
}
BENCHMARK(BM_GuardarConteoDeLaVentana)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same save registering one supply after the other, as it was made before.
void BM_GuardarConteoUnoAUno(benchmark::State &state)
{
    guardarConteos(state, &RegistroConteo::GrabarUnoAUno);
}
BENCHMARK(BM_GuardarConteoUnoAUno)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same statements as the window's save, on the bare driver in one transaction rolled back
// at the end: the supplies, the day's counts and the previous counts with their movements read
// in parts of 200 codes; the count and difference rows of both registrations inserted returning
// their rows; those of the first registration deleted; one update a supply; the audit rows and
// the outbox rows (the ledger rows, the supplies and the balances) inserted.
// Joins n groups of placeholders for a statement of many rows.
QString marcas(int n, const QString &grupo)
{
    return QStringList(n, grupo).join(QLatin1Char(','));
}

// Inserts the rows as the data layer sizes its inserts: on SQLite one row a statement prepared
// once (a statement there costs the square of its values), on PostgreSQL about 800 values a
// statement; the ledger rows that come back with the insert as the save sends them.
void insertarPiso(const QString &cabeza, const QString &grupo, const QList<QVariantList> &filas,
                  bool devolver)
{
    const bool postgres = piso::destino().startsWith(QStringLiteral("postgresql://"));
    if (!postgres && !devolver) {
        QSqlQuery q(piso::conexion());
        q.prepare(cabeza + grupo);
        for (const QVariantList &f : filas) {
            for (const QVariant &v : f) {
                q.addBindValue(v);
            }
            q.exec();
        }
        return;
    }
    const qsizetype porSentencia =
        devolver ? (postgres ? 200 : 20) : std::max<qsizetype>(1, 800 / filas.first().size());
    for (qsizetype i = 0; i < filas.size(); i += porSentencia) {
        const QList<QVariantList> parte = filas.mid(i, porSentencia);
        QVariantList valores;
        for (const QVariantList &f : parte) {
            valores += f;
        }
        piso::leerTodo(cabeza + marcas(int(parte.size()), grupo) +
                           (devolver ? QStringLiteral(" RETURNING *") : QString()),
                       valores);
    }
}

// The codes of the supplies from desde, 200 at most: a part of the window's reads.
QVariantList codigosDesde(int desde)
{
    QVariantList codigos;
    for (int i = desde; i < std::min(kInsumos, desde + 200); ++i) {
        codigos << codigo(i);
    }
    return codigos;
}

// The supplies, the day's counts and the previous counts with their movements, by parts.
void leerConteosPiso(const QString &dia)
{
    for (int desde = 0; desde < kInsumos; desde += 200) {
        const QVariantList codigos = codigosDesde(desde);
        const QString en = marcas(int(codigos.size()), QStringLiteral("?"));
        piso::leerTodo(QStringLiteral("SELECT * FROM INSUMOS WHERE Codigo IN (") + en + ")",
                       codigos);
        piso::leerTodo(QStringLiteral("SELECT * FROM movinv WHERE Fecha = ? AND Concepto IN "
                                      "('Registro Inventario', 'Faltante', 'Sobrante') AND "
                                      "Codigo IN (") +
                           en + ") ORDER BY ID",
                       QVariantList{dia} + codigos);
        const QString ultimo =
            QStringLiteral("FROM movinv c WHERE c.Codigo = I.Codigo AND c.Concepto = 'Registro "
                           "Inventario' AND c.Fecha <> ? ORDER BY c.Fecha DESC, c.ID DESC LIMIT 1");
        const QString fuera = QStringLiteral("'Registro Inventario', 'Faltante', 'Sobrante'");
        piso::leerTodo(
            QStringLiteral(
                "SELECT A.Codigo, A.Fecha, A.Cantidad, (SELECT SUM(mv.Cantidad) FROM movinv "
                "mv WHERE mv.Codigo = A.Codigo AND mv.Fecha > COALESCE(A.Fecha, ?) AND "
                "mv.Concepto NOT IN (%1)) AS Movimientos, (SELECT SUM(mv.Cantidad) FROM "
                "movinv mv WHERE mv.Codigo = A.Codigo AND mv.Fecha > ? AND mv.Concepto NOT "
                "IN (%1)) AS MovimientosDia FROM (SELECT I.Codigo, (SELECT c.Fecha %2) AS "
                "Fecha, (SELECT c.Cantidad %2) AS Cantidad FROM INSUMOS I WHERE I.Codigo IN "
                "(%3)) A")
                .arg(fuera, ultimo, en),
            QVariantList{QStringLiteral("2024-01-01"), dia, dia, dia} + codigos);
    }
}

// The count and difference rows of both registrations inserted returning their rows, those of
// the first registration deleted.
void escribirMovimientosPiso(const QString &dia)
{
    QList<QVariantList> filas;
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        for (int i = 0; i < kInsumos; ++i) {
            for (const char *concepto : {"Registro Inventario", "Faltante"}) {
                filas << QVariantList{codigo(i),
                                      QStringLiteral("PISO"),
                                      QString::fromLatin1(concepto),
                                      dia,
                                      1.0,
                                      QStringLiteral("Realizado"),
                                      QStringLiteral("BODEGA"),
                                      QStringLiteral("12:00:00"),
                                      QStringLiteral("1"),
                                      QStringLiteral("Kilo")};
            }
        }
    }
    QSqlDatabase db = piso::conexion();
    QSqlQuery mayor(db);
    mayor.exec(QStringLiteral("SELECT MAX(ID) FROM movinv"));
    const qint64 primera = mayor.next() ? mayor.value(0).toLongLong() : 0;
    insertarPiso(QStringLiteral("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, Cantidad, "
                                "Detalle, Usuario, Hora, Control, Unidad) VALUES "),
                 QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"), filas, true);
    for (int desde = 0; desde < kInsumos * 2; desde += 200) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("DELETE FROM movinv WHERE ID > ? AND ID <= ?"));
        q.addBindValue(primera + desde);
        q.addBindValue(primera + desde + 200);
        q.exec();
    }
}

// One update a supply.
void actualizarInsumosPiso(const QString &dia)
{
    QSqlDatabase db = piso::conexion();
    for (int i = 0; i < kInsumos; ++i) {
        QSqlQuery u(db);
        u.prepare(QStringLiteral("UPDATE INSUMOS SET Nombre = ?, Tipo = ?, Inventario = ?, "
                                 "Medida = ?, Cantidad = ?, Stock = ?, StockMx = ?, Costo = "
                                 "?, \"tipo costo\" = ?, Empaque = 'Ninguno', Standar = ?, "
                                 "Categoria = ?, EsProducto = ?, UInvC = ?, UInvF = ?, "
                                 "CostoEstimado = ?, Padre = ? WHERE Codigo = ?"));
        for (const QVariant &v :
             QVariantList{QStringLiteral("INSUMO %1").arg(i + 1), QString(), 1,
                          QStringLiteral("Kilo"), 1.0, 0.0, 0.0, 1000.0, QString(), QString(),
                          QString(), false, double(i % 40), dia, 0.0, codigo(i), codigo(i)}) {
            u.addBindValue(v);
        }
        u.exec();
    }
}

// The audit rows, the supplies and balances read back, and the outbox rows (the ledger rows,
// the supplies and the balances).
void escribirAuditoriaYColaPiso(const QString &dia)
{
    QList<QVariantList> auditoria;
    for (int i = 0; i < kInsumos * 2; ++i) {
        auditoria << QVariantList{QStringLiteral("12:00:00"),
                                  dia,
                                  codigo(i % kInsumos) + QStringLiteral(" - INSUMO"),
                                  1.0,
                                  QStringLiteral("Modificacion Inusmo"),
                                  QStringLiteral("BODEGA"),
                                  QStringLiteral("Insumos"),
                                  0,
                                  QStringLiteral("0")};
    }
    insertarPiso(QStringLiteral("INSERT INTO CORRECCIONES (Hora, Fecha, Valor, NombreProducto, "
                                "Cantidad, Concepto, responsable, Estado, IdFactura, idmesa) "
                                "VALUES "),
                 QStringLiteral("(?, ?, 0, ?, ?, ?, ?, ?, ?, ?)"), auditoria, false);
    for (int desde = 0; desde < kInsumos; desde += 200) {
        const QVariantList codigos = codigosDesde(desde);
        piso::leerTodo(QStringLiteral("SELECT * FROM INSUMOS WHERE Codigo IN (") +
                           marcas(int(codigos.size()), QStringLiteral("?")) + ")",
                       codigos);
    }
    piso::leerTodo(QStringLiteral("SELECT Codigo, Nombre, Medida, Cantidad_Movimientos, "
                                  "Cantidad_Inicial, Saldo, UINVF FROM "
                                  "SaldoInsumosUltimoCierre ORDER BY Codigo"),
                   {});
    // Per registration: the two rows removed, the two written and the supply; then the
    // balances: rows of 23 fields.
    QList<QVariantList> cola;
    for (int n = 0; n < kInsumos * 2 * 5 + kInsumos; ++n) {
        QVariantList f{2, 8, QStringLiteral("0010"), QStringLiteral("000000000000000"),
                       QStringLiteral("A")};
        for (int c = 0; c < 23; ++c) {
            f << QStringLiteral("campo %1").arg(c);
        }
        cola << f;
    }
    QString campos;
    for (int c = 1; c <= 23; ++c) {
        campos += QStringLiteral(", Campo%1").arg(c);
    }
    insertarPiso(QStringLiteral("INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, Destino, "
                                "Funcion") +
                     campos + QStringLiteral(") VALUES "),
                 QLatin1Char('(') +
                     QStringList(28, QStringLiteral("?")).join(QStringLiteral(", ")) +
                     QLatin1Char(')'),
                 cola, false);
}

void BM_GuardarConteoDeLaVentana_Piso(benchmark::State &state)
{
    const QString dia = cfg().FechaTrabajo.addDays(-1).toString(Qt::ISODate);
    QSqlDatabase db = piso::conexion();
    for (auto _ : state) {
        db.transaction();
        leerConteosPiso(dia);
        escribirMovimientosPiso(dia);
        actualizarInsumosPiso(dia);
        escribirAuditoriaYColaPiso(dia);
        db.rollback(); // the floor leaves the data as the measure of the program found it
    }
}
BENCHMARK(BM_GuardarConteoDeLaVentana_Piso)->Unit(benchmark::kMillisecond)->Iterations(3);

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
                                                      QString::fromLatin1(concepto), dia, 1.0}) {
                    q.addBindValue(v);
                }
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
        return generar()
                   ? QStringLiteral("supplies: %1, movements: %2").arg(kInsumos).arg(kMovimientos)
                   : QString();
    });
}
