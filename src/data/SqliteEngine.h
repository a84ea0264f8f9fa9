#pragma once

#include "DatabaseEngine.h"

// The embedded engine of a single station: one file, WAL so that a second process on the same
// machine can share it, a busy timeout so writers queue, and text that compares without regard to
// case for every letter (SQLite's own NOCASE only folds ASCII).
class SqliteEngine final : public DatabaseEngine {
public:
    [[nodiscard]] Kind kind() const override { return Kind::Sqlite; }
    [[nodiscard]] QString name() const override { return QStringLiteral("SQLite"); }
    [[nodiscard]] QString driver() const override { return QStringLiteral("QSQLITE"); }
    [[nodiscard]] QString describe(const QString &target) const override;
    bool configure(QSqlDatabase &db, const QString &target, QString *error) const override;
    bool prepareSession(QSqlDatabase &db, QString *error) const override;
    [[nodiscard]] QString beginTransactionSql() const override
    {
        return QStringLiteral("BEGIN IMMEDIATE");
    }
    [[nodiscard]] QString writeLockSql() const override { return {}; }
    [[nodiscard]] QString translateDdl(const QString &neutral) const override;
    [[nodiscard]] std::optional<QString> autonumberColumn(QSqlDatabase &db,
                                                          const QString &table) const override;
    [[nodiscard]] QStringList primaryKey(QSqlDatabase &db, const QString &table) const override;
    [[nodiscard]] bool tableExists(QSqlDatabase &db, const QString &table) const override;
    [[nodiscard]] QString schemaLockSql() const override { return {}; }
    [[nodiscard]] QString numeroDeTexto(const QString &expresion) const override
    {
        return QStringLiteral("zafiro_numero(%1)").arg(expresion);
    }
    // Each distinct text once, read from the column's index where it has one: a table of some
    // thousand rows holds a few hundred texts, and a row read whole and a number read from
    // each cost more than the look-up it serves.
    [[nodiscard]] QString numerosDeColumna(const QString &columna, const QString &tabla,
                                           const QString &donde) const override;

    // The statements of the compaction of a database file (a server maintains itself).
    // Writes a compacted copy of the open database to the file at copyPath.
    [[nodiscard]] static QString compactIntoSql(const QString &copyPath);
    // One row holding "ok" when the database file is sound.
    [[nodiscard]] static QString quickCheckSql() { return QStringLiteral("PRAGMA quick_check"); }
    // Moves the write-ahead log into the database file and empties it.
    [[nodiscard]] static QString checkpointSql()
    {
        return QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    // Reads the schema: fails on a file that is no database.
    [[nodiscard]] static QString schemaProbeSql()
    {
        return QStringLiteral("SELECT COUNT(*) FROM sqlite_master");
    }
    // The files SQLite keeps beside an open database (log, shared memory, journal).
    [[nodiscard]] static QStringList companionFiles(const QString &databasePath);
};
