#pragma once

#include <QHash>
#include <QSqlQuery>
#include <QString>

#include <list>
#include <utility>

// The statements a SQLite connection keeps prepared, by their text: parsing a statement costs
// SQLite more than running the small ones a sale sends, and a sale sends the same few dozen
// again and again. The last kCapacidad used are kept; the oldest goes first.
//
// A kept statement is reset after each use, so that none holds a read open between two uses
// (on a WAL file an open read would pin the connection to an old snapshot, inside or outside a
// transaction). SQLite prepares a kept statement again by itself when the schema it was prepared
// against changed; the connection still forgets them all when it closes, when it changes the
// schema itself and when a statement cannot be prepared, and forgets one that failed to run.
class SentenciasPreparadas {
public:
    static constexpr qsizetype kCapacidad = 48;

    // Whether a statement of this text is worth keeping: one that reads or writes rows. The
    // ones that begin or end a transaction, change the schema or set the session run once.
    [[nodiscard]] static bool guardable(const QString &sql);
    // Whether running this statement may leave the kept ones prepared against another schema
    // or another session: all of them are forgotten after it.
    [[nodiscard]] static bool cambiaLoPreparado(const QString &sql);

    // The kept statement of this text, now the most recently used; null when none is kept.
    [[nodiscard]] QSqlQuery *tomar(const QString &sql);
    // Keeps a statement just prepared under its text; the oldest goes when there is no room.
    QSqlQuery *guardar(const QString &sql, QSqlQuery consulta);
    // Forgets the statement of this text (it failed: Qt's driver may have dropped it).
    void olvidar(const QString &sql);
    void vaciar();
    [[nodiscard]] qsizetype size() const { return qsizetype(m_orden.size()); }

private:
    using Lista = std::list<std::pair<QString, QSqlQuery>>;
    // The most recently used first.
    Lista m_orden;
    QHash<QString, Lista::iterator> m_porTexto;
};
