#include "clsConnAdmin.h"

#include "CambioConexion.h"

#include "ConexionInterna.h"

#include "DatabaseEngine.h"
#include "Estacion.h"
#include "ModuleMsg.h"
#include "ResultadoPg.h"
#include "SqlStatement.h"
#include "VigiaConexion.h"

#include "platform/Clipboard.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>

#include <libpq-fe.h>

#include <poll.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <vector>
#include <utility>

Q_LOGGING_CATEGORY(lcDb, "zafiro.db")

using conexion::bindable;
using conexion::numerarMarcas;
using conexion::quoteIdentifier;
using conexion::rechazoDeControl;

namespace {

const QString kTituloPrograma = QStringLiteral("Zafiro POS");

// A statement that has waited this long for its server makes the watch ask the server, on a
// second connection, whether it is still working on it; the question itself may take this long.
// A frozen link is thus told within some 13 seconds.
constexpr std::chrono::seconds kEsperaVigilada{8};
constexpr std::chrono::seconds kPlazoPregunta{5};

// The number a lost connection is reported under (SQLSTATE connection_failure).
const QString kNumeroPerdida = QStringLiteral("08006");

// The first word of a statement, in capitals: how a statement that ends a transaction is known.
QString verbo(const QString &sql)
{
    const QString t = sql.trimmed();
    qsizetype fin = 0;
    while (fin < t.size() && t.at(fin).isLetter()) {
        ++fin;
    }
    return t.left(fin).toUpper();
}

bool terminaTransaccion(const QString &v)
{
    return v == u"COMMIT" || v == u"END" || v == u"ROLLBACK" || v == u"ABORT";
}

bool seDeshace(const QString &v)
{
    return v == u"ROLLBACK" || v == u"ABORT";
}

bool sesionEnTransaccion(int estado)
{
    return estado == PQTRANS_ACTIVE || estado == PQTRANS_INTRANS || estado == PQTRANS_INERROR;
}

std::atomic<int> connectionCounter{0};

bool isAccessFile(const QString &target)
{
    const QString t = target.trimmed().toLower();
    return t.endsWith(QStringLiteral(".accdb")) || t.endsWith(QStringLiteral(".mdb"));
}

// The statement without the semicolons that may end it, or an empty text when a semicolon
// outside quotes and comments separates it from another one (such a text is left to Qt's driver,
// which reads only the first).
QString sentenciaUnica(const QString &sql)
{
    qsizetype fin = sql.size();
    while (fin > 0 && (sql.at(fin - 1).isSpace() || sql.at(fin - 1) == u';')) {
        --fin;
    }
    for (qsizetype i = 0; i < fin; ++i) {
        const QChar c = sql.at(i);
        qsizetype hasta = -1;
        if (c == u'\'' || c == u'"') {
            hasta = sql.indexOf(c, i + 1);
        } else if (c == u'-' && i + 1 < fin && sql.at(i + 1) == u'-') {
            hasta = sql.indexOf(u'\n', i);
            if (hasta < 0 || hasta >= fin) {
                break; // a comment to the end: the batch goes on after a line break
            }
        } else if (c == u'/' && i + 1 < fin && sql.at(i + 1) == u'*') {
            hasta = sql.indexOf(QStringLiteral("*/"), i + 2);
            if (hasta >= 0) {
                ++hasta;
            }
        } else if (c == u'$' && i + 1 < fin && sql.at(i + 1) == u'$') {
            return {};
        } else if (c == u';') {
            return {};
        } else {
            continue;
        }
        if (hasta < 0 || hasta >= fin) {
            return {};
        }
        i = hasta;
    }
    return sql.left(fin);
}

QString tableOfInsert(const QString &sql)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*INSERT\\s+INTO\\s+(\"[^\"]+\"|\\[[^\\]]+\\]|[\\w.]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(sql);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString tableOfSelect(const QString &sql)
{
    static const QRegularExpression re(
        QStringLiteral("\\bFROM\\s+(\"[^\"]+\"|\\[[^\\]]+\\]|[\\w.]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(sql);
    if (!m.hasMatch()) {
        return {};
    }
    QString t = m.captured(1);
    if (t.startsWith(QLatin1Char('['))) {
        t = QLatin1Char('"') + t.mid(1, t.size() - 2).toLower() + QLatin1Char('"');
    }
    return t;
}

// Several rows in one statement: the row's placeholders once per row, between the head and the
// tail, and the head's values, then every row's values one after the other in that order.
std::pair<QString, Parametros> filasEnUna(const QString &cabeza, const QString &fila,
                                          const QList<Parametros> &filas, const QString &cola,
                                          const QString &separador = QStringLiteral(", "),
                                          const Parametros &deCabeza = {})
{
    Parametros valores = deCabeza;
    for (const Parametros &f : filas) {
        valores += f;
    }
    return {cabeza + QStringList(filas.size(), fila).join(separador) + cola, valores};
}

// On SQLite each run of a statement through Qt's driver pays its binding and the description of
// the rows it hands back again, more than SQLite spends on a row: the rows of a call that hands
// them back share one statement up to this many values.
constexpr qsizetype kValoresDevolviendo = 800;

std::unique_ptr<clsConnAdmin> &sharedConnection()
{
    static std::unique_ptr<clsConnAdmin> conn;
    return conn;
}

} // namespace

clsConnAdmin::clsConnAdmin(const QString &target)
    : m_target(target.trimmed()),
      m_connectionName(QStringLiteral("zafiro-%1").arg(connectionCounter.fetch_add(1))),
      m_engine(DatabaseEngine::forTarget(target))
{
    if (m_target.isEmpty()) {
        m_openError = QStringLiteral("No se indicó ninguna base de datos");
        return;
    }
    if (isAccessFile(m_target)) {
        m_openError = QStringLiteral("La base de datos %1 es un archivo de Microsoft Access. Este "
                                     "programa trabaja con SQLite o PostgreSQL: convierta la base "
                                     "de datos e indique la nueva en el archivo acceso.")
                          .arg(QFileInfo(m_target).fileName());
        return;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(m_engine->driver(), m_connectionName);
    QString reason;
    if (!db.isValid()) {
        reason = QStringLiteral("falta el controlador %1 de Qt").arg(m_engine->driver());
    } else if (m_engine->configure(db, m_target, &reason)) {
        if (!db.open()) {
            reason = db.lastError().text();
        } else if (!m_engine->prepareSession(db, &reason)) {
            db.close();
        }
    }
    if (!db.isOpen()) {
        m_openError = QStringLiteral("No se pudo abrir la base de datos (%1): %2")
                          .arg(m_engine->describe(m_target), reason);
        qCWarning(lcDb).noquote() << m_openError;
    } else if (isPostgres()) {
        m_vigia = std::make_unique<VigiaConexion>(kEsperaVigilada, kPlazoPregunta);
    }
}

clsConnAdmin::~clsConnAdmin()
{
    cerrar();
}

bool clsConnAdmin::isOpen() const
{
    // A lost server connection is still the station's: the next statement opens it again.
    return m_perdida || (QSqlDatabase::contains(m_connectionName) &&
                         QSqlDatabase::database(m_connectionName, false).isOpen());
}

bool clsConnAdmin::isPostgres() const
{
    return m_engine->kind() == DatabaseEngine::Kind::Postgres;
}

clsConnAdmin::Outcome clsConnAdmin::execute(const QString &sSql, const Parametros &parametros,
                                            Recordset *rows)
{
    return execute(sSql, QList<Parametros>{parametros}, rows);
}

bool clsConnAdmin::listoParaSentencia(const QString &sql, Outcome &out)
{
    if (m_failed) {
        out.errorNumber = m_failedNumber;
        out.errorText = QStringLiteral("La transacción ya falló: %1").arg(m_failedText);
        return false;
    }
    return conexionLista(sql, out);
}

bool clsConnAdmin::conexionLista(const QString &sql, Outcome &out)
{
    if (!m_perdida && m_vigia) {
        if (PGconn *pg = conexionPg()) {
            // What the server sent while the station was idle: a goodbye and the end of the
            // stream when it stopped or restarted. Reading it costs no round trip.
            const int estado = PQtransactionStatus(pg);
            pollfd listo{PQsocket(pg), POLLIN, 0};
            for (int vuelta = 0; vuelta < 4 && PQstatus(pg) == CONNECTION_OK && listo.fd >= 0 &&
                                 ::poll(&listo, 1, 0) > 0;
                 ++vuelta) {
                PQconsumeInput(pg);
            }
            if (PQstatus(pg) == CONNECTION_BAD) {
                notarPerdida(sql, estado, false, QString::fromUtf8(PQerrorMessage(pg)).simplified(),
                             0);
            }
        }
    }
    if (m_perdida) {
        return recuperar(sql, out);
    }
    if (!isOpen()) {
        out.errorNumber = QStringLiteral("-1");
        out.errorText = m_openError.isEmpty() ? QStringLiteral("La base de datos no está abierta")
                                              : m_openError;
        return false;
    }
    return true;
}

bool clsConnAdmin::recuperar(const QString &sql, Outcome &out)
{
    out.errorNumber = kNumeroPerdida;
    const QString v = verbo(sql);
    if (m_transaccionPerdida) {
        // The server ended that transaction when the connection went: its ROLLBACK has nothing
        // left to do, its COMMIT nothing to keep, and no statement of it may run alone on a new
        // connection.
        if (terminaTransaccion(v)) {
            m_transaccionPerdida = false;
        }
        out.ok = seDeshace(v);
        out.errorText = out.ok ? QString() : m_textoPerdida;
        return false;
    }
    if (!m_reintento.hasExpired()) {
        out.errorText = m_textoSinServidor.isEmpty() ? m_textoPerdida : m_textoSinServidor;
        return false;
    }
    QString motivo;
    if (reabrir(&motivo)) {
        m_perdida = false;
        qCInfo(lcDb).noquote() << "connection opened again:" << m_engine->describe(m_target);
        return true;
    }
    m_reintento = QDeadlineTimer(kPausaReconexion);
    m_textoSinServidor = QStringLiteral("No hay conexión con el servidor de la base de datos (%1): "
                                        "el servidor no responde. Se intentará conectar de nuevo "
                                        "en la próxima acción. Motivo técnico: %2")
                             .arg(m_engine->describe(m_target), motivo.simplified());
    qCWarning(lcDb).noquote() << m_textoSinServidor;
    out.errorText = m_textoSinServidor;
    return false;
}

void clsConnAdmin::olvidarPreparadas()
{
    m_sinLiberar.clear();
    m_preparadas.vaciar();
}

bool clsConnAdmin::reabrir(QString *motivo)
{
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    db.close();
    // The statements the old session had prepared went with it.
    olvidarPreparadas();
    if (!db.open()) {
        const QSqlError e = db.lastError();
        *motivo = e.databaseText().isEmpty() ? e.text() : e.databaseText();
        return false;
    }
    if (!m_engine->prepareSession(db, motivo)) {
        db.close();
        return false;
    }
    return true;
}

void clsConnAdmin::notarPerdida(const QString &sql, int estadoSesion, bool enMedio,
                                const QString &tecnico, int segundos)
{
    m_perdida = true;
    m_transaccionPerdida = sesionEnTransaccion(estadoSesion);
    m_reintento = QDeadlineTimer(enMedio ? kPausaReconexion : 0);
    m_textoSinServidor.clear();
    QString texto =
        QStringLiteral("Se perdió la conexión con el servidor de la base de datos (%1): ")
            .arg(m_engine->describe(m_target));
    texto += segundos > 0 ? QStringLiteral("el servidor no respondió en %1 segundos.").arg(segundos)
                          : QStringLiteral("el servidor no responde.");
    if (enMedio && verbo(sql) == u"COMMIT") {
        texto += QStringLiteral(" La operación se estaba confirmando: puede que haya quedado "
                                "guardada o no; revísela antes de hacerla de nuevo.");
    } else if (m_transaccionPerdida || m_depth > 0) {
        texto += QStringLiteral(" La operación en curso se deshizo y no se guardó nada de ella; "
                                "hágala de nuevo cuando el servidor responda.");
    } else {
        texto += QStringLiteral(" La acción no se pudo terminar; el programa se conectará de "
                                "nuevo en la próxima acción.");
    }
    if (!tecnico.isEmpty()) {
        texto += QStringLiteral(" Motivo técnico: ") + tecnico;
    }
    m_textoPerdida = texto;
    qCWarning(lcDb).noquote() << m_textoPerdida;
}

void clsConnAdmin::despuesDeFallar(const QString &sql, int estadoSesion, qint64 msEspera,
                                   Outcome &out)
{
    PGconn *pg = conexionPg();
    const bool cortada = m_vigia && m_vigia->cortoLaUltima();
    if (cortada || (pg && PQstatus(pg) == CONNECTION_BAD)) {
        const int segundos = cortada ? int((msEspera + 500) / 1000) : 0;
        QString tecnico = cortada ? QStringLiteral("sin respuesta del servidor en %1 segundos; "
                                                   "la conexión se cerró")
                                        .arg(segundos)
                                  : QString::fromUtf8(pg ? PQerrorMessage(pg) : "").simplified();
        if (tecnico.isEmpty()) {
            tecnico = out.errorText.simplified();
        }
        notarPerdida(sql, estadoSesion, true, tecnico, segundos);
        out.errorNumber = kNumeroPerdida;
        out.errorText = m_textoPerdida;
        return;
    }
    if (out.errorNumber == u"57014") {
        out.errorText = QStringLiteral("El servidor de la base de datos (%1) canceló la sentencia "
                                       "porque tardó más de lo permitido. Motivo técnico: %2")
                            .arg(m_engine->describe(m_target), out.errorText.simplified());
    }
}

clsConnAdmin::Outcome clsConnAdmin::execute(const QString &sSql, const QList<Parametros> &lotes,
                                            Recordset *rows)
{
    Outcome out;
    if (!listoParaSentencia(sSql, out)) {
        return out;
    }
    out.errorText = rechazoDeControl(sSql, lotes);
    if (!out.errorText.isEmpty()) {
        out.errorNumber = QStringLiteral("-1");
        return out;
    }
    const Analisis analisis = analizar(sSql);
    const SqlStatement &stmt = *analisis.stmt;
    for (const Parametros &parametros : lotes) {
        if (stmt.parameterCount() != parametros.size()) {
            out.errorNumber = QStringLiteral("-1");
            out.errorText = QStringLiteral("La sentencia espera %1 parámetros y recibió %2")
                                .arg(stmt.parameterCount())
                                .arg(parametros.size());
            return out;
        }
    }

    Envio envio(*this);
    out = enviar(sSql, stmt, lotes, rows);
    if (!out.ok) {
        envio.fallo(sSql, out);
    }
    return out;
}

clsConnAdmin::Analisis clsConnAdmin::analizar(const QString &sql)
{
    const auto it = m_analizadas.constFind(sql);
    if (it != m_analizadas.constEnd()) {
        return *it;
    }
    if (m_analizadas.size() >= kAnalisisGuardados) {
        m_analizadas.clear();
    }
    Analisis a;
    a.stmt = std::make_shared<const SqlStatement>(sql);
    if (isPostgres()) {
        a.unica = sentenciaUnica(a.stmt->sql());
        a.numerada = numerarMarcas(a.unica.isEmpty() ? a.stmt->sql() : a.unica);
    }
    m_analizadas.insert(sql, a);
    return a;
}

clsConnAdmin::Outcome clsConnAdmin::enviar(const QString &sSql, const SqlStatement &stmt,
                                           const QList<Parametros> &lotes, Recordset *rows)
{
    Outcome out;
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (isPostgres() && (!rows || lotes.size() == 1)) {
        PGconn *pg = conexionPg();
        // A statement with values is always one; a text without them may hold several, which
        // only Qt's driver sends.
        const Analisis analisis = analizar(sSql);
        const QString &unica = analisis.unica;
        if (pg && (!unica.isEmpty() || (!rows && stmt.parameterCount() > 0))) {
            QList<Encargo> propios;
            for (const Parametros &parametros : lotes) {
                propios << Encargo{sSql,
                                   unica.isEmpty() ? stmt.sql() : unica,
                                   stmt.bindOrder(),
                                   parametros,
                                   rows != nullptr,
                                   {},
                                   analisis.numerada};
            }
            return tuberia(pg, propios, rows, false);
        }
    }
    if (!inicioListo(out)) {
        return out;
    }
    // On SQLite a statement that reads or writes rows is kept prepared for the next time; any
    // other runs once, and one that changes the schema makes the kept ones go.
    const bool guardada = !isPostgres() && SentenciasPreparadas::guardable(stmt.sql());
    QSqlQuery suelta;
    QSqlQuery *q = guardada ? m_preparadas.tomar(stmt.sql()) : nullptr;
    bool ok = true;
    const auto preparar = [&] {
        QSqlQuery nueva(db);
        nueva.setForwardOnly(true);
        ok = nueva.prepare(stmt.sql());
        if (guardada && ok) {
            q = m_preparadas.guardar(stmt.sql(), std::move(nueva));
        } else {
            suelta = std::move(nueva);
            q = &suelta;
        }
    };
    if (!q && (guardada || stmt.parameterCount() > 0)) {
        preparar();
    } else if (!q) {
        suelta = QSqlQuery(db);
        suelta.setForwardOnly(true);
        q = &suelta;
    }
    int afectadas = 0;
    QStringList columns;
    QVariantList cells;
    // The rows of each run, one after the other.
    const auto recoger = [&] {
        const QSqlRecord rec = q->record();
        QList<bool> booleans;
        columns.clear();
        for (int i = 0; i < rec.count(); ++i) {
            columns << rec.fieldName(i);
            booleans << (rec.field(i).metaType().id() == QMetaType::Bool);
        }
        const int n = rec.count();
        const bool conBooleanos = booleans.contains(true);
        while (q->next()) {
            for (int i = 0; i < n; ++i) {
                QVariant v = q->value(i);
                if (conBooleanos && booleans.at(i) && !v.isNull() &&
                    v.typeId() != QMetaType::Bool) {
                    v = QVariant(v.toLongLong() != 0);
                }
                cells.append(std::move(v));
            }
        }
    };
    // The last run of a statement bound on SQLite's own (ejecutarDirecta), when it went so.
    std::optional<SentenciasPreparadas::Directa> corridaDirecta;
    if (stmt.parameterCount() == 0 && !guardada) {
        ++m_sentencias;
        if (m_observador) {
            m_observador(sSql, {});
        }
        ok = q->exec(stmt.sql());
        if (ok && rows) {
            recoger();
        }
    } else {
        // Prepared once, run for each set of values. A kept statement whose rows nobody reads
        // takes its values on SQLite's own statement (SentenciasPreparadas::ejecutarDirecta).
        const QList<int> &orden = stmt.bindOrder();
        const bool directa = guardada && !rows;
        Parametros enOrden;
        for (qsizetype l = 0; ok && l < lotes.size(); ++l) {
            ++m_sentencias;
            if (m_observador) {
                m_observador(sSql, lotes.at(l));
            }
            auto corrida = SentenciasPreparadas::Corrida::Preparar;
            for (int intento = 0; ok && corrida == SentenciasPreparadas::Corrida::Preparar &&
                                  intento < SentenciasPreparadas::kIntentos;
                 ++intento) {
                if (intento > 0) {
                    // The schema changed under it since it was prepared: nothing of this run
                    // happened, and the runs of the values before stand.
                    if (guardada) {
                        m_preparadas.olvidar(stmt.sql());
                    }
                    preparar();
                    if (!ok) {
                        break;
                    }
                }
                corridaDirecta.reset();
                if (directa) {
                    enOrden.clear();
                    for (const int i : orden) {
                        enOrden << bindable(lotes.at(l).at(i), false);
                    }
                    corridaDirecta = SentenciasPreparadas::ejecutarDirecta(*q, enOrden);
                }
                if (corridaDirecta) {
                    corrida = corridaDirecta->corrida;
                    continue;
                }
                for (int i = 0; i < orden.size(); ++i) {
                    q->bindValue(i, bindable(lotes.at(l).at(orden.at(i)), isPostgres()));
                }
                corrida = SentenciasPreparadas::ejecutar(*q);
            }
            ok = ok && corrida == SentenciasPreparadas::Corrida::Hecha;
            if (ok && corridaDirecta) {
                afectadas += corridaDirecta->conFilas ? 0 : corridaDirecta->afectadas;
            } else if (ok && !q->isSelect()) {
                afectadas += qMax(0, q->numRowsAffected());
            }
            if (ok && rows) {
                recoger();
            }
        }
    }
    if (!ok && corridaDirecta && q != &suelta) {
        out.errorNumber = corridaDirecta->numero;
        out.errorText = corridaDirecta->texto;
    } else if (!ok) {
        const QSqlError e = q->lastError();
        out.errorNumber =
            e.nativeErrorCode().isEmpty() ? QStringLiteral("-1") : e.nativeErrorCode();
        out.errorText = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    }
    if (!ok) {
        if (guardada) {
            // Qt's driver drops a statement it could not reset; and one that could not be
            // prepared may mean the schema moved under the others.
            m_preparadas.olvidar(stmt.sql());
            if (q == &suelta) {
                m_preparadas.vaciar();
            }
        }
        return out;
    }
    out.ok = true;
    const bool lectura = corridaDirecta ? corridaDirecta->conFilas : q->isSelect();
    out.rowsAffected =
        lectura
            ? 0
            : (stmt.parameterCount() == 0 && !guardada ? qMax(0, q->numRowsAffected()) : afectadas);
    if (guardada) {
        q->finish();
    } else if (!isPostgres() && SentenciasPreparadas::cambiaLoPreparado(stmt.sql())) {
        m_preparadas.vaciar();
    }
    if (rows) {
        *rows = Recordset::fromCells(columns, std::move(cells));
    }
    return out;
}

void clsConnAdmin::noteFailure(const Outcome &outcome, const QString &sSql)
{
    m_lastError = outcome.errorText;
    qCWarning(lcDb).noquote() << "statement failed:" << outcome.errorNumber << outcome.errorText
                              << "|" << sSql;
    if (m_depth > 0 && !m_failed) {
        m_failed = true;
        m_failureReported = false;
        m_failedNumber = outcome.errorNumber;
        m_failedText = outcome.errorText;
        m_failedSql = sSql;
    }
}

void clsConnAdmin::reportFailure(const QString &number, const QString &text, const QString &sSql)
{
    if (Estacion::RolEstacion.trimmed().toUpper() == QStringLiteral("SOPORTE")) {
        platform::Clipboard::clear();
        platform::Clipboard::setText(sSql);
    }
    ModuleMsg::MensajeSimple(
        QStringLiteral("Error %1 %2 Error en el comando ejecutado").arg(number, text),
        kTituloPrograma);
}

void clsConnAdmin::statementFailed(const Outcome &outcome, const QString &sSql, bool wasFailed)
{
    noteFailure(outcome, sSql);
    // Inside a transaction the failure is told once, when the transaction ends; the support role
    // still gets the statement that doomed it.
    if (m_depth == 0) {
        reportFailure(outcome.errorNumber, outcome.errorText, sSql);
    } else if (!wasFailed &&
               Estacion::RolEstacion.trimmed().toUpper() == QStringLiteral("SOPORTE")) {
        platform::Clipboard::setText(sSql);
    }
}

Recordset clsConnAdmin::Query(const QString &sSql, const Parametros &parametros)
{
    Recordset rs;
    const Outcome out = execute(sSql, parametros, &rs);
    if (!out.ok) {
        noteFailure(out, sSql);
        return Recordset::failed(out.errorNumber, out.errorText);
    }
    return rs;
}

Recordset clsConnAdmin::QueryUpdate(const QString &sSql, const Parametros &parametros)
{
    const QString trimmed = sSql.trimmed();
    const bool bareTable = !trimmed.contains(QRegularExpression(QStringLiteral("\\s")));
    const QString sql = bareTable ? QStringLiteral("SELECT * FROM %1").arg(trimmed) : trimmed;
    Recordset rs = Query(sql, parametros);
    if (!rs.ok()) {
        return rs;
    }
    const QString table = bareTable ? trimmed : tableOfSelect(sql);
    if (table.isEmpty()) {
        return rs;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    const QString autonumber = autonumberColumn(table);
    QStringList keys;
    // The key is looked up by Qt's driver, after what waits in the queue.
    if (!m_cola.isEmpty() && !ponerAlDia()) {
        return rs;
    }
    {
        Envio envio(*this);
        keys = m_engine->primaryKey(db, table);
    }
    rs.makeUpdatable(this, table, keys, autonumber);
    return rs;
}

void clsConnAdmin::QueryProgres(const QString &sSql, Recordset &rst, const Parametros &parametros)
{
    rst = Query(sSql, parametros);
}

int clsConnAdmin::comando(const QString &sSql, const Parametros &parametros)
{
    const bool wasFailed = m_failed;
    const Outcome out = execute(sSql, parametros, nullptr);
    if (!out.ok) {
        statementFailed(out, sSql, wasFailed);
        return -1;
    }
    return out.rowsAffected;
}

bool clsConnAdmin::insertarFilas(const QString &cabeza, const QString &fila,
                                 const QList<Parametros> &filas)
{
    if (filas.isEmpty()) {
        return true;
    }
    // Qt hands SQLite every placeholder under a name, and SQLite looks each name up among the
    // ones before it, so a statement costs there the square of its values: one row a statement,
    // prepared once, is the quickest. PostgreSQL pays a round trip a statement instead: some
    // 800 values a statement, far below its limit.
    const qsizetype porSentencia =
        isPostgres() ? qMax<qsizetype>(1, 800 / qMax<qsizetype>(1, filas.first().size())) : 1;
    const auto correr = [&](qsizetype desde, qsizetype hasta, qsizetype deA) {
        if (desde >= hasta) {
            return true;
        }
        const QString sql = cabeza + QStringList(deA, fila).join(QLatin1Char(','));
        QList<Parametros> lotes;
        for (qsizetype i = desde; i < hasta; i += deA) {
            Parametros valores;
            for (qsizetype k = i; k < i + deA; ++k) {
                valores += filas.at(k);
            }
            lotes << valores;
        }
        const bool wasFailed = m_failed;
        const Outcome out = execute(sql, lotes, nullptr);
        if (!out.ok) {
            statementFailed(out, sql, wasFailed);
        }
        return out.ok;
    };
    const qsizetype enteras = filas.size() - filas.size() % porSentencia;
    return correr(0, enteras, porSentencia) &&
           correr(enteras, filas.size(), filas.size() - enteras);
}

int clsConnAdmin::Insert(const QString &sSql, const Parametros &parametros)
{
    QString sql = sSql.trimmed();
    while (sql.endsWith(QLatin1Char(';'))) {
        sql.chop(1);
    }
    const QString table = tableOfInsert(sql);
    const QString key = table.isEmpty() ? QString() : autonumberColumn(table);
    const bool returning =
        !key.isEmpty() &&
        !sql.contains(QRegularExpression(QStringLiteral("\\bRETURNING\\b"),
                                         QRegularExpression::CaseInsensitiveOption));
    if (returning) {
        sql += QStringLiteral(" RETURNING ") + quoteIdentifier(key);
    }

    Recordset rs;
    const bool wasFailed = m_failed;
    const Outcome out = execute(sql, parametros, &rs);
    if (!out.ok) {
        statementFailed(out, sSql, wasFailed);
        return -1;
    }
    if (!returning || rs.eof()) {
        return 0;
    }
    return int(rs.Fields(0).toLongLong());
}

Recordset clsConnAdmin::insertarDevolviendo(const QString &cabeza, const QString &fila,
                                            const QList<Parametros> &filas, const QString &devolver,
                                            const Parametros &deCabeza)
{
    const qsizetype porSentencia =
        isPostgres()
            ? filas.size()
            : qMax<qsizetype>(1, kValoresDevolviendo / qMax<qsizetype>(1, filas.value(0).size()));
    if (filas.size() <= porSentencia) {
        const auto [sql, valores] =
            filasEnUna(cabeza, fila, filas, devolver, QStringLiteral(", "), deCabeza);
        return Query(sql, valores);
    }
    // Rows that take several statements go in one transaction (the caller's, or one of their
    // own): between two statements on their own another station could change the table, and the
    // next statement, prepared anew, would hand back rows of another width after the first ones;
    // and a row refused would leave those before it written, where one statement takes them all
    // or none.
    const bool propia = m_depth == 0;
    if (propia) {
        BeginTrans();
    }
    Recordset devueltas;
    for (qsizetype desde = 0; desde < filas.size(); desde += porSentencia) {
        const auto [sql, valores] = filasEnUna(cabeza, fila, filas.mid(desde, porSentencia),
                                               devolver, QStringLiteral(", "), deCabeza);
        Recordset parte = Query(sql, valores);
        if (desde == 0 || !parte.ok()) {
            devueltas = std::move(parte);
            if (!devueltas.ok()) {
                break;
            }
            continue;
        }
        for (parte.MoveFirst(); !parte.eof(); parte.MoveNext()) {
            QVariantList celdas;
            for (int i = 0; i < parte.FieldCount(); ++i) {
                celdas << parte.Fields(i);
            }
            devueltas.appendRow(celdas);
        }
    }
    if (propia) {
        QString numero;
        QString texto;
        if (!CommitTransSinAviso(&numero, &texto)) {
            m_lastError = texto;
            return Recordset::failed(numero, texto);
        }
    }
    if (devueltas.ok()) {
        devueltas.MoveFirst();
    }
    return devueltas;
}

EnCola clsConnAdmin::enCola(const QString &sql, const Parametros &parametros, bool conFilas)
{
    auto respuesta = std::make_shared<RespuestaEnCola>();
    const auto ahora = [&] {
        if (conFilas) {
            respuesta->m_filas = Query(sql, parametros);
            respuesta->m_ok = respuesta->m_filas.ok();
            respuesta->m_afectadas = respuesta->m_ok ? respuesta->m_filas.RecordCount() : -1;
        } else {
            respuesta->m_afectadas = comando(sql, parametros);
            respuesta->m_ok = respuesta->m_afectadas >= 0;
            respuesta->m_filas = respuesta->m_ok
                                     ? Recordset::fromCells({}, {})
                                     : Recordset::failed(QStringLiteral("-1"), m_lastError);
        }
        return respuesta;
    };
    // Only a transaction on a server waits: elsewhere the answer is as near as the statement.
    if (m_depth == 0 || !isPostgres() || m_failed) {
        return ahora();
    }
    const Analisis analisis = analizar(sql);
    const SqlStatement &stmt = *analisis.stmt;
    const QString &unica = analisis.unica;
    QString rechazo = rechazoDeControl(sql, {parametros});
    if (rechazo.isEmpty() && stmt.parameterCount() != parametros.size()) {
        rechazo = QStringLiteral("La sentencia espera %1 parámetros y recibió %2")
                      .arg(stmt.parameterCount())
                      .arg(parametros.size());
    }
    if (!rechazo.isEmpty() || unica.isEmpty()) {
        // Refused before it goes (or several statements, which go by Qt's driver): as now.
        return ahora();
    }
    respuesta->m_conn = this;
    m_cola << Encargo{sql,      unica,     stmt.bindOrder(), parametros,
                      conFilas, respuesta, analisis.numerada};
    return respuesta;
}

EnCola clsConnAdmin::insertarDevolviendoEnCola(const QString &cabeza, const QString &fila,
                                               const QList<Parametros> &filas,
                                               const QString &devolver, const Parametros &deCabeza)
{
    if (m_depth > 0 && isPostgres() && !m_failed && !filas.isEmpty()) {
        const auto [sql, valores] =
            filasEnUna(cabeza, fila, filas, devolver, QStringLiteral(", "), deCabeza);
        return enCola(sql, valores, true);
    }
    auto respuesta = std::make_shared<RespuestaEnCola>();
    respuesta->m_filas = insertarDevolviendo(cabeza, fila, filas, devolver, deCabeza);
    respuesta->m_ok = respuesta->m_filas.ok();
    respuesta->m_afectadas = respuesta->m_ok ? respuesta->m_filas.RecordCount() : -1;
    return respuesta;
}

bool clsConnAdmin::insertarFilasEnCola(const QString &cabeza, const QString &fila,
                                       const QList<Parametros> &filas)
{
    if (filas.isEmpty()) {
        return true;
    }
    if (m_depth == 0 || !isPostgres() || m_failed) {
        return insertarFilas(cabeza, fila, filas);
    }
    // In a pipeline a statement costs no round trip: some 1,000 values each keep them short.
    const qsizetype porSentencia =
        qMax<qsizetype>(1, 1000 / qMax<qsizetype>(1, filas.first().size()));
    for (qsizetype desde = 0; desde < filas.size(); desde += porSentencia) {
        const auto [sql, valores] = filasEnUna(cabeza, fila, filas.mid(desde, porSentencia),
                                               QString(), QStringLiteral(","));
        const EnCola r = enCola(sql, valores);
        if (r->fallida()) {
            return false; // refused before it could wait
        }
    }
    return !m_failed;
}

QString clsConnAdmin::ValidarSql(const QString &sSql)
{
    QString s = sSql;
    return s.replace(QLatin1Char('\''), QStringLiteral("''"));
}

bool clsConnAdmin::TableExists(const QString &tableName)
{
    Outcome out;
    if ((!m_cola.isEmpty() && !ponerAlDia()) || !conexionLista(QString(), out)) {
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    Envio envio(*this);
    return m_engine->tableExists(db, tableName);
}

void clsConnAdmin::cerrar()
{
    if (!QSqlDatabase::contains(m_connectionName)) {
        return;
    }
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (m_depth > 0 && m_inicioEnviado && db.isOpen() && !m_perdida) {
            // Watched as any statement: a frozen link must not hold the program at its exit.
            Envio envio(*this);
            QSqlQuery q(db);
            q.exec(QStringLiteral("ROLLBACK"));
        }
        m_vigia.reset();
        olvidarPreparadas();
        db.close();
    }
    descartarCola();
    m_perdida = false;
    m_transaccionPerdida = false;
    m_depth = 0;
    m_inicioEnEspera = false;
    m_inicioEnviado = false;
    m_afterCommit.clear();
    m_afterTransaction.clear();
    QSqlDatabase::removeDatabase(m_connectionName);
}

clsConnAdmin &ConexionBD()
{
    if (!sharedConnection()) {
        sharedConnection() = std::make_unique<clsConnAdmin>(QString());
    }
    return *sharedConnection();
}

void setConexionBD(std::unique_ptr<clsConnAdmin> connection)
{
    sharedConnection() = std::move(connection);
}

std::unique_ptr<clsConnAdmin> cambiarConexionBD(std::unique_ptr<clsConnAdmin> connection)
{
    std::swap(sharedConnection(), connection);
    return connection;
}

bool hayConexionBD()
{
    return sharedConnection() && sharedConnection()->isOpen();
}
