// Attendance and commissions on generated data. A login recorded by setIngreso over a year of
// attendance of 40 people (14,640 rows: every person every day, the working day included, so each
// login is a later one that moves the exit and queues the row), beside its floor: the same
// statements through the bare Qt driver on the program's connection. And the close's commission
// copy (setComisionesDia) and fee list (getComisionesDiaRs) over a day of 5,000 sold lines of 40
// people, each with a side dish, in a transaction rolled back after each run, beside the same two
// statements through the bare driver. Runs on SQLite, or on PostgreSQL with
// ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "staff/DAO_Comisiones.h"
#include "staff/DAO_Program.h"

#include "data/Configuracion.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "platform/Clock.h"

#include "CorridaBench.h"
#include "PisoDesnudo.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

constexpr int kPersonas = 40;
// Both ends count: the first day is 365 days before kTrabajo, 2023-03-16, and the last is kTrabajo
// itself.
constexpr int kDias = 366;
constexpr int kLineas = 5000;
// Explicit ids, 100000 to 104999, let generar() tie each side dish to its line without reading
// back an id assigned by the engine.
constexpr int kPrimeraLinea = 100000; // past the seeded control rows
// The same day stands as the literal '2024-03-15' in the COMANDAS insert of generar(), so the two
// must change together.
const QDate kTrabajo(2024, 3, 15);

// Padded to two digits: persona(7) is "EMPLEADO 07". This text is what links a person's rows in
// PW, Program and COMANDAS, so all of them must take it from here.
QString persona(int i)
{
    return QStringLiteral("EMPLEADO %1").arg(i, 2, 10, QLatin1Char('0'));
}

// Fills the tables in one transaction and returns whether the commit succeeded. Values equal for
// all rows are literals in the group text, so each Parametros must hold as many values as its
// group has question marks, in the same order.
bool generar()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    QList<Parametros> pw;
    for (int i = 0; i < kPersonas; ++i) {
        pw << Parametros{100 + i, 200 + i, persona(i)};
    }
    db.insertarFilas(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, acceso, "
                                    "labor) VALUES "),
                     QStringLiteral("(?, ?, ?, 'MESERO', 'MESERO')"), pw);
    QList<Parametros> filas;
    const QDate desde = kTrabajo.addDays(-(kDias - 1));
    for (QDate d = desde; d <= kTrabajo; d = d.addDays(1)) {
        for (int i = 0; i < kPersonas; ++i) {
            // The working day alone is 'Abierto', so the floor's first query finds 40 rows and
            // none of them closed.
            filas << Parametros{d.toString(Qt::ISODate), persona(i),
                                d == kTrabajo ? QStringLiteral("Abierto")
                                              : QStringLiteral("Cerrado")};
        }
    }
    db.insertarFilas(QStringLiteral("INSERT INTO Program (Fecha, Nombre, lugar, Entrada, Salida, "
                                    "Accesos, Dia, Confirmacion) VALUES "),
                     QStringLiteral("(?, ?, 'LA BRASA', '08:00:00', '17:00:00', 2, ?, 'Si')"),
                     filas);
    QList<Parametros> lineas;
    for (int l = 0; l < kLineas; ++l) {
        // The cycles give each person 125 lines over five services: EMPLEADO 00 gets l = 0, 40,
        // 80, 120 and 160, hence SERVICIO 0, 40, 30, 20 and 10, and then the same five again from
        // l = 200. BImp runs from 10000 to 16000.
        lineas << Parametros{kPrimeraLinea + l, persona(l % kPersonas),
                             QStringLiteral("SERVICIO %1").arg(l % 50),
                             l % 3 == 0 ? QStringLiteral("Tarjeta") : QStringLiteral("Efectivo"),
                             10000.0 + (l % 7) * 1000};
    }
    db.insertarFilas(QStringLiteral("INSERT INTO COMANDAS (IdComanda, Mesero, NombreProducto, "
                                    "Especie, BImp, Cantidad, ImpVr, Valor, Concepto, Estado, "
                                    "Fecha) VALUES "),
                     QStringLiteral("(?, ?, ?, ?, ?, -1, 0, 0, 'Ventas', 'Cancelado', "
                                    "'2024-03-15')"),
                     lineas);
    QList<Parametros> acompanamientos;
    for (int l = 0; l < kLineas; ++l) {
        acompanamientos << Parametros{kPrimeraLinea + l};
    }
    db.insertarFilas(QStringLiteral("INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, NOMBREPRODUCTO, "
                                    "CODPRODUCTO, ACOMPANAMIENTO, CODINSUMO, CANTIDAD, COSTO) "
                                    "VALUES "),
                     QStringLiteral("(?, 'SERVICIO', 1, 'GUANTES', 2, 1, 500)"), acompanamientos);
    return t.commit();
}

// Shared by both login benchmarks and never reset, so the people keep rotating when the library
// calls a benchmark function again with more iterations.
int siguiente = 0;

// setIngreso() takes no argument, so the person must be made the current user before each call.
// This runs inside the timed loop and counts in the result.
void iniciarSesion()
{
    clsUsuario u;
    u.setNombre(persona(siguiente++ % kPersonas));
    setUsuarioActual(u);
}

void BM_setIngreso(benchmark::State &state)
{
    DAO_Program dao;
    for (auto _ : state) {
        iniciarSesion();
        dao.setIngreso();
    }
}
BENCHMARK(BM_setIngreso)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// Fetches every column of every row, because a query that is executed but not read would leave out
// part of the driver's work. DoNotOptimize keeps the compiler from dropping the unused values.
void leer(QSqlQuery &q)
{
    const int columnas = q.record().count();
    while (q.next()) {
        for (int c = 0; c < columnas; ++c) {
            benchmark::DoNotOptimize(q.value(c));
        }
    }
}

void BM_setIngreso_piso(benchmark::State &state)
{
    const bool pg = ConexionBD().isPostgres();
    const QString fecha = kTrabajo.toString(Qt::ISODate);
    for (auto _ : state) {
        const QString nombre = persona(siguiente++ % kPersonas);
        QSqlQuery q = piso::enElPrograma(
            "SELECT COUNT(*) AS filas, SUM(CASE WHEN Dia = 'Cerrado' THEN 1 ELSE 0 END) AS "
            "cerradas FROM Program WHERE Fecha = ?",
            {fecha});
        leer(q);
        // BEGIN IMMEDIATE takes SQLite's write lock at once instead of at the first write.
        // PostgreSQL does not know that form and gets a plain BEGIN.
        piso::enElPrograma(pg ? "BEGIN" : "BEGIN IMMEDIATE", {});
        q = piso::enElPrograma("SELECT Entrada FROM Program WHERE Nombre = ? AND Fecha = ?",
                               {nombre, fecha});
        leer(q);
        q.finish();
        // COALESCE lets a null counter start from zero, since null + 1 would stay null.
        piso::enElPrograma("UPDATE Program SET Salida = ?, Accesos = COALESCE(Accesos, 0) + 1, "
                           "Dia = 'Abierto' WHERE Nombre = ? AND Fecha = ?",
                           {QStringLiteral("12:00:00"), nombre, fecha});
        q = piso::enElPrograma("SELECT * FROM Program WHERE Nombre = ? AND Fecha = ?",
                               {nombre, fecha});
        // These four fill Tabla, Origen, Destino and Funcion, and the row's columns follow as
        // Campo1, Campo2 and so on. The order must match the INSERT below. generar() gave each
        // person a row for this date, so the column list is not empty.
        QVariantList valores{15, QString(), QStringLiteral("000000000000000"), QStringLiteral("A")};
        QStringList columnas;
        QStringList marcas;
        if (q.next()) {
            for (int c = 0; c < q.record().count(); ++c) {
                columnas << QStringLiteral("Campo%1").arg(c + 1);
                marcas << QStringLiteral("?");
                valores << q.value(c).toString();
            }
        }
        // Only one row was fetched, so the SELECT is still open; finish() ends it before the
        // insert and the COMMIT.
        q.finish();
        piso::enElPrograma(QStringLiteral("INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, "
                                          "Destino, Funcion, %1) VALUES (2, ?, ?, ?, ?, %2)")
                               .arg(columnas.join(", "), marcas.join(", ")),
                           valores);
        piso::enElPrograma("COMMIT", {});
    }
}
BENCHMARK(BM_setIngreso_piso)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_ComisionesCierre(benchmark::State &state)
{
    DAO_Comisiones dao;
    for (auto _ : state) {
        Transaccion t(ConexionBD());
        // SkipWithError does not leave the loop body: the rollback below still runs, and the loop
        // ends at its next check.
        if (!dao.setComisionesDia()) {
            state.SkipWithError("the copy failed");
        }
        Recordset rs = dao.getComisionesDiaRs();
        if (rs.RecordCount() != kPersonas) {
            state.SkipWithError("the fee list is not one row per person");
        }
        t.rollback();
    }
}
BENCHMARK(BM_ComisionesCierre)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_ComisionesCierre_piso(benchmark::State &state)
{
    const bool pg = ConexionBD().isPostgres();
    // Used by both statements below. The subquery yields one row per name, so a name held twice in
    // PW, say with 100 and 140, joins once with 100 and its sales are not doubled. The trailing
    // space separates the GROUP BY added later.
    const QString de = QStringLiteral(
        "FROM RendimientoEmpleado R INNER JOIN (SELECT Nombre, MIN(IdTercero) AS IdTercero FROM "
        "PW GROUP BY Nombre) P ON P.Nombre = R.MESERO ");
    for (auto _ : state) {
        piso::enElPrograma(pg ? "BEGIN" : "BEGIN IMMEDIATE", {});
        piso::enElPrograma("INSERT INTO Comisiones (IDEMPLEADO, EMPLEADO, NOMBREPRODUCTO, VENTA, "
                           "DESCUENTOS, COMISION, TURNO, FECHA) SELECT P.IdTercero, R.MESERO, "
                           "R.NOMBREPRODUCTO, R.EFECTIVO + R.TARJETA, R.DESCUENTOS, R.COMISION, "
                           "R.TURNO, ? " +
                               de,
                           {kTrabajo.toString(Qt::ISODate)});
        // The list sums RendimientoEmpleado, not Comisiones, so the rows just inserted do not
        // enter it.
        QSqlQuery q =
            piso::enElPrograma("SELECT P.IdTercero AS IDTERCERO, SUM(R.TURNO) AS VALOR, "
                               "P.Nombre AS NOMBRE " +
                                   de + "GROUP BY P.IdTercero, P.Nombre ORDER BY P.Nombre",
                               {});
        leer(q);
        // Without this the copies would pile up, and each iteration would insert into a larger
        // table than the one before.
        piso::enElPrograma("ROLLBACK", {});
    }
}
BENCHMARK(BM_ComisionesCierre_piso)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    // Fixed before the data is generated. Noon is also the exit time that the login floor writes
    // as a literal.
    platform::Clock::setFixed(QDateTime(kTrabajo, QTime(12, 0, 0)));
    return correrBench(argc, argv, kTrabajo, [] {
        // A failed generar() is handed on as a null text in place of the description.
        return generar() ? QStringLiteral("%1 attendance rows of %2 people, %3 sold lines")
                               .arg(kDias * kPersonas)
                               .arg(kPersonas)
                               .arg(kLineas)
                         : QString();
    });
}
