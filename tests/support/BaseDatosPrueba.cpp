/*
 * Builds the database each test runs on and removes it afterwards. The constructor picks the
 * engine from the environment, asks sqliteTemplate() or postgresTemplate() for a migrated template
 * and copies or clones it; an empty start skips the template. The outcome is left in m_target, or
 * in m_error when something fails, so callers check the error before they connect. The templates
 * are kept in function statics, so within a process the migrations run once and later tests pay
 * only for the copy.
 */
#include "support/BaseDatosPrueba.h"

#include "platform/Clock.h"

#include "data/SchemaMigrator.h"
#include "data/clsConnAdmin.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QUrl>

#include <atomic>
#include <cstdio>

namespace {
// Together with the process id this gives each database its own name, both within a process and
// between processes running side by side.
std::atomic<int> databaseCounter{0};

QString serverUri()
{
    return qEnvironmentVariable("ZAFIRO_TEST_PG");
}

// Replaces only the path of the URI, so user, host, port and options carry over to the other
// database.
QString withDatabase(const QString &uri, const QString &database)
{
    QUrl url(uri);
    url.setPath(QLatin1Char('/') + database);
    return url.toString();
}

// Names the template after the migrations it holds, so a changed migration builds a new one.
QString migrationsHash()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // This text must name the same day that migrate() fixes the clock to. If only the clock
    // changed, the hash would stay equal and a template with the old seed rows would be reused.
    hash.addData(QByteArrayLiteral("seed day 2024-03-05"));
    for (const QString &name : SchemaMigrator::disponibles()) {
        QFile f(QStringLiteral(":/schema/") + name + QStringLiteral(".sql"));
        if (f.open(QIODevice::ReadOnly)) {
            hash.addData(f.readAll());
        }
        hash.addData(name.toUtf8());
    }
    return QString::fromLatin1(hash.result().toHex().left(12));
}

bool migrate(clsConnAdmin &conn, QString *error)
{
    if (!conn.isOpen()) {
        *error = conn.openError();
        return false;
    }
    // The template is shared by every later test (on PostgreSQL by every process of every run on
    // that server), so its seed rows carry the tests' day whatever clock the process that builds
    // it happens to run on.
    const bool fijo = platform::Clock::isFixed();
    // Read before the clock is fixed below; afterwards the earlier value could no longer be
    // recovered.
    const QDateTime antes = platform::Clock::now();
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 30, 45)));
    SchemaMigrator migrator(conn);
    const bool ok = migrator.actualizar();
    // The clock is put back before the result is looked at, so a failed migration does not leave
    // later tests on the seed day.
    if (fijo) {
        platform::Clock::setFixed(antes);
    } else {
        platform::Clock::clearFixed();
    }
    if (!ok) {
        *error = migrator.error();
        return false;
    }
    return true;
}

// One migrated SQLite file per test process, copied for every test.
QString sqliteTemplate(QString *error)
{
    static QTemporaryDir dir;
    static QString path;
    // A failure is remembered as well: later calls return the same error instead of running the
    // migrations again.
    static QString failure;
    if (path.isEmpty() && failure.isEmpty()) {
        const QString candidate = dir.filePath(QStringLiteral("plantilla.db"));
        {
            // The inner scope closes the connection before the file is copied, and the checkpoint
            // moves the write-ahead log into the main file. A copy of that one file would
            // otherwise lack whatever was still in the log.
            clsConnAdmin conn(candidate);
            if (migrate(conn, &failure)) {
                conn.execRaw(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            }
        }
        if (failure.isEmpty()) {
            path = candidate;
        }
    }
    *error = failure;
    return path;
}

// One migrated template database on the server, shared by every test process of the run.
QString postgresTemplate(clsConnAdmin &admin, QString *error)
{
    static QString name;
    if (!name.isEmpty()) {
        return name;
    }
    const QString candidate = QStringLiteral("zafiro_tpl_") + migrationsHash();
    // Test processes run side by side: one builds the template while the others wait.
    if (!admin.execRaw(QStringLiteral("SELECT pg_advisory_lock(7263542)"), error)) {
        return {};
    }
    Recordset exists =
        admin.Query(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), {candidate});
    bool ok = exists.ok();
    if (ok && exists.eof()) {
        ok = admin.execRaw(
            QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'").arg(candidate),
            error);
        if (ok) {
            clsConnAdmin conn(withDatabase(serverUri(), candidate));
            ok = conn.execRaw(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext"), error) &&
                 migrate(conn, error);
            // Closed explicitly because PostgreSQL refuses to clone or drop a database that still
            // has sessions.
            conn.cerrar();
            // An existing template is taken as complete, so a half-migrated one has to go;
            // otherwise later runs would clone it.
            if (!ok) {
                admin.execRaw(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(candidate));
            }
        }
    } else if (!ok) {
        *error = exists.errorText();
    }
    admin.execRaw(QStringLiteral("SELECT pg_advisory_unlock(7263542)"));
    // The name is kept only on success, so after a failure the next call tries again, unlike on
    // SQLite.
    if (ok) {
        name = candidate;
    }
    return name;
}
} // namespace

bool BaseDatosPrueba::motorPostgres()
{
    // An unset variable reads as an empty string, so SQLite is the default.
    return qEnvironmentVariable("ZAFIRO_TEST_ENGINE")
               .compare(QStringLiteral("postgresql"), Qt::CaseInsensitive) == 0;
}

int BaseDatosPrueba::comprobarMotor()
{
    if (!motorPostgres()) {
        return 0;
    }
    if (serverUri().isEmpty()) {
        std::fprintf(stderr, "ZAFIRO_TEST_PG is not set: the PostgreSQL run is skipped\n");
        return 77;
    }
    clsConnAdmin probe(serverUri());
    if (!probe.isOpen()) {
        std::fprintf(stderr, "PostgreSQL test server unreachable: %s\n",
                     qPrintable(probe.openError()));
        return 1;
    }
    return 0;
}

BaseDatosPrueba::BaseDatosPrueba(Inicio inicio) : m_postgres(motorPostgres())
{
    if (inicio == Inicio::Vacia) {
        if (!m_postgres) {
            // Only the name is set; no file exists until something opens it.
            m_target = m_dir.filePath(QStringLiteral("Zafiro.db"));
            return;
        }
        clsConnAdmin admin(serverUri());
        m_database = QStringLiteral("zv_%1_%2")
                         .arg(QCoreApplication::applicationPid())
                         .arg(databaseCounter.fetch_add(1));
        if (admin.execRaw(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'")
                              .arg(m_database),
                          &m_error)) {
            m_target = withDatabase(serverUri(), m_database);
        } else {
            // An empty name tells the destructor that there is nothing to drop; m_target stays
            // empty and m_error holds the reason.
            m_database.clear();
        }
        return;
    }
    if (m_postgres) {
        clsConnAdmin admin(serverUri());
        const QString plantilla = postgresTemplate(admin, &m_error);
        if (plantilla.isEmpty()) {
            if (m_error.isEmpty()) {
                m_error = QStringLiteral("no template database");
            }
            return;
        }
        m_database = QStringLiteral("zt_%1_%2")
                         .arg(QCoreApplication::applicationPid())
                         .arg(databaseCounter.fetch_add(1));
        if (admin.execRaw(
                QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(m_database, plantilla),
                &m_error)) {
            m_target = withDatabase(serverUri(), m_database);
        } else {
            m_database.clear();
        }
    } else {
        const QString plantilla = sqliteTemplate(&m_error);
        if (plantilla.isEmpty()) {
            return;
        }
        m_target = m_dir.filePath(QStringLiteral("Zafiro.db"));
        if (!QFile::copy(plantilla, m_target)) {
            m_error = QStringLiteral("could not copy the template database");
        }
    }
}

BaseDatosPrueba::~BaseDatosPrueba()
{
    if (m_postgres && !m_database.isEmpty()) {
        clsConnAdmin admin(serverUri());
        // FORCE ends sessions that a test left open, which would otherwise block the drop. On
        // SQLite the file disappears with m_dir.
        admin.execRaw(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_database));
    }
}

// The connection is returned even if opening or migrating failed, so callers check isOpen(). On a
// database started as Vacia, this call is what runs the migrations.
std::unique_ptr<clsConnAdmin> BaseDatosPrueba::abrirConexion() const
{
    auto conn = std::make_unique<clsConnAdmin>(m_target);
    // A no-op on the cloned database; keeps a test honest if the template ever lags behind.
    SchemaMigrator migrator(*conn);
    if (conn->isOpen() && !migrator.actualizar()) {
        std::fprintf(stderr, "migrations failed: %s\n", qPrintable(migrator.error()));
    }
    return conn;
}
