/*
 * Gives a database test its surroundings and lets it break tables on purpose. SetUp installs the
 * scripted presenter and the connection as process-wide values, and the helpers then work through
 * ConexionBD() rather than a connection of their own. plantarFalla breaks a table by adding a
 * trigger that raises an error, and reparaLasTablas finds those triggers again by the prefix of
 * their names in the engine's catalogue.
 */
#include "support/PruebaConBase.h"

#include "data/Estacion.h"
#include "data/ModuleMsg.h"
#include "data/clsConnAdmin.h"

#include "platform/Clock.h"

#include "support/ColaServidor.h"
#include "support/ValoresProceso.h"

void PruebaConBase::SetUp()
{
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 30, 45)));
    dialogos = std::make_shared<ScriptedPresenter>();
    ModuleMsg::setPresenter(dialogos);
    base = std::make_unique<BaseDatosPrueba>();
    // A failed ASSERT leaves SetUp at once and GoogleTest skips the test body, but TearDown still
    // runs; dialogos is already set by then, so its pending() can be read.
    ASSERT_TRUE(base->error().isEmpty()) << base->error().toStdString();
    auto conn = base->abrirConexion();
    ASSERT_TRUE(conn->isOpen()) << conn->openError().toStdString();
    Estacion::RutaBaseDatos = base->destino();
    setConexionBD(std::move(conn));
}

void PruebaConBase::TearDown()
{
    EXPECT_EQ(dialogos->pending(), 0) << "dialogs scripted but never shown";
    // The connection closes before its database goes.
    ValoresProceso::restablecer();
    base.reset();
}

int PruebaConBase::contar(const QString &sql, const Parametros &p)
{
    Recordset rs = ConexionBD().Query(sql, p);
    EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
    return int(rs.Fields(0).toLongLong());
}

void PruebaConBase::fallaLaTabla(const QString &tabla, const QString &sentencia,
                                 const QString &condicion)
{
    plantarFalla(tabla, sentencia, condicion);
}

void plantarFalla(const QString &tabla, const QString &sentencia, const QString &condicion)
{
    // Numbered for the life of the process, so several failures can stand on one table at once:
    // falla_1, falla_2 and so on. The prefix must stay as reparaLasTablas looks for it.
    static int numero = 0;
    const QString nombre = QStringLiteral("falla_%1").arg(++numero);
    if (ConexionBD().isPostgres()) {
        ASSERT_TRUE(ConexionBD().execRaw(
            QStringLiteral("CREATE OR REPLACE FUNCTION falla() RETURNS trigger AS $$ BEGIN "
                           "RAISE EXCEPTION 'tabla caida'; END $$ LANGUAGE plpgsql")));
        // PostgreSQL demands the parentheses around the condition. "OLD.IdComanda = 7" becomes
        // "WHEN (OLD.IdComanda = 7) ", whose last space keeps it apart from EXECUTE; an empty
        // condition leaves no WHEN, so each row touched fails.
        const QString cuando =
            condicion.isEmpty() ? QString() : QStringLiteral("WHEN (%1) ").arg(condicion);
        ASSERT_TRUE(ConexionBD().execRaw(
            QStringLiteral(
                "CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW %4EXECUTE FUNCTION falla()")
                .arg(nombre, sentencia, tabla, cuando)));
    } else {
        const QString cuando =
            condicion.isEmpty() ? QString() : QStringLiteral("WHEN %1 ").arg(condicion);
        // SQLite needs no function: RAISE(ABORT) inside the trigger undoes the statement and
        // returns the error.
        ASSERT_TRUE(ConexionBD().execRaw(
            QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 %4BEGIN SELECT RAISE(ABORT, "
                           "'tabla caida'); END")
                .arg(nombre, sentencia, tabla, cuando)));
    }
}

void PruebaConBase::reparaLasTablas()
{
    Recordset rs = ConexionBD().Query(
        base->esPostgres()
            ? QStringLiteral("SELECT t.tgname AS nombre, c.relname AS tabla FROM pg_trigger t "
                             "JOIN pg_class c ON c.oid = t.tgrelid WHERE t.tgname LIKE 'falla%'")
            : QStringLiteral("SELECT name AS nombre, tbl_name AS tabla FROM sqlite_master "
                             "WHERE type = 'trigger' AND name LIKE 'falla%'"));
    ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
    for (; !rs.eof(); rs.MoveNext()) {
        const QString nombre = rs.texto(QStringLiteral("nombre"));
        // PostgreSQL names a trigger together with its table, which is why the query also brings
        // the table; SQLite drops it by name alone.
        ASSERT_TRUE(ConexionBD().execRaw(base->esPostgres()
                                             ? QStringLiteral("DROP TRIGGER %1 ON %2")
                                                   .arg(nombre, rs.texto(QStringLiteral("tabla")))
                                             : QStringLiteral("DROP TRIGGER %1").arg(nombre)));
    }
}
