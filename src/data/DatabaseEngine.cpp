#include "DatabaseEngine.h"

#include "PostgresEngine.h"
#include "SqliteEngine.h"

bool DatabaseEngine::isServerUri(const QString &target)
{
    return target.trimmed().startsWith(QStringLiteral("postgresql://"), Qt::CaseInsensitive)
           || target.trimmed().startsWith(QStringLiteral("postgres://"), Qt::CaseInsensitive);
}

std::unique_ptr<DatabaseEngine> DatabaseEngine::forTarget(const QString &target)
{
    if (isServerUri(target))
        return std::make_unique<PostgresEngine>();
    return std::make_unique<SqliteEngine>();
}
