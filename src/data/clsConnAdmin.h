#pragma once

#include "Recordset.h"
#include "SentenciasPreparadas.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class DatabaseEngine;
class SqlStatement;
class VigiaConexion;
struct pg_conn;
struct pg_result;

// Parameters of a statement, one element per placeholder in order of first appearance. An element
// is a typed value: text, whole number, double, boolean, date (QDate, QTime, QDateTime: bound in
// the stored ISO form), bytes, a named text made by Nombrado(), or an empty QVariant for Null (a
// null QString is the empty text, as everywhere else in the code).
using Parametros = QVariantList;

// A text parameter that carries the name of its placeholder, for statements written with named
// placeholders. The name documents the call; binding is by position. A plain text is always bound
// whole, so operator text that happens to hold "::" is never split.
struct ParametroNombrado {
    QString nombre;
    QString valor;
};
Q_DECLARE_METATYPE(ParametroNombrado)

inline QVariant Nombrado(const QString &nombre, const QString &valor)
{
    return QVariant::fromValue(ParametroNombrado{nombre, valor});
}

// The answer of a statement sent with clsConnAdmin::enCola, filled once it went out. Asking for
// it before sends the queue at once (one round trip); a statement the transaction dropped before
// it went out (rolled back, or failed earlier) reads as failed.
class RespuestaEnCola {
public:
    // Whether the statement ran.
    [[nodiscard]] bool ok();
    // The rows it handed back (a read, or RETURNING); a failed recordset when it did not run.
    [[nodiscard]] const Recordset &filas();
    // The rows it changed; -1 when it did not run.
    [[nodiscard]] int afectadas();
    // Known to have failed without asking (refused at once, or answered so): nothing is sent.
    [[nodiscard]] bool fallida() const { return !m_conn && !m_ok; }

private:
    friend class clsConnAdmin;
    void esperar();

    // The connection whose queue holds it; null once answered or dropped.
    clsConnAdmin *m_conn = nullptr;
    bool m_ok = false;
    int m_afectadas = -1;
    Recordset m_filas;
};
using EnCola = std::shared_ptr<RespuestaEnCola>;

// The one connection of the process to its database, a SQLite file or a PostgreSQL server, and
// every statement of the system runs through it.
//
// Failures are values: Query gives a recordset whose ok() is false, comando and Insert give -1
// after telling the operator. Inside a transaction the first failure dooms it: later statements do
// nothing and fail, and CommitTrans rolls everything back and reports the failure once.
//
// A server connection that is lost (the server restarted, the link went down or froze) is noticed
// before the next statement goes out, or by the statement that meets it: that statement fails
// with the fault in Spanish, and the next one outside a transaction opens the connection again.
// A transaction that the loss cut is over: its statements fail until it ends, it commits nothing,
// it is told once, and nothing of it is ever sent again by itself.
class clsConnAdmin {
public:
    // Opens the database named by target (a file path or a postgresql:// URI) at once.
    explicit clsConnAdmin(const QString &target);
    ~clsConnAdmin();
    clsConnAdmin(const clsConnAdmin &) = delete;
    clsConnAdmin &operator=(const clsConnAdmin &) = delete;

    // After the connection to the server was lost in the middle of a statement, or an attempt to
    // open it again failed, no new attempt is made for this long (ms): the rest of the action in
    // progress fails at once, and the operator's next action tries again.
    static constexpr int kPausaReconexion = 2000;

    [[nodiscard]] bool isOpen() const;
    // Why the database could not be opened: the engine, the file or server, and the reason.
    [[nodiscard]] QString openError() const { return m_openError; }
    [[nodiscard]] const DatabaseEngine &engine() const { return *m_engine; }
    [[nodiscard]] bool isPostgres() const;
    [[nodiscard]] QString target() const { return m_target; }

    // Kept for callers of the old interface; there is no lock limit to set on these engines.
    void setMaxlocksperfile(int) {}

    Recordset Query(const QString &sSql, const Parametros &parametros = {});
    // A writable recordset over a SELECT statement or a bare table name; the values of the
    // statement's placeholders are bound as in Query.
    Recordset QueryUpdate(const QString &sSql, const Parametros &parametros = {});
    // Fills the caller's recordset (the report grid keeps its own).
    void QueryProgres(const QString &sSql, Recordset &rst, const Parametros &parametros = {});
    // Runs an action statement: rows affected, or -1 after a message.
    int comando(const QString &sSql, const Parametros &parametros = {});
    // Inserts many rows of one shape: cabeza is "INSERT INTO T (columns) VALUES ", fila the
    // placeholders of one row ("(?, ?, 'A')") and each element of filas the values of one row.
    // The rows go in statements sized for the engine, each prepared once; false after a message
    // (inside a transaction, the transaction is doomed).
    bool insertarFilas(const QString &cabeza, const QString &fila, const QList<Parametros> &filas);
    // Inserts the rows of insertarFilas with a statement's end (" RETURNING *") and hands back,
    // as Query does, the rows it gave for all of them, in the engine's order: on a server in one
    // statement (one round trip), on SQLite in statements of up to 800 values. deCabeza: the
    // values of the placeholders cabeza holds (a WITH before the INSERT), bound in each statement
    // before the rows' own.
    Recordset insertarDevolviendo(const QString &cabeza, const QString &fila,
                                  const QList<Parametros> &filas, const QString &devolver,
                                  const Parametros &deCabeza = {});
    // The rows of insertarDevolviendo sent as enCola sends a statement: inside a transaction on
    // PostgreSQL their one statement waits in the queue, so that what the caller sends next (the
    // read of what they make) goes with it in one round trip; elsewhere they go now, as
    // insertarDevolviendo sends them, and the answer is there at once.
    EnCola insertarDevolviendoEnCola(const QString &cabeza, const QString &fila,
                                     const QList<Parametros> &filas, const QString &devolver,
                                     const Parametros &deCabeza = {});
    // Inserts many rows into tabla, each element of filas holding a value for each of columnas.
    // The values travel as data, never as statement text: on PostgreSQL in one COPY, which spares
    // the server the parsing of one literal a value (but for the few rows that wait in the
    // queue of a transaction, see kValoresEnCola); on SQLite as insertarFilas does. Every
    // value is converted as a bound one would be; the table's row triggers run. False after a
    // message (inside a transaction, the transaction is doomed); rows that wait in the queue
    // fail later, dooming the transaction, told when it ends.
    bool copiarFilas(const QString &tabla, const QStringList &columnas,
                     const QList<Parametros> &filas);
    // From this many rows on, copiarFilas copies on PostgreSQL; fewer go in plain inserts, and
    // so do up to kValoresEnCola values inside a transaction, in the queue (enCola).
    static constexpr int kFilasCopia = 16;
    static constexpr int kValoresEnCola = 20000;
    // A statement whose answer the caller does not wait for. Inside a transaction on PostgreSQL
    // it waits in the connection's queue and goes out, in order, with the next statement that
    // must be answered or with the COMMIT, all in one round trip (libpq's pipeline); anywhere
    // else it runs now. conFilas: it hands back rows (a read, or RETURNING), run as Query runs
    // it; otherwise as comando. A failure dooms the transaction as comando's does, and is told
    // when the transaction ends.
    EnCola enCola(const QString &sql, const Parametros &parametros = {}, bool conFilas = false);
    // The rows of insertarFilas sent as enCola sends a statement: inside a transaction on
    // PostgreSQL they wait in the queue (multi-row inserts of some 1,000 values each); elsewhere
    // they go now, as insertarFilas sends them. False when it is known already that they failed.
    bool insertarFilasEnCola(const QString &cabeza, const QString &fila,
                             const QList<Parametros> &filas);
    // Sends now what waits in the queue (and the transaction's beginning, when it has not gone
    // yet), in one round trip; false when the transaction failed.
    bool enviarCola();
    // Runs an INSERT: the key the database generated for this very statement, 0 when the table
    // numbers nothing, or -1 when it failed.
    int Insert(const QString &sSql, const Parametros &parametros = {});
    static QString ValidarSql(const QString &sSql);
    bool TableExists(const QString &tableName);
    void cerrar();

    // Opens a transaction. Nothing goes to the database yet: its beginning (and on a server its
    // write lock) travels with its first statement, and a transaction that sends nothing sends
    // no beginning and no end either.
    void BeginTrans();
    // False when the transaction failed or could not be committed; it is then rolled back.
    bool CommitTrans();
    // The same, but a failure is not shown to the operator: its error number and text come back
    // for a caller that tells it in its own words.
    bool CommitTransSinAviso(QString *numero, QString *texto);
    void RollbackTrans();
    [[nodiscard]] bool inTransaction() const { return m_depth > 0; }
    // Runs accion once the transaction in progress has been committed, or at once when none is
    // open; drops it when the transaction is rolled back. What acts outside the database (a
    // printed ticket, a screen told of new rows) never acts on rows that were rolled back.
    void afterCommit(std::function<void()> accion);
    // Runs accion once the transaction in progress has ended, committed or rolled back, or at
    // once when none is open: work that must never belong to a caller's transaction waits for it
    // (a pre-bill printed while the order screen holds prices it will roll back).
    void afterTransaction(std::function<void()> accion);
    // Whether the transaction in progress failed. A transaction that has sent nothing yet begins
    // on the database now, so that one that cannot begin (another station holds the write lock
    // past the wait allowed) is known as failed before any statement of it.
    [[nodiscard]] bool transactionFailed();

    // The text of the last failure of any operation.
    [[nodiscard]] QString lastError() const { return m_lastError; }
    // How many statements this connection has sent to the database (tests read it to check that
    // a load takes the number of round trips it should).
    [[nodiscard]] quint64 sentenciasEjecutadas() const { return m_sentencias; }
    // How many statements this connection keeps prepared (SQLite; none on a server).
    [[nodiscard]] qsizetype sentenciasPreparadas() const { return m_preparadas.size(); }
    // Hands every statement sent from now on, with its values, to observador (an empty one stops
    // it): the query-plan tests read what a piece of work asks the database.
    using Observador = std::function<void(const QString &sql, const Parametros &parametros)>;
    void observarSentencias(Observador observador) { m_observador = std::move(observador); }

    // Used by writable recordsets.
    bool insertRow(const QString &table, const QStringList &columns, const QVariantList &values,
                   const QString &autonumberColumn, QVariant *key, QString *error);
    bool updateRow(const QString &table, const QStringList &columns, const QVariantList &values,
                   const QStringList &whereColumns, const QVariantList &whereValues,
                   QString *error);
    bool deleteRow(const QString &table, const QStringList &whereColumns,
                   const QVariantList &whereValues, QString *error);
    // Runs statements of the schema and other internal work without messages.
    bool execRaw(const QString &sql, QString *error = nullptr);
    QString autonumberColumn(const QString &table);

private:
    struct Outcome {
        bool ok = false;
        int rowsAffected = 0;
        QString errorNumber;
        QString errorText;
        // The statement that failed, when it was another than the caller's (one of the queue,
        // the transaction's beginning).
        QString sqlFallida;
    };
    // A statement on its way in a pipeline: the caller's, or one of the queue.
    struct Encargo {
        QString sql;       // as the caller wrote it
        QString sentencia; // one statement, its placeholders "?"
        QList<int> orden;  // the parameter bound at each "?"
        Parametros parametros;
        bool conFilas = false;
        EnCola respuesta;    // for the queue's
        QByteArray numerada; // sentencia with its placeholders numbered ($1, $2, ...)
    };
    // What a caller's text turns into before it goes: its placeholders read (SqlStatement), on a
    // server its one statement (empty when the text holds several) and that statement with its
    // placeholders numbered.
    struct Analisis {
        std::shared_ptr<const SqlStatement> stmt;
        QString unica;
        QByteArray numerada;
    };
    // The analysis of a text, kept by the text: a sale sends the same few dozen texts again and
    // again, the outbox's of a thousand placeholders each, and reading one again cost more than
    // running it. Up to kAnalisisGuardados texts are kept; then they are all forgotten at once.
    static constexpr qsizetype kAnalisisGuardados = 128;
    Analisis analizar(const QString &sql);
    // One statement on its way to the server: what the session was doing before it, watched
    // while it waits for its answer.
    class Envio;

    // Whether a statement may run now: the database open (opened again where the connection was
    // lost and may be) and the transaction not failed; out says why not.
    bool listoParaSentencia(const QString &sql, Outcome &out);
    // The same without the transaction's state, for the statements that end it. False with out
    // holding the result when the statement must not go out: out.ok is then true only for the
    // ROLLBACK of a transaction that the loss of the connection already ended.
    bool conexionLista(const QString &sql, Outcome &out);
    // The lost connection: the statement is refused, or the connection is opened again.
    bool recuperar(const QString &sql, Outcome &out);
    bool reabrir(QString *motivo);
    // The session ends: the statements it held prepared go with it (on PostgreSQL the reads
    // left to free, on SQLite the kept ones).
    void olvidarPreparadas();
    // The connection is gone: what the session held went with it (estadoSesion is libpq's
    // transaction status before the statement). enMedio: a statement met it, so no new attempt
    // is made before the pause; segundos: the watch cut a statement that waited that long.
    void notarPerdida(const QString &sql, int estadoSesion, bool enMedio, const QString &tecnico,
                      int segundos);
    // After a failed statement: the loss of the connection, or a statement the server ended for
    // taking too long, put in the operator's words in out.
    void despuesDeFallar(const QString &sql, int estadoSesion, qint64 msEspera, Outcome &out);
    Outcome ejecutarCrudo(const QString &sql);
    // Statements joined by "; " sent as one batch on PostgreSQL (one round trip), one by one
    // elsewhere; the first failure ends them.
    Outcome ejecutarVarias(const QString &sql);
    Outcome execute(const QString &sSql, const Parametros &parametros, Recordset *rows);
    // The statement prepared once and run for each set of values; rows come from the last.
    Outcome execute(const QString &sSql, const QList<Parametros> &lotes, Recordset *rows);
    Outcome enviar(const QString &sSql, const SqlStatement &stmt, const QList<Parametros> &lotes,
                   Recordset *rows);
    // libpq's connection under Qt's PostgreSQL driver; null on SQLite.
    pg_conn *conexionPg() const;
    // Statements sent to the server in one round trip (libpq's pipeline), after what the session
    // owes it: the statements left prepared by a failed read, the transaction's beginning and
    // lock when they have not gone, the queue. An action statement goes with its values (Qt's
    // driver spends three round trips on it: it prepares, executes and frees it); a statement
    // that returns rows is prepared, run with its values written as Qt's driver writes them and
    // freed, and its rows converted as the driver converts them: the same recordset, value for
    // value and type for type. The server stops at the first failure, whose number and text come
    // back; the queue's answers are filled and its failure dooms the transaction. rows: the last
    // statement's rows. confirmar: the COMMIT goes last.
    Outcome tuberia(pg_conn *pg, const QList<Encargo> &propios, Recordset *rows, bool confirmar);
    // Sends what the open transaction owes the server (its beginning, the queue) before a
    // statement that cannot carry it; false, with the transaction failed, when it could not.
    bool ponerAlDia();
    // The queue's statements answered as not run: the transaction ended or failed first.
    void descartarCola();
    // The COMMIT sent with what waits in the queue, in one round trip.
    Outcome confirmarConCola();
    // The COPY of copiarFilas on the PostgreSQL connection.
    Outcome copiar(const QString &sql, int columnas, const QList<Parametros> &filas);
    void noteFailure(const Outcome &outcome, const QString &sSql);
    void reportFailure(const QString &number, const QString &text, const QString &sSql);
    // A failed action statement: noted, and told now or when its transaction ends. wasFailed is
    // whether the transaction had failed before this statement.
    void statementFailed(const Outcome &outcome, const QString &sSql, bool wasFailed);
    bool commitir(bool avisar, QString *numero, QString *texto);
    // The statements that begin a transaction on this engine: the beginning and its write lock.
    QStringList sentenciasDeInicio() const;
    // Sends the beginning of the open transaction on its own when it has not gone out yet (a
    // statement that cannot carry it); false, with the transaction failed, when it could not.
    bool iniciarEnServidor();
    // The same for a statement about to go out: out says why it must not when it failed.
    bool inicioListo(Outcome &out);
    // Takes the beginning that waits to travel with the statement about to go: true when it
    // does (it then counts as sent).
    bool llevarInicio();
    void runAfterTransaction();

    QString m_target;
    QString m_connectionName;
    QString m_openError;
    std::unique_ptr<DatabaseEngine> m_engine;
    int m_depth = 0;
    // The open transaction has not sent its beginning yet / has sent it (or tried to): only then
    // does it end with a COMMIT or a ROLLBACK on the database.
    bool m_inicioEnEspera = false;
    bool m_inicioEnviado = false;
    bool m_failed = false;
    bool m_failureReported = false;
    QString m_failedNumber;
    QString m_failedText;
    QString m_failedSql;
    QString m_lastError;
    QHash<QString, QString> m_autonumberCache;
    std::vector<std::function<void()>> m_afterCommit;
    std::vector<std::function<void()>> m_afterTransaction;
    quint64 m_sentencias = 0;
    // Reads run on PostgreSQL so far (each prepares a statement under a name of its own), and
    // the names whose execution failed before they were freed.
    quint64 m_lecturas = 0;
    QList<QByteArray> m_sinLiberar;
    // The statements kept prepared on SQLite (a server's reads go prepared, run and freed in
    // one round trip: nothing to keep there).
    SentenciasPreparadas m_preparadas;
    QHash<QString, Analisis> m_analizadas;
    // The statements of the open transaction that wait to go out (enCola).
    QList<Encargo> m_cola;
    Observador m_observador;
    // The server connection (PostgreSQL) is lost; the transaction its session held, if any, has
    // not been ended by the program yet.
    bool m_perdida = false;
    bool m_transaccionPerdida = false;
    QString m_textoPerdida;
    QString m_textoSinServidor;
    QDeadlineTimer m_reintento;
    std::unique_ptr<VigiaConexion> m_vigia;
};

// The shared connection of the running program. Start-up (or a test) installs it; until then a
// closed connection answers every call with a failure.
clsConnAdmin &ConexionBD();
void setConexionBD(std::unique_ptr<clsConnAdmin> connection);
bool hayConexionBD();
