#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// What differs between the two engines the program runs on, in one place: how a database is
// named and opened, how a transaction starts, the DDL of the neutral schema types, and how a
// table's key is found. Nothing above data/ knows which engine it talks to.
class DatabaseEngine {
public:
    enum class Kind { Sqlite, Postgres };

    virtual ~DatabaseEngine() = default;

    // A "postgresql://" URI names a server database; anything else is a SQLite file path.
    static std::unique_ptr<DatabaseEngine> forTarget(const QString &target);
    static bool isServerUri(const QString &target);

    [[nodiscard]] virtual Kind kind() const = 0;
    [[nodiscard]] virtual QString name() const = 0;
    // The driver to use and the target without secrets, for messages.
    [[nodiscard]] virtual QString driver() const = 0;
    [[nodiscard]] virtual QString describe(const QString &target) const = 0;
    // Sets the connection parameters of db from target; false with a reason when target is
    // unusable.
    virtual bool configure(QSqlDatabase &db, const QString &target, QString *error) const = 0;
    // Runs once right after the connection opened.
    virtual bool prepareSession(QSqlDatabase &db, QString *error) const = 0;
    [[nodiscard]] virtual QString beginTransactionSql() const = 0;
    // Run right after beginTransactionSql (empty: nothing to run): makes a write transaction wait
    // for another station's, so that a number taken as the highest + 1 inside it cannot be taken
    // twice. SQLite's BEGIN IMMEDIATE already does so.
    [[nodiscard]] virtual QString writeLockSql() const = 0;
    // Turns the neutral schema text ({TEXT}, {AUTONUMBER}, …) into this engine's DDL.
    [[nodiscard]] virtual QString translateDdl(const QString &neutral) const = 0;
    // The column that the database numbers by itself, or empty when it numbers none; nothing
    // when the catalogue could not be read (the answer is then unknown, not "none").
    [[nodiscard]] virtual std::optional<QString> autonumberColumn(QSqlDatabase &db,
                                                                  const QString &table) const = 0;
    [[nodiscard]] virtual QStringList primaryKey(QSqlDatabase &db, const QString &table) const = 0;
    [[nodiscard]] virtual bool tableExists(QSqlDatabase &db, const QString &table) const = 0;
    // Serialises schema upgrades between stations; runs inside the upgrade's transaction.
    [[nodiscard]] virtual QString schemaLockSql() const = 0;
    // An expression giving the number a text expression holds, read as FormatoFijo::leerNumero
    // reads it (a plain decimal, blanks around it, no group separators), or NULL when it holds
    // none: numbers kept as text (account numbers) compared in the database.
    [[nodiscard]] virtual QString numeroDeTexto(const QString &expresion) const = 0;
    // A read of the numbers (column n, as numeroDeTexto reads them) that the texts of a column
    // hold in the rows of a table that donde keeps (empty: every row), for the largest or the
    // smallest of them: an engine may read each distinct text once instead of each row.
    [[nodiscard]] virtual QString numerosDeColumna(const QString &columna, const QString &tabla,
                                                   const QString &donde) const;
};
