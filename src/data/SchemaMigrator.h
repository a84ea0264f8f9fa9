#pragma once

#include <QString>
#include <QStringList>

class clsConnAdmin;

// Brings a database up to the program's schema: the numbered migrations compiled into the
// program (schema/NNN_name.sql, written once in a neutral form) that the database has not
// applied yet, each in its own transaction, recorded in zafiro_schema. Two stations starting
// together apply each migration once.
class SchemaMigrator {
public:
    explicit SchemaMigrator(clsConnAdmin &conn);

    // False with error() set when a migration failed; the database keeps the migrations that
    // completed before it. A database whose schema is newer than the program's is refused before
    // anything is written to it.
    bool actualizar();
    [[nodiscard]] QString error() const { return m_error; }
    // The migrations compiled into the program, in order ("001_base", …).
    static QStringList disponibles();
    // The highest schema version this program knows (that of its last migration).
    [[nodiscard]] static int versionPrograma();
    // The fault of a database whose schema has reached versionBase, or empty when the program
    // knows that version; target names the database as `acceso` does.
    [[nodiscard]] static QString versionMasNueva(const QString &target, int versionBase);
    // The text that refuses a list of migration names where two share a version number; empty
    // when every number is its own.
    static QString numeroRepetido(const QStringList &nombres);
    // Splits a script into statements at the semicolons outside quotes and comments.
    static QStringList sentencias(const QString &script);

private:
    bool crearTablaDeVersiones();
    bool aplicar(int version, const QString &nombre, const QString &script);
    // Inside a migration's transaction: no limit on how long its statements run.
    bool sinLimiteDeTiempo(QString *error);

    clsConnAdmin &m_conn;
    QString m_error;
};
