/*
 * Picks PostgresEngine for a server address and SqliteEngine for every other target, and builds
 * the plain query of a column's numbers that an engine may override.
 */
#include "DatabaseEngine.h"

#include "PostgresEngine.h"
#include "PostgresUri.h"
#include "SqliteEngine.h"

QString DatabaseEngine::numerosDeColumna(const QString &columna, const QString &tabla,
                                         const QString &donde) const
{
    QString sql = QStringLiteral("SELECT %1 AS n FROM %2").arg(numeroDeTexto(columna), tabla);
    if (!donde.isEmpty()) {
        // donde is pasted in as SQL text, without its own WHERE.
        sql += QStringLiteral(" WHERE ") + donde;
    }
    return sql;
}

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
