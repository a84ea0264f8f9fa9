/*
 * Rewrites a statement in one pass from left to right, all of it in the constructor. Each branch
 * takes one token at the current position, appends its output text and moves the index past it, so
 * a placeholder mark inside a quote or comment never reaches the placeholder branches. The names
 * list and the slot list grow together: each "?" written adds one slot holding an index into the
 * names.
 */
#include "SqlStatement.h"

namespace {
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}
} // namespace

SqlStatement::SqlStatement(const QString &sql)
{
    const qsizetype n = sql.size();
    m_sql.reserve(n);
    int anonymous = 0;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // Quoted text or identifier; a doubled quote stays inside.
            qsizetype j = i + 1;
            while (j < n) {
                if (sql.at(j) == c) {
                    if (j + 1 < n && sql.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // With no closing quote j ends at n; mid() stops at the end of the text and the loop
            // finishes.
            m_sql += sql.mid(i, j - i + 1);
            i = j + 1;
        } else if (c == QLatin1Char('[')) {
            const qsizetype j = sql.indexOf(QLatin1Char(']'), i + 1);
            if (j < 0) {
                m_sql += sql.mid(i);
                break;
            }
            m_sql += QLatin1Char('"') + sql.mid(i + 1, j - i - 1).toLower() + QLatin1Char('"');
            i = j + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            qsizetype j = sql.indexOf(QLatin1Char('\n'), i);
            if (j < 0) {
                j = n;
            }
            m_sql += sql.mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            qsizetype j = sql.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            m_sql += sql.mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char(':') && i + 1 < n && sql.at(i + 1) == QLatin1Char(':')) {
            // Both colons are taken at once; otherwise the second one in "x::text" would start a
            // parameter named text.
            m_sql += QStringLiteral("::");
            i += 2;
        } else if (c == QLatin1Char('?')) {
            // The number keeps each "?" a separate parameter, and no written name can equal "?0",
            // since names hold only letters, digits and underscores.
            m_names << QStringLiteral("?%1").arg(anonymous++);
            m_slots << int(m_names.size()) - 1;
            m_sql += QLatin1Char('?');
            ++i;
        } else if ((c == QLatin1Char('@') || c == QLatin1Char(':')) && i + 1 < n &&
                   (sql.at(i + 1).isLetter() || sql.at(i + 1) == QLatin1Char('_')) &&
                   (i == 0 || !isNameChar(sql.at(i - 1)))) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(sql.at(j))) {
                ++j;
            }
            // Names ignore case: "a = @x AND b = ? AND c = :X" gives the names x, ?0 and the slots
            // 0, 1, 0.
            const QString name = sql.mid(i + 1, j - i - 1).toLower();
            int index = int(m_names.indexOf(name));
            if (index < 0) {
                m_names << name;
                index = int(m_names.size()) - 1;
            }
            m_slots << index;
            m_sql += QLatin1Char('?');
            i = j;
        } else if (c == QLatin1Char('@') && (i + 1 == n || !isNameChar(sql.at(i + 1))) &&
                   (i == 0 || !isNameChar(sql.at(i - 1)))) {
            // The bare "@" of the old search statements: one unnamed value, the same at every
            // occurrence.
            const QString name = QStringLiteral("@");
            int index = int(m_names.indexOf(name));
            if (index < 0) {
                m_names << name;
                index = int(m_names.size()) - 1;
            }
            m_slots << index;
            m_sql += QLatin1Char('?');
            ++i;
        } else {
            m_sql += c;
            ++i;
        }
    }
}
