#pragma once

#include <QString>
#include <QVariantList>

// The pieces of a SELECT from which a search box builds its word search: the column list, the
// table expression, a condition template in which "?" stands for one search word, and a tail
// (such as " ORDER BY NOMBRE") appended after the conditions. Every piece is kept exactly as set.
class cSqlSentence {
public:
    // The statement of a search, with one bound pattern per "?" of each word's condition.
    struct Busqueda {
        QString sql;
        QVariantList parametros;
    };

    [[nodiscard]] QString mSelect() const { return m_select; }
    void setMSelect(const QString &sSelect) { m_select = sSelect; }
    [[nodiscard]] QString From() const { return m_from; }
    void setFrom(const QString &sFrom) { m_from = sFrom; }
    [[nodiscard]] QString Where() const { return m_where; }
    void setWhere(const QString &sWhere) { m_where = sWhere; }
    [[nodiscard]] QString orderBy() const { return m_orderBy; }
    void setOrderBy(const QString &sorderBy) { m_orderBy = sorderBy; }
    // Kept for callers that set it; never part of a statement.
    [[nodiscard]] QString groupBy() const { return m_groupBy; }
    void setGroupBy(const QString &sgroupBy) { m_groupBy = sgroupBy; }

    // The search for a typed text: "SELECT " mSelect " FROM " From " WHERE ", then for each word
    // of the text split at every single blank " (" condition ") " for the first and
    // " AND (" condition ") " for the rest, then orderBy. A word's condition is Where with each
    // "?" a placeholder bound to "%" + the word without outer blanks + "%", so an apostrophe in a
    // word is just a character, and so are "%" and "_" (escaped as TextoLike does). Empty (no
    // statement) when mSelect is empty: the holder is unused.
    [[nodiscard]] Busqueda SentenciaBusqueda(const QString &texto) const;

private:
    QString m_select;
    QString m_from;
    QString m_where;
    QString m_orderBy;
    QString m_groupBy;
};
