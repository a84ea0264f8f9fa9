#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// A server database named as `postgresql://user:password@host:port/database?name=value`, read
// strictly as a URL: user, password, database and parameter values percent-encoded ("#" as %23,
// "/" as %2F, "@" as %40, "%" as %25, ":" in the user as %3A), the password also accepted as the
// parameter "password". The password is a secret: nothing this class writes for people (a
// description, a fault) ever holds it, nor any part of a text that could not be read, where a
// secret may sit in an unexpected place.
class PostgresUri {
public:
    // The address read from text, or nothing with the fault in words that hold no part of it.
    static std::optional<PostgresUri> leer(const QString &text, QString *fault);
    // Whether text begins as a server address ("postgresql://" or "postgres://").
    static bool esDireccion(const QString &text);
    // For messages and logs: engine, server, port, database and user, never the password; a text
    // that cannot be read is described without any of its parts.
    static QString describir(const QString &text);

    QString user;
    QString password;
    QString host;
    int port = 5432;
    QString database;
    // The other parameters, decoded, in the order written (sslmode, connect_timeout…).
    QList<QPair<QString, QString>> options;
};
