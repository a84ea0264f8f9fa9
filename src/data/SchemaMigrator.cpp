#include "SchemaMigrator.h"

#include "ClaveCifrada.h"
#include "DatabaseEngine.h"
#include "PostgresUri.h"
#include "clsConnAdmin.h"

#include "platform/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {
const QString kCarpeta = QStringLiteral(":/schema");

// The migrations whose work SQL cannot do alone: the program's code runs right after their
// statements, inside their transaction, and the migration is recorded only when both succeed.
bool pasoEnCodigo(int version, clsConnAdmin &conn, QString *error)
{
    switch (version) {
    case 93:
        return ClaveCifrada::cifrarExistentes(conn, error);
    case 102:
        return ClaveCifrada::cifrarBandeja(conn, error);
    default:
        return true;
    }
}

// The database as the messages name it: the file's full path, or the database and its server
// (never the user or the password).
QString nombreDeLaBase(const QString &target)
{
    if (!DatabaseEngine::isServerUri(target)) {
        return QFileInfo(target).absoluteFilePath();
    }
    const auto uri = PostgresUri::leer(target, nullptr);
    if (!uri) {
        return QStringLiteral("(dirección no válida)");
    }
    return QStringLiteral("%1 del servidor %2:%3").arg(uri->database, uri->host).arg(uri->port);
}
} // namespace

SchemaMigrator::SchemaMigrator(clsConnAdmin &conn) : m_conn(conn) {}

QStringList SchemaMigrator::disponibles()
{
    QStringList names =
        QDir(kCarpeta).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (QString &n : names) {
        n.chop(4);
    }
    return names;
}

int SchemaMigrator::versionPrograma()
{
    const QStringList migraciones = disponibles();
    return migraciones.isEmpty() ? 0 : migraciones.last().section(QLatin1Char('_'), 0, 0).toInt();
}

QString SchemaMigrator::versionMasNueva(const QString &target, int versionBase)
{
    const int programa = versionPrograma();
    if (versionBase <= programa) {
        return {};
    }
    return QStringLiteral("La base de datos %1 es de una versión más nueva del programa (su "
                          "esquema llega a la versión %2 y este programa solo a la %3): el "
                          "programa no la usa. Instale la versión del programa que la creó.")
        .arg(nombreDeLaBase(target))
        .arg(versionBase)
        .arg(programa);
}

QStringList SchemaMigrator::sentencias(const QString &script)
{
    QStringList out;
    QString current;
    const qsizetype n = script.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = script.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            while (j < n && script.at(j) != c) {
                ++j;
            }
            current += script.mid(i, j - i + 1);
            i = j;
        } else if (c == QLatin1Char('-') && i + 1 < n && script.at(i + 1) == QLatin1Char('-')) {
            qsizetype j = script.indexOf(QLatin1Char('\n'), i);
            if (j < 0) {
                j = n;
            }
            i = j;
            current += QLatin1Char('\n');
        } else if (c == QLatin1Char(';')) {
            if (!current.trimmed().isEmpty()) {
                out << current.trimmed();
            }
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.trimmed().isEmpty()) {
        out << current.trimmed();
    }
    return out;
}

bool SchemaMigrator::actualizar()
{
    m_error.clear();
    if (!m_conn.isOpen()) {
        m_error = m_conn.openError();
        return false;
    }
    // A database that a newer program has brought further is not touched: this program would
    // run on tables it does not know, and could undo nothing of what it wrote.
    if (m_conn.TableExists(QStringLiteral("zafiro_schema"))) {
        Recordset rs = m_conn.Query(
            QStringLiteral("SELECT COALESCE(MAX(version), 0) AS ultima FROM zafiro_schema"));
        if (!rs.ok()) {
            m_error = rs.errorText();
            return false;
        }
        m_error = versionMasNueva(m_conn.target(), int(rs.entero(QStringLiteral("ultima"))));
        if (!m_error.isEmpty()) {
            return false;
        }
    }
    // Versions are recorded by number: of two files with one number only the first would ever
    // run, on every database, and which one depends on the database. A program built so starts
    // nowhere.
    const QString repetida = numeroRepetido(disponibles());
    if (!repetida.isEmpty()) {
        m_error = repetida;
        return false;
    }
    if (!crearTablaDeVersiones()) {
        return false;
    }
    for (const QString &name : disponibles()) {
        const int version = name.section(QLatin1Char('_'), 0, 0).toInt();
        QFile f(kCarpeta + QLatin1Char('/') + name + QStringLiteral(".sql"));
        if (!f.open(QIODevice::ReadOnly)) {
            m_error = QStringLiteral("No se pudo leer la migración %1").arg(name);
            return false;
        }
        if (!aplicar(version, name, QString::fromUtf8(f.readAll()))) {
            return false;
        }
    }
    return true;
}

QString SchemaMigrator::numeroRepetido(const QStringList &nombres)
{
    QHash<int, QString> vistos;
    for (const QString &nombre : nombres) {
        const int version = nombre.section(QLatin1Char('_'), 0, 0).toInt();
        const auto previo = vistos.constFind(version);
        if (previo != vistos.constEnd()) {
            return QStringLiteral("Las migraciones %1 y %2 llevan el mismo número %3: este "
                                  "programa está mal construido y no abre ninguna base.")
                .arg(*previo, nombre)
                .arg(version);
        }
        vistos.insert(version, nombre);
    }
    return QString();
}

bool SchemaMigrator::crearTablaDeVersiones()
{
    // Under the schema lock: PostgreSQL's IF NOT EXISTS is no guard between two sessions that
    // create the table at the same moment (one of them fails on the catalogue's unique index).
    QString err;
    const QString lock = m_conn.engine().schemaLockSql();
    const bool ok =
        m_conn.execRaw(m_conn.engine().beginTransactionSql(), &err) && sinLimiteDeTiempo(&err) &&
        (lock.isEmpty() || m_conn.execRaw(lock, &err)) &&
        m_conn.execRaw(QStringLiteral("CREATE TABLE IF NOT EXISTS zafiro_schema ("
                                      "version INTEGER PRIMARY KEY, nombre TEXT, aplicada TEXT)"),
                       &err) &&
        m_conn.execRaw(QStringLiteral("COMMIT"), &err);
    if (!ok) {
        m_conn.execRaw(QStringLiteral("ROLLBACK"));
        m_error = QStringLiteral("No se pudo crear la tabla de versiones: %1").arg(err);
    }
    return ok;
}

bool SchemaMigrator::sinLimiteDeTiempo(QString *error)
{
    // The station's limit on a statement's run is for the operator's actions: bringing a year of
    // data to a new schema may take longer, and a start-up that gives up halfway helps no one.
    // Another station's migration is still waited for no longer than any lock.
    return !m_conn.isPostgres() ||
           m_conn.execRaw(QStringLiteral("SET LOCAL statement_timeout TO 0"), error);
}

bool SchemaMigrator::aplicar(int version, const QString &nombre, const QString &script)
{
    QString err;
    if (!m_conn.execRaw(m_conn.engine().beginTransactionSql(), &err)) {
        m_error = err;
        return false;
    }
    auto fail = [&](const QString &why) {
        m_conn.execRaw(QStringLiteral("ROLLBACK"));
        m_error = QStringLiteral("La migración %1 falló: %2").arg(nombre, why);
        return false;
    };
    if (!sinLimiteDeTiempo(&err)) {
        return fail(err);
    }
    const QString lock = m_conn.engine().schemaLockSql();
    if (!lock.isEmpty() && !m_conn.execRaw(lock, &err)) {
        return fail(err);
    }
    // Another station may have applied it while this one waited for the lock.
    Recordset done = m_conn.Query(
        QStringLiteral("SELECT version FROM zafiro_schema WHERE version = ?"), {version});
    if (!done.ok()) {
        return fail(done.errorText());
    }
    if (!done.eof()) {
        m_conn.execRaw(QStringLiteral("ROLLBACK"));
        return true;
    }
    const QString ddl = m_conn.engine().translateDdl(script);
    for (const QString &statement : sentencias(ddl)) {
        if (!m_conn.execRaw(statement, &err)) {
            return fail(err + QStringLiteral(" | ") + statement.left(200));
        }
    }
    if (!pasoEnCodigo(version, m_conn, &err)) {
        return fail(err);
    }
    const QString when = platform::Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!m_conn
             .Query(QStringLiteral("INSERT INTO zafiro_schema (version, nombre, aplicada) "
                                   "VALUES (?, ?, ?) RETURNING version"),
                    {version, nombre, when})
             .ok()) {
        return fail(m_conn.lastError());
    }
    if (!m_conn.execRaw(QStringLiteral("COMMIT"), &err)) {
        return fail(err);
    }
    return true;
}
