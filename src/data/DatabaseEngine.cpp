#include "DatabaseEngine.h"

#include "PostgresEngine.h"
#include "PostgresUri.h"
#include "SqliteEngine.h"

bool DatabaseEngine::isServerUri(const QString &target)
{
    return PostgresUri::esDireccion(target);
}

std::unique_ptr<DatabaseEngine> DatabaseEngine::forTarget(const QString &target)
{
    if (isServerUri(target)) {
        return std::make_unique<PostgresEngine>();
    }
    return std::make_unique<SqliteEngine>();
}
