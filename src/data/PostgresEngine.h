#pragma once

#include "DatabaseEngine.h"

// Several stations sharing one server. Text columns are citext, so comparisons ignore case as the
// stored data expects; the database must be UTF-8 for accented capitals to fold.
class PostgresEngine final : public DatabaseEngine {
public:
    [[nodiscard]] Kind kind() const override { return Kind::Postgres; }
    [[nodiscard]] QString name() const override { return QStringLiteral("PostgreSQL"); }
    [[nodiscard]] QString driver() const override { return QStringLiteral("QPSQL"); }
    [[nodiscard]] QString describe(const QString &target) const override;
    bool configure(QSqlDatabase &db, const QString &target, QString *error) const override;
    bool prepareSession(QSqlDatabase &db, QString *error) const override;
    [[nodiscard]] QString beginTransactionSql() const override { return QStringLiteral("BEGIN"); }
    // One writer at a time per database, held until the transaction ends.
    [[nodiscard]] QString writeLockSql() const override
    {
        return QStringLiteral("SELECT pg_advisory_xact_lock(7263542)");
    }
    [[nodiscard]] QString translateDdl(const QString &neutral) const override;
    [[nodiscard]] std::optional<QString> autonumberColumn(QSqlDatabase &db,
                                                          const QString &table) const override;
    [[nodiscard]] QStringList primaryKey(QSqlDatabase &db, const QString &table) const override;
    [[nodiscard]] bool tableExists(QSqlDatabase &db, const QString &table) const override;
    [[nodiscard]] QString numeroDeTexto(const QString &expresion) const override;
    [[nodiscard]] QString schemaLockSql() const override
    {
        return QStringLiteral("SELECT pg_advisory_xact_lock(7263541)");
    }
};
