#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A statement as written by a caller, turned into what both engines accept: every placeholder
// ("?", "@name", ":name", a bare "@") becomes "?", a name used several times stays one
// parameter, and an old-style bracketed name ([Acceso-Funcion]) becomes its quoted lower-case
// form. Text inside quotes and comments is never touched, and a PostgreSQL cast ("::") is no
// placeholder.
class SqlStatement {
public:
    explicit SqlStatement(const QString &sql);

    [[nodiscard]] const QString &sql() const { return m_sql; }
    // Number of distinct parameters the caller must give, in order of first appearance.
    [[nodiscard]] int parameterCount() const { return int(m_names.size()); }
    // For every "?" of sql(), in order: the index of the parameter bound there.
    [[nodiscard]] const QList<int> &bindOrder() const { return m_slots; }

private:
    QString m_sql;
    QStringList m_names;
    QList<int> m_slots;
};
