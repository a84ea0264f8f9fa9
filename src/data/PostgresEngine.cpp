#include "PostgresEngine.h"

#include "PostgresUri.h"

#include "platform/Clock.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
QString regclassName(QString table)
{
    // Names created quoted ("acceso-funcion") keep their quotes; the rest fold to lower case.
    if (table.contains(QLatin1Char('-')) || table.contains(QLatin1Char(' '))) {
        return QLatin1Char('"') + table.remove(QLatin1Char('"')).toLower() + QLatin1Char('"');
    }
    return table.remove(QLatin1Char('"'));
}
} // namespace

QString PostgresEngine::numeroDeTexto(const QString &expresion) const
{
    // Only a text the pattern accepts is cast: a cast of any other would fail the statement. The
    // exponent is kept short so that the cast never overflows; a larger one is past any range
    // asked anyway.
    const QString texto = QStringLiteral("CAST(%1 AS TEXT)").arg(expresion);
    return QStringLiteral("CASE WHEN %1 ~ '^[[:space:]]*[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)"
                          "([eE][+-]?[0-9]{1,4})?[[:space:]]*$' THEN CAST(%1 AS NUMERIC) END")
        .arg(texto);
}

QString PostgresEngine::describe(const QString &target) const
{
    return PostgresUri::describir(target);
}

namespace {

// What a station asks of the link unless its address says otherwise: a server that does not
// answer the connection within 5 s is not there; a connection idle for 5 s is probed every 2 s
// and given up after 3 probes unanswered; data the server has not acknowledged for 10 s ends the
// connection. Each is libpq's own parameter, given in the address by its name.
const QList<QPair<QString, QString>> &enlacePorDefecto()
{
    static const QList<QPair<QString, QString>> valores{
        {QStringLiteral("connect_timeout"), QStringLiteral("5")},
        {QStringLiteral("keepalives"), QStringLiteral("1")},
        {QStringLiteral("keepalives_idle"), QStringLiteral("5")},
        {QStringLiteral("keepalives_interval"), QStringLiteral("2")},
        {QStringLiteral("keepalives_count"), QStringLiteral("3")},
        {QStringLiteral("tcp_user_timeout"), QStringLiteral("10000")},
    };
    return valores;
}

// No statement runs longer on the server than this (the address's statement_timeout, as the
// server writes times: 15s, 500ms, 2min; 0 for no limit). As SQLite's wait for a busy file.
const QString kLimiteSentencia = QStringLiteral("15s");

bool esTiempo(const QString &valor)
{
    static const QRegularExpression forma(QStringLiteral("^[0-9]+(ms|s|min|h)?$"));
    return forma.match(valor).hasMatch();
}

QString citado(QString v)
{
    // Quoted for the connection string the driver builds, so a blank or a quote stays in its
    // value.
    v.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    v.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

} // namespace

bool PostgresEngine::configure(QSqlDatabase &db, const QString &target, QString *error) const
{
    const auto uri = PostgresUri::leer(target, error);
    if (!uri) {
        return false;
    }
    db.setHostName(uri->host);
    db.setPort(uri->port);
    db.setDatabaseName(uri->database);
    db.setUserName(uri->user);
    db.setPassword(uri->password);
    QStringList options;
    QStringList dados;
    QString opcionesServidor;
    QString limite = kLimiteSentencia;
    for (const auto &[nombre, valor] : uri->options) {
        const QString clave = nombre.toLower();
        if (clave == u"statement_timeout") {
            if (!esTiempo(valor)) {
                *error = QStringLiteral("el parámetro statement_timeout no es un tiempo: "
                                        "escríbalo como 15s, 500ms o 2min (0 quita el límite)");
                return false;
            }
            limite = valor;
        } else if (clave == u"options") {
            opcionesServidor = valor;
        } else {
            options << nombre + QLatin1Char('=') + citado(valor);
            dados << clave;
        }
    }
    for (const auto &[nombre, valor] : enlacePorDefecto()) {
        if (!dados.contains(nombre)) {
            options << nombre + QLatin1Char('=') + citado(valor);
        }
    }
    // The limit travels with the server's own options, set before the first statement; a limit
    // written there by hand is left as it is.
    if (!opcionesServidor.contains(QStringLiteral("statement_timeout"))) {
        opcionesServidor = (opcionesServidor.isEmpty() ? QString() : opcionesServidor + u' ') +
                           QStringLiteral("-c statement_timeout=") + limite;
    }
    options << QStringLiteral("options=") + citado(opcionesServidor);
    db.setConnectOptions(options.join(QLatin1Char(';')));
    return true;
}

bool PostgresEngine::prepareSession(QSqlDatabase &db, QString *error) const
{
    QSqlQuery q(db);
    // Writers queue one at a time; a station that waits longer than SQLite's busy timeout gives
    // up with a message instead of freezing behind a transaction that does not end.
    if (!q.exec(QStringLiteral("SET client_encoding TO 'UTF8'")) ||
        !q.exec(QStringLiteral("SET lock_timeout TO '15s'"))) {
        *error = q.lastError().text();
        return false;
    }
    if (!q.exec(QStringLiteral("SHOW server_encoding")) || !q.next() ||
        q.value(0).toString().compare(QStringLiteral("UTF8"), Qt::CaseInsensitive) != 0) {
        *error = QStringLiteral("La base de datos debe estar en UTF8 para comparar textos sin "
                                "distinguir mayúsculas");
        return false;
    }
    return true;
}

QString PostgresEngine::translateDdl(const QString &neutral) const
{
    QString s = neutral;
    s.replace(QStringLiteral("{AUTONUMBER}"),
              QStringLiteral("integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"));
    s.replace(QStringLiteral("{TEXT}"), QStringLiteral("citext"));
    s.replace(QStringLiteral("{INTEGER}"), QStringLiteral("integer"));
    s.replace(QStringLiteral("{REAL}"), QStringLiteral("double precision"));
    s.replace(QStringLiteral("{DATE}"), QStringLiteral("text"));
    s.replace(QStringLiteral("{TIME}"), QStringLiteral("text"));
    s.replace(QStringLiteral("{BOOLEAN}"), QStringLiteral("boolean"));
    s.replace(QStringLiteral("{BLOB}"), QStringLiteral("bytea"));
    s.replace(QStringLiteral("{WD_MINUS_1}"),
              QStringLiteral("to_char(wd.f::date - 1, 'YYYY-MM-DD')"));
    // The installation day as the program's clock tells it (the station's own day, fixed in tests).
    s.replace(QStringLiteral("{HOY}"), QLatin1Char('\'') +
                                           platform::Clock::now().date().toString(Qt::ISODate) +
                                           QLatin1Char('\''));
    // A text compared letter for letter, where every other comparison is case-blind.
    s.replace(QStringLiteral("{EXACTO}"), QStringLiteral("::text"));
    s.replace(QStringLiteral("{PG_ONLY}"), QString());
    return s;
}

std::optional<QString> PostgresEngine::autonumberColumn(QSqlDatabase &db,
                                                        const QString &table) const
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT a.attname FROM pg_attribute a "
                             "WHERE a.attrelid = to_regclass(?) AND a.attidentity IN ('a', 'd')"));
    q.addBindValue(regclassName(table));
    if (!q.exec()) {
        return std::nullopt;
    }
    return q.next() ? q.value(0).toString() : QString();
}

QStringList PostgresEngine::primaryKey(QSqlDatabase &db, const QString &table) const
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT a.attname FROM pg_index i JOIN pg_attribute a "
                             "ON a.attrelid = i.indrelid AND a.attnum = ANY(i.indkey) "
                             "WHERE i.indrelid = to_regclass(?) AND i.indisprimary "
                             "ORDER BY a.attnum"));
    q.addBindValue(regclassName(table));
    QStringList keys;
    if (q.exec()) {
        while (q.next()) {
            keys << q.value(0).toString();
        }
    }
    return keys;
}

bool PostgresEngine::tableExists(QSqlDatabase &db, const QString &table) const
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT to_regclass(?) IS NOT NULL"));
    q.addBindValue(regclassName(table));
    return q.exec() && q.next() && q.value(0).toBool();
}
