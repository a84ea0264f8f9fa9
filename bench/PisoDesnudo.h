#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <benchmark/benchmark.h>

#include <cstdio>

// The floor of a benchmark: statements run through a bare Qt Sql connection to the same
// database, reading every row and doing nothing else, so a measure of the program can be read
// beside what the driver alone costs.
namespace piso {

// The database as `acceso` names it (a SQLite file or a postgresql:// URI); set it before the
// first statement.
inline QString &destino()
{
    static QString d;
    return d;
}

inline QSqlDatabase conexion()
{
    const QString nombre = QStringLiteral("piso");
    if (QSqlDatabase::contains(nombre)) {
        return QSqlDatabase::database(nombre);
    }
    QSqlDatabase db;
    if (destino().startsWith(QStringLiteral("postgresql://"))) {
        const QUrl url(destino());
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nombre);
        db.setHostName(url.host());
        db.setPort(url.port(5432));
        db.setUserName(url.userName());
        db.setPassword(url.password());
        db.setDatabaseName(url.path().mid(1));
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
        db.setDatabaseName(destino());
    }
    if (!db.open()) {
        std::fprintf(stderr, "floor connection: %s\n", qPrintable(db.lastError().text()));
    }
    return db;
}

// Runs a statement with its values and reads every row; the number of rows read.
inline int leerTodo(const QString &sql, const QVariantList &valores)
{
    QSqlQuery q(conexion());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant &v : valores) {
        q.addBindValue(v);
    }
    if (!q.exec()) {
        std::fprintf(stderr, "floor statement: %s\n", qPrintable(q.lastError().text()));
        return -1;
    }
    int filas = 0;
    const int columnas = q.record().count();
    while (q.next()) {
        for (int c = 0; c < columnas; ++c) {
            benchmark::DoNotOptimize(q.value(c));
        }
        ++filas;
    }
    return filas;
}

// One statement prepared on the program's own connection (so with its session settings) through
// the bare driver, its values bound, as the data layer sends it (a statement without values is
// run directly); the query, to read from. A failure is written to the standard error.
inline QSqlQuery enElPrograma(const QString &sql, const QVariantList &valores)
{
    QSqlQuery q(QSqlDatabase::database(QSqlDatabase::connectionNames().first(), false));
    q.setForwardOnly(true);
    bool hecho = false;
    if (valores.isEmpty()) {
        hecho = q.exec(sql);
    } else {
        q.prepare(sql);
        for (const QVariant &v : valores) {
            q.addBindValue(v);
        }
        hecho = q.exec();
    }
    if (!hecho) {
        std::fprintf(stderr, "floor: %s: %s\n", qPrintable(q.lastError().text()), qPrintable(sql));
    }
    return q;
}

// Closes the floor's connection (before the database goes).
inline void cerrar()
{
    QSqlDatabase::removeDatabase(QStringLiteral("piso"));
}

} // namespace piso
