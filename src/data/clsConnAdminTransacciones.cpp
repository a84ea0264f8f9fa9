// The transactions of the connection, the work that waits for them to end, and the rows that
// writable recordsets insert, change and delete.
#include "clsConnAdmin.h"

#include "ConexionInterna.h"
#include "DatabaseEngine.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <utility>

using conexion::quoteIdentifier;

void clsConnAdmin::BeginTrans()
{
    if (m_depth++ > 0) {
        return;
    }
    m_failed = false;
    m_failureReported = false;
    // On a server the beginning and the lock go with the first statement, in its round trip.
    m_inicioEnEspera = true;
    m_inicioEnviado = false;
}

QStringList clsConnAdmin::sentenciasDeInicio() const
{
    QStringList partes{m_engine->beginTransactionSql()};
    if (!m_engine->writeLockSql().isEmpty()) {
        partes << m_engine->writeLockSql();
    }
    return partes;
}

bool clsConnAdmin::llevarInicio()
{
    if (!m_inicioEnEspera) {
        return false;
    }
    m_inicioEnEspera = false;
    m_inicioEnviado = true;
    return true;
}

bool clsConnAdmin::iniciarEnServidor()
{
    if (!llevarInicio()) {
        return !m_failed;
    }
    const QStringList partes = sentenciasDeInicio();
    // On a server the beginning and the lock go in one round trip.
    const QString sql = partes.join(QStringLiteral("; "));
    const Outcome out = partes.size() > 1 ? ejecutarVarias(sql) : ejecutarCrudo(sql);
    if (!out.ok) {
        noteFailure(out, sql);
    }
    return out.ok;
}

bool clsConnAdmin::ponerAlDia()
{
    if (m_cola.isEmpty()) {
        return iniciarEnServidor();
    }
    // Only a server connection keeps a queue.
    const QString primera = m_cola.first().sql;
    Outcome out;
    if (m_failed) {
        descartarCola();
        return false;
    }
    PGconn *pg = nullptr;
    if (conexionLista(primera, out)) {
        pg = conexionPg();
    } else if (!out.ok && out.errorText.isEmpty()) {
        out.errorText = m_openError;
    }
    if (!pg) {
        if (out.errorText.isEmpty()) {
            out.errorNumber = QStringLiteral("-1");
            out.errorText = QStringLiteral("La conexión no da acceso al servidor PostgreSQL");
        }
        out.ok = false;
        noteFailure(out, primera);
        descartarCola();
        return false;
    }
    Envio envio(*this);
    out = tuberia(pg, {}, nullptr, false);
    if (!out.ok) {
        const QString sql = out.sqlFallida.isEmpty() ? primera : out.sqlFallida;
        envio.fallo(sql, out);
        noteFailure(out, sql);
    }
    return out.ok;
}

void clsConnAdmin::descartarCola()
{
    const QString texto = m_failed
                              ? QStringLiteral("La transacción ya falló: %1").arg(m_failedText)
                              : QStringLiteral("La sentencia no se envió: la transacción terminó "
                                               "antes");
    for (const Encargo &en : std::exchange(m_cola, {})) {
        RespuestaEnCola &r = *en.respuesta;
        r.m_conn = nullptr;
        r.m_ok = false;
        r.m_afectadas = -1;
        r.m_filas = Recordset::failed(m_failed ? m_failedNumber : QStringLiteral("-1"), texto);
    }
}

bool clsConnAdmin::enviarCola()
{
    if (m_depth == 0) {
        return true;
    }
    return ponerAlDia();
}

bool clsConnAdmin::inicioListo(Outcome &out)
{
    if ((!m_inicioEnEspera && m_cola.isEmpty()) || ponerAlDia()) {
        return true;
    }
    out.errorNumber = m_failedNumber;
    out.errorText = QStringLiteral("La transacción ya falló: %1").arg(m_failedText);
    return false;
}

bool clsConnAdmin::transactionFailed()
{
    if (m_depth > 0) {
        ponerAlDia();
    }
    return m_failed;
}

bool clsConnAdmin::CommitTrans()
{
    return commitir(true, nullptr, nullptr);
}

bool clsConnAdmin::CommitTransSinAviso(QString *numero, QString *texto)
{
    return commitir(false, numero, texto);
}

bool clsConnAdmin::commitir(bool avisar, QString *numero, QString *texto)
{
    if (m_depth == 0) {
        return false;
    }
    if (--m_depth > 0) {
        return !m_failed;
    }
    if (!m_failed) {
        // A transaction that sent nothing has nothing to end on the database; what waits in the
        // queue goes with the COMMIT (and with it the beginning, when nothing went before).
        Outcome confirmado;
        confirmado.ok = true;
        if (!m_cola.isEmpty()) {
            confirmado = confirmarConCola();
        } else if (m_inicioEnviado) {
            confirmado = ejecutarCrudo(QStringLiteral("COMMIT"));
        }
        const bool enviada = std::exchange(m_inicioEnviado, false);
        m_inicioEnEspera = false;
        if (confirmado.ok) {
            // Taken first: an action may begin a transaction of its own.
            const auto acciones = std::exchange(m_afterCommit, {});
            for (const auto &accion : acciones) {
                accion();
            }
            runAfterTransaction();
            return true;
        }
        if (!m_failed) {
            m_failed = true;
            m_failedNumber = confirmado.errorNumber;
            m_failedText = confirmado.errorText;
            m_failedSql = QStringLiteral("COMMIT");
        }
        if (enviada) {
            execRaw(QStringLiteral("ROLLBACK"));
        }
    } else {
        descartarCola();
        m_inicioEnEspera = false;
        if (std::exchange(m_inicioEnviado, false)) {
            execRaw(QStringLiteral("ROLLBACK"));
        }
    }
    m_afterCommit.clear();
    const bool report = avisar && !m_failureReported;
    m_failed = false;
    m_failureReported = false;
    if (numero) {
        *numero = m_failedNumber;
    }
    if (texto) {
        *texto = m_failedText;
    }
    if (report) {
        reportFailure(m_failedNumber, m_failedText, m_failedSql);
    }
    runAfterTransaction();
    return false;
}

void clsConnAdmin::RollbackTrans()
{
    if (m_depth == 0) {
        return;
    }
    if (--m_depth > 0) {
        // An inner part gave up: the whole transaction must not be committed.
        if (!m_failed) {
            m_failed = true;
            m_failureReported = true;
            m_failedNumber = QStringLiteral("-1");
            m_failedText = QStringLiteral("Operación cancelada");
        }
        return;
    }
    descartarCola();
    m_inicioEnEspera = false;
    if (std::exchange(m_inicioEnviado, false)) {
        execRaw(QStringLiteral("ROLLBACK"));
    }
    m_afterCommit.clear();
    const bool report = m_failed && !m_failureReported;
    m_failed = false;
    m_failureReported = false;
    if (report) {
        reportFailure(m_failedNumber, m_failedText, m_failedSql);
    }
    runAfterTransaction();
}

void clsConnAdmin::afterTransaction(std::function<void()> accion)
{
    if (m_depth == 0) {
        accion();
        return;
    }
    m_afterTransaction.push_back(std::move(accion));
}

void clsConnAdmin::runAfterTransaction()
{
    // Taken first: an action may begin a transaction of its own.
    const auto acciones = std::exchange(m_afterTransaction, {});
    for (const auto &accion : acciones) {
        accion();
    }
}

void clsConnAdmin::afterCommit(std::function<void()> accion)
{
    if (m_depth == 0) {
        accion();
        return;
    }
    m_afterCommit.push_back(std::move(accion));
}

bool clsConnAdmin::execRaw(const QString &sql, QString *error)
{
    Outcome out;
    // A statement of the open transaction goes inside it, after what waits to go.
    if ((m_inicioEnEspera || !m_cola.isEmpty()) && !ponerAlDia()) {
        if (error) {
            *error = m_failedText;
        }
        return false;
    }
    out = ejecutarCrudo(sql);
    if (!out.ok && error) {
        *error = out.errorText;
    }
    return out.ok;
}

clsConnAdmin::Outcome clsConnAdmin::ejecutarCrudo(const QString &sql)
{
    Outcome out;
    if (!conexionLista(sql, out)) {
        if (!out.ok && out.errorText.isEmpty()) {
            out.errorText = m_openError;
        }
        return out;
    }
    Envio envio(*this);
    QSqlQuery q(QSqlDatabase::database(m_connectionName, false));
    if (q.exec(sql)) {
        out.ok = true;
        if (!isPostgres() && SentenciasPreparadas::cambiaLoPreparado(sql)) {
            m_preparadas.vaciar();
        }
        return out;
    }
    const QSqlError e = q.lastError();
    out.errorNumber = e.nativeErrorCode().isEmpty() ? QStringLiteral("-1") : e.nativeErrorCode();
    out.errorText = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    envio.fallo(sql, out);
    return out;
}

QString clsConnAdmin::autonumberColumn(const QString &table)
{
    const QString key = table.toLower();
    auto it = m_autonumberCache.constFind(key);
    if (it != m_autonumberCache.constEnd()) {
        return *it;
    }
    // A failed transaction refuses the look-up too (on PostgreSQL): the statement that wanted
    // the key is refused anyway, and the next one looks again. Only an answer is kept.
    Outcome out;
    if (m_failed || !m_cola.isEmpty() || !conexionLista(QString(), out)) {
        // The look-up goes by Qt's driver, which cannot carry the queue: the statement that
        // wanted the key names its column itself, or fails with the transaction.
        if (!m_cola.isEmpty() && !m_failed && ponerAlDia()) {
            return autonumberColumn(table);
        }
        return {};
    }
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    Envio envio(*this);
    const std::optional<QString> column = m_engine->autonumberColumn(db, table);
    if (!column) {
        envio.fallo(QString(), out);
        return {};
    }
    m_autonumberCache.insert(key, *column);
    return *column;
}

bool clsConnAdmin::insertRow(const QString &table, const QStringList &columns,
                             const QVariantList &values, const QString &autonumberColumn,
                             QVariant *key, QString *error)
{
    QStringList quoted, marks;
    for (const QString &c : columns) {
        quoted << quoteIdentifier(c);
        marks << QStringLiteral("?");
    }
    QString sql = columns.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                                    : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                          .arg(table, quoted.join(QStringLiteral(", ")),
                                               marks.join(QStringLiteral(", ")));
    if (!autonumberColumn.isEmpty()) {
        sql += QStringLiteral(" RETURNING ") + quoteIdentifier(autonumberColumn);
    }
    Recordset rs;
    const Outcome out = execute(sql, values, &rs);
    if (!out.ok) {
        noteFailure(out, sql);
        *error = out.errorText;
        return false;
    }
    if (key && !autonumberColumn.isEmpty() && !rs.eof()) {
        *key = rs.Fields(0);
    }
    return true;
}

namespace {
void appendConditions(const QStringList &whereColumns, const QVariantList &whereValues,
                      QStringList *conditions, QVariantList *params)
{
    for (int i = 0; i < whereColumns.size(); ++i) {
        const QVariant v = whereValues.value(i);
        if (v.isNull()) {
            *conditions << quoteIdentifier(whereColumns.at(i)) + QStringLiteral(" IS NULL");
        } else {
            *conditions << quoteIdentifier(whereColumns.at(i)) + QStringLiteral(" = ?");
            *params << v;
        }
    }
}
} // namespace

bool clsConnAdmin::updateRow(const QString &table, const QStringList &columns,
                             const QVariantList &values, const QStringList &whereColumns,
                             const QVariantList &whereValues, QString *error)
{
    QStringList sets;
    QVariantList params = values;
    for (const QString &c : columns) {
        sets << quoteIdentifier(c) + QStringLiteral(" = ?");
    }
    QStringList conditions;
    appendConditions(whereColumns, whereValues, &conditions, &params);
    const QString sql =
        QStringLiteral("UPDATE %1 SET %2 WHERE %3")
            .arg(table, sets.join(QStringLiteral(", ")), conditions.join(QStringLiteral(" AND ")));
    const Outcome out = execute(sql, params, nullptr);
    if (!out.ok) {
        noteFailure(out, sql);
        *error = out.errorText;
        return false;
    }
    return true;
}

bool clsConnAdmin::deleteRow(const QString &table, const QStringList &whereColumns,
                             const QVariantList &whereValues, QString *error)
{
    QStringList conditions;
    QVariantList params;
    appendConditions(whereColumns, whereValues, &conditions, &params);
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2")
                            .arg(table, conditions.join(QStringLiteral(" AND ")));
    const Outcome out = execute(sql, params, nullptr);
    if (!out.ok) {
        noteFailure(out, sql);
        *error = out.errorText;
        return false;
    }
    return true;
}

clsConnAdmin::Outcome clsConnAdmin::confirmarConCola()
{
    Outcome out;
    PGconn *pg = nullptr;
    if (conexionLista(QStringLiteral("COMMIT"), out)) {
        pg = conexionPg();
    }
    if (!pg) {
        if (out.errorText.isEmpty()) {
            out.errorNumber = QStringLiteral("-1");
            out.errorText = m_openError.isEmpty()
                                ? QStringLiteral("La conexión no da acceso al servidor PostgreSQL")
                                : m_openError;
        }
        out.ok = false;
        descartarCola();
        return out;
    }
    Envio envio(*this);
    out = tuberia(pg, {}, nullptr, true);
    if (!out.ok) {
        // A statement before the COMMIT that the server itself refused (its answer carries the
        // server's error number, a session ended by the server too) stopped the pipeline there:
        // the COMMIT never ran, and the operator reads that nothing was kept. Only a COMMIT
        // whose answer never came may have been kept or not, and the operator reads so.
        const QString commit = QStringLiteral("COMMIT");
        const bool detenidaAntes =
            out.errorNumber != u"-1" && !out.sqlFallida.isEmpty() && out.sqlFallida != commit;
        envio.fallo(detenidaAntes ? out.sqlFallida : commit, out);
    }
    return out;
}

// ---- Statements that do not wait for their answer ----------------------------------------------

void RespuestaEnCola::esperar()
{
    if (m_conn) {
        m_conn->enviarCola();
    }
    if (m_conn) {
        // Still not sent: the transaction could not send anything.
        m_conn = nullptr;
        m_ok = false;
        m_filas =
            Recordset::failed(QStringLiteral("-1"), QStringLiteral("La sentencia no se envió"));
    }
}

bool RespuestaEnCola::ok()
{
    esperar();
    return m_ok;
}

const Recordset &RespuestaEnCola::filas()
{
    esperar();
    return m_filas;
}

int RespuestaEnCola::afectadas()
{
    esperar();
    return m_afectadas;
}
