#pragma once

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <list>
#include <optional>
#include <utility>

struct sqlite3;

// The statements a SQLite connection keeps prepared, by their text: parsing a statement costs
// SQLite more than running the small ones a sale sends, and a sale sends the same few dozen
// again and again. The last kCapacidad used are kept; the oldest goes first.
//
// A kept statement is reset after each use, so that none holds a read open between two uses
// (on a WAL file an open read would pin the connection to an old snapshot, inside or outside a
// transaction). The connection forgets them all when it closes, when it changes the schema itself
// and when a statement cannot be prepared, and forgets one that failed to run.
//
// Another connection (another station, a migration) may change the schema under a kept
// statement. SQLite would then prepare it again inside its first step, and `SELECT *` comes back
// with the columns the table has now; but Qt's driver sizes the row of a run on the columns the
// statement had before that step, and writes the extra ones past its end. So a run never lets
// SQLite prepare it again: it is refused before it reads or writes anything, and the connection
// prepares the text anew and runs it again (ejecutar).
class SentenciasPreparadas {
public:
    static constexpr qsizetype kCapacidad = 48;
    // How often a statement is prepared anew and run again while the schema keeps changing
    // under it; past that the run fails. Each new try follows a real change of the schema, so the
    // tries end; a station that starts while another migrates a new database sees one change per
    // migration it commits, and three tries left it refused ("not authorized") at its start. This
    // is the limit SQLite keeps when it prepares a statement again itself.
    static constexpr int kIntentos = 50;

    enum class Corrida {
        Hecha,
        Fallida,
        // The schema changed since it was prepared: nothing ran; prepare it anew and run again.
        Preparar,
    };
    // Makes the statements of this SQLite connection refuse to be prepared again while they run.
    static void vigilar(sqlite3 *conexion);
    // Runs a statement already prepared with its values bound, on the columns it was prepared
    // with.
    [[nodiscard]] static Corrida ejecutar(QSqlQuery &consulta);

    // A run of ejecutarDirecta: the rows it changed, whether the statement has columns (a read,
    // or RETURNING: its changes are not counted, as Qt's driver does not count them), and the
    // number and text of its failure as Qt's driver gives them.
    struct Directa {
        Corrida corrida = Corrida::Fallida;
        int afectadas = 0;
        bool conFilas = false;
        QString numero;
        QString texto;
    };
    // Runs a statement prepared by Qt's driver with valores bound on SQLite's own statement under
    // it, the i-th value at the i-th placeholder, its rows (if any) left unread. Qt's driver files
    // each value under a name it makes for its placeholder before it binds it, and on an outbox
    // row of some 65 values that filing cost more than SQLite spends writing the row. A value is
    // bound as Qt's driver binds it (Null, whole number, double, text, bytes; any other type as
    // its text), so a row reads back the same by either road. Nothing when the statement is not
    // SQLite's or has another number of placeholders: Qt's driver must run it.
    [[nodiscard]] static std::optional<Directa> ejecutarDirecta(QSqlQuery &consulta,
                                                                const QVariantList &valores);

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
