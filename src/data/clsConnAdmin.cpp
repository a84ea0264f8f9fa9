#include "clsConnAdmin.h"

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

// What is bound for one element of a parameter list.
QVariant bindable(const QVariant &element, bool postgres)
{
    if (!element.isValid() || element.isNull()) {
        return QVariant();
    }
    if (element.typeId() == qMetaTypeId<ParametroNombrado>()) {
        return element.value<ParametroNombrado>().valor;
    }
    switch (element.typeId()) {
    case QMetaType::QString: {
        // QString() is the code's usual empty text; only an empty QVariant means Null.
        const QString s = element.toString();
        return s.isNull() ? QStringLiteral("") : s;
    }
    case QMetaType::QDate:
        return element.toDate().toString(Qt::ISODate);
    case QMetaType::QTime:
        return element.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime:
        return element.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::Bool:
        return postgres ? element : QVariant(element.toBool() ? 1 : 0);
    case QMetaType::Float:
        return double(element.toFloat());
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return element.toLongLong();
    default:
        return element;
    }
}

// A control character that no text of the program holds: PostgreSQL cannot store a NUL at all,
// and the others are keystrokes of a scanner or bytes of a pasted file, never part of a name.
// Tab, line feed and carriage return are ordinary characters of a text.
bool esControl(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0x7F;
}

// Why a text cannot go to the database, or empty when it can: the text as the operator would
// recognise it, each control character shown by its picture (NUL as U+2400), around the first.
QString rechazoDeControl(const QString &texto)
{
    const qsizetype primero =
        std::find_if(texto.cbegin(), texto.cend(), esControl) - texto.cbegin();
    if (primero == texto.size()) {
        return {};
    }
    constexpr qsizetype kAlrededor = 30;
    const qsizetype desde = qMax<qsizetype>(0, primero - kAlrededor);
    const qsizetype hasta = qMin(texto.size(), primero + kAlrededor);
    QString visto;
    if (desde > 0) {
        visto += QStringLiteral("…");
    }
    for (qsizetype i = desde; i < hasta; ++i) {
        const QChar c = texto.at(i);
        visto += !esControl(c) ? c : QChar(c.unicode() == 0x7F ? 0x2421 : 0x2400 + c.unicode());
    }
    if (hasta < texto.size()) {
        visto += QStringLiteral("…");
    }
    return QStringLiteral("El texto «%1» lleva un carácter de control que la base de datos no "
                          "puede guardar ni buscar: quítelo y vuelva a intentarlo.")
        .arg(visto);
}

// The refusal of the first value of the statement (or of the statement itself, where an old
// caller pasted a text into it) that holds a control character.
QString rechazoDeControl(const QString &sql, const QList<Parametros> &lotes)
{
    for (const Parametros &parametros : lotes) {
        for (const QVariant &v : parametros) {
            QString rechazo;
            if (v.typeId() == QMetaType::QString) {
                rechazo = rechazoDeControl(v.toString());
            } else if (v.typeId() == qMetaTypeId<ParametroNombrado>()) {
                rechazo = rechazoDeControl(v.value<ParametroNombrado>().valor);
            }
            if (!rechazo.isEmpty()) {
                return rechazo;
            }
        }
    }
    return rechazoDeControl(sql);
}

// A value in the text form of COPY: what bindable() binds, written as the server reads it from
// a literal, with the characters that delimit fields and rows escaped.
void valorCopia(const QVariant &element, QByteArray &salida)
{
    const QVariant v = bindable(element, true);
    if (!v.isValid() || v.isNull()) {
        salida += "\\N";
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        salida += v.toBool() ? 't' : 'f';
        return;
    case QMetaType::Double: {
        const double d = v.toDouble();
        if (std::isnan(d)) {
            salida += "NaN";
        } else if (std::isinf(d)) {
            salida += d > 0 ? "Infinity" : "-Infinity";
        } else {
            // The shortest text that reads back as the same double.
            char buffer[32];
            const auto r = std::to_chars(buffer, buffer + sizeof buffer, d);
            salida.append(buffer, r.ptr - buffer);
        }
        return;
    }
    case QMetaType::LongLong:
        salida += QByteArray::number(v.toLongLong());
        return;
    case QMetaType::QByteArray:
        // bytea in its hex form, its backslash escaped for COPY.
        salida += "\\\\x" + v.toByteArray().toHex();
        return;
    default:
        break;
    }
    const QByteArray texto = v.toString().toUtf8();
    for (const char c : texto) {
        switch (c) {
        case '\\':
            salida += "\\\\";
            break;
        case '\t':
            salida += "\\t";
            break;
        case '\n':
            salida += "\\n";
            break;
        case '\r':
            salida += "\\r";
            break;
        default:
            salida += c;
        }
    }
}

// The statement with its "?" placeholders numbered as libpq wants them ($1, $2, ...); quoted
// text, quoted names and comments are left as they are.
QByteArray numerarMarcas(const QString &sql)
{
    QString salida;
    salida.reserve(sql.size() + 16);
    int n = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c == u'\'' || c == u'"') {
            const qsizetype fin = sql.indexOf(c, i + 1);
            const qsizetype hasta = fin < 0 ? sql.size() : fin + 1;
            salida += QStringView(sql).mid(i, hasta - i);
            i = hasta - 1;
        } else if (c == u'-' && i + 1 < sql.size() && sql.at(i + 1) == u'-') {
            const qsizetype fin = sql.indexOf(u'\n', i);
            const qsizetype hasta = fin < 0 ? sql.size() : fin;
            salida += QStringView(sql).mid(i, hasta - i);
            i = hasta - 1;
        } else if (c == u'/' && i + 1 < sql.size() && sql.at(i + 1) == u'*') {
            const qsizetype fin = sql.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype hasta = fin < 0 ? sql.size() : fin + 2;
            salida += QStringView(sql).mid(i, hasta - i);
            i = hasta - 1;
        } else if (c == u'?') {
            salida += u'$' + QString::number(++n);
        } else {
            salida += c;
        }
    }
    return salida.toUtf8();
}

// A bound value as libpq takes it: its text and the type the server gives it, the type Qt's
// driver gives the literal it would write (a whole number int4 or int8, a decimal numeric, a
// boolean bool, text and Null left for the statement to decide). Null has no text.
struct ValorPg {
    Oid tipo = 0;
    QByteArray texto;
    bool nulo = false;
};

ValorPg valorPg(const QVariant &element)
{
    constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt4 = 23, kFloat8 = 701, kNumeric = 1700;
    ValorPg r;
    const QVariant v = bindable(element, true);
    if (!v.isValid() || v.isNull()) {
        r.nulo = true;
        return r;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        r.tipo = kBool;
        r.texto = v.toBool() ? "t" : "f";
        return r;
    case QMetaType::LongLong: {
        const qlonglong n = v.toLongLong();
        r.tipo = n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max()
                     ? kInt4
                     : kInt8;
        r.texto = QByteArray::number(n);
        return r;
    }
    case QMetaType::Double: {
        const double d = v.toDouble();
        if (!std::isfinite(d)) {
            r.tipo = kFloat8;
            r.texto = std::isnan(d) ? "NaN" : (d > 0 ? "Infinity" : "-Infinity");
            return r;
        }
        char buffer[32];
        const auto fin = std::to_chars(buffer, buffer + sizeof buffer, d);
        r.tipo = kNumeric;
        r.texto = QByteArray(buffer, int(fin.ptr - buffer));
        return r;
    }
    case QMetaType::QByteArray:
        r.tipo = kBytea;
        r.texto = "\\x" + v.toByteArray().toHex();
        return r;
    default:
        r.texto = v.toString().toUtf8();
        return r;
    }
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

QString quoteIdentifier(const QString &name)
{
    QString n = name;
    n.remove(QLatin1Char('"'));
    return QLatin1Char('"') + n + QLatin1Char('"');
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

// One statement on its way: libpq's transaction status of the session before it (whether a loss
// takes a transaction with it), and the watch over its wait.
class clsConnAdmin::Envio {
public:
    explicit Envio(clsConnAdmin &c) : m_c(c)
    {
        if (!m_c.isPostgres()) {
            return;
        }
        m_pg = m_c.conexionPg();
        if (!m_pg) {
            return;
        }
        m_estado = PQtransactionStatus(m_pg);
        if (m_c.m_vigia) {
            m_c.m_vigia->vigilar(m_pg);
        }
        m_reloj.start();
    }
    ~Envio() { soltar(); }
    Envio(const Envio &) = delete;
    Envio &operator=(const Envio &) = delete;

    void fallo(const QString &sql, Outcome &out)
    {
        soltar();
        if (m_pg) {
            m_c.despuesDeFallar(sql, m_estado, m_reloj.elapsed(), out);
        }
    }

private:
    void soltar()
    {
        if (m_pg && m_c.m_vigia && !m_suelto) {
            m_c.m_vigia->soltar();
        }
        m_suelto = true;
    }

    clsConnAdmin &m_c;
    PGconn *m_pg = nullptr;
    int m_estado = PQTRANS_IDLE;
    QElapsedTimer m_reloj;
    bool m_suelto = false;
};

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

bool clsConnAdmin::reabrir(QString *motivo)
{
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    db.close();
    // The statements the old session had prepared went with it.
    m_sinLiberar.clear();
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
    const SqlStatement stmt(sSql);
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

clsConnAdmin::Outcome clsConnAdmin::enviar(const QString &sSql, const SqlStatement &stmt,
                                           const QList<Parametros> &lotes, Recordset *rows)
{
    Outcome out;
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!rows && stmt.parameterCount() > 0 && isPostgres()) {
        if (PGconn *pg = conexionPg()) {
            return ejecutarPg(pg, sSql, stmt, lotes);
        }
    }
    if (rows && lotes.size() == 1 && isPostgres()) {
        if (PGconn *pg = conexionPg()) {
            const QString unica = sentenciaUnica(stmt.sql());
            if (!unica.isEmpty()) {
                return leerPg(pg, sSql, unica, stmt.bindOrder(), lotes.first(), rows);
            }
        }
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    bool ok;
    int afectadas = 0;
    if (stmt.parameterCount() == 0) {
        ++m_sentencias;
        if (m_observador) {
            m_observador(sSql, {});
        }
        ok = q.exec(stmt.sql());
    } else {
        // Prepared once, run for each set of values.
        ok = q.prepare(stmt.sql());
        const QList<int> &orden = stmt.bindOrder();
        for (qsizetype l = 0; ok && l < lotes.size(); ++l) {
            ++m_sentencias;
            if (m_observador) {
                m_observador(sSql, lotes.at(l));
            }
            for (int i = 0; i < orden.size(); ++i) {
                q.bindValue(i, bindable(lotes.at(l).at(orden.at(i)), isPostgres()));
            }
            ok = q.exec();
            if (ok && !q.isSelect()) {
                afectadas += qMax(0, q.numRowsAffected());
            }
        }
    }
    if (!ok) {
        const QSqlError e = q.lastError();
        out.errorNumber =
            e.nativeErrorCode().isEmpty() ? QStringLiteral("-1") : e.nativeErrorCode();
        out.errorText = e.databaseText().isEmpty() ? e.text() : e.databaseText();
        return out;
    }
    out.ok = true;
    out.rowsAffected =
        q.isSelect() ? 0 : (stmt.parameterCount() == 0 ? qMax(0, q.numRowsAffected()) : afectadas);
    if (rows) {
        const QSqlRecord rec = q.record();
        QStringList columns;
        QList<bool> booleans;
        for (int i = 0; i < rec.count(); ++i) {
            columns << rec.fieldName(i);
            booleans << (rec.field(i).metaType().id() == QMetaType::Bool);
        }
        QVariantList cells;
        const int n = rec.count();
        const bool conBooleanos = booleans.contains(true);
        while (q.next()) {
            for (int i = 0; i < n; ++i) {
                QVariant v = q.value(i);
                if (conBooleanos && booleans.at(i) && !v.isNull() &&
                    v.typeId() != QMetaType::Bool) {
                    v = QVariant(v.toLongLong() != 0);
                }
                cells.append(std::move(v));
            }
        }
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

PGconn *clsConnAdmin::conexionPg() const
{
    const QVariant handle = QSqlDatabase::database(m_connectionName, false).driver()->handle();
    // Qt's driver hands its libpq connection under the name of libpq's structure.
    return qstrcmp(handle.typeName(), "pg_conn*") == 0
               ? *static_cast<PGconn *const *>(handle.constData())
               : nullptr;
}

clsConnAdmin::Outcome clsConnAdmin::ejecutarPg(PGconn *pg, const QString &sSql,
                                               const SqlStatement &stmt,
                                               const QList<Parametros> &lotes)
{
    Outcome out;
    const QByteArray sql = numerarMarcas(stmt.sql());
    const QList<int> &orden = stmt.bindOrder();
    const int n = int(orden.size());
    std::vector<Oid> tipos(n);
    std::vector<const char *> textos(n);
    std::vector<ValorPg> valores(n);
    for (const Parametros &parametros : lotes) {
        ++m_sentencias;
        if (m_observador) {
            m_observador(sSql, parametros);
        }
        for (int i = 0; i < n; ++i) {
            valores[i] = valorPg(parametros.at(orden.at(i)));
            tipos[i] = valores[i].tipo;
            textos[i] = valores[i].nulo ? nullptr : valores[i].texto.constData();
        }
        PGresult *r =
            PQexecParams(pg, sql.constData(), n, tipos.data(), textos.data(), nullptr, nullptr, 0);
        const ExecStatusType estado = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
        if (estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK) {
            // The same number and text as Qt's driver gives for a failed statement.
            const char *codigo = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
            out.errorNumber =
                codigo && *codigo ? QString::fromLatin1(codigo) : QStringLiteral("-1");
            out.errorText = QString::fromUtf8(PQerrorMessage(pg));
            if (codigo && *codigo) {
                out.errorText += QStringLiteral("(%1)").arg(out.errorNumber);
            }
            PQclear(r);
            return out;
        }
        if (estado == PGRES_COMMAND_OK) {
            out.rowsAffected += QByteArray(PQcmdTuples(r)).toInt();
        }
        PQclear(r);
    }
    out.ok = true;
    return out;
}

clsConnAdmin::Outcome clsConnAdmin::leerPg(PGconn *pg, const QString &sSql,
                                           const QString &sentencia, const QList<int> &orden,
                                           const Parametros &parametros, Recordset *rows)
{
    Outcome out;
    ++m_sentencias;
    if (m_observador) {
        m_observador(sSql, parametros);
    }

    // Statements left prepared by a failed execution go first.
    QByteArray lote;
    const qsizetype liberar = m_sinLiberar.size();
    for (const QByteArray &nombre : std::as_const(m_sinLiberar)) {
        lote += "DEALLOCATE " + nombre + ";\n";
    }
    m_sinLiberar.clear();
    QByteArray nombre;
    if (orden.isEmpty()) {
        lote += sentencia.toUtf8();
    } else {
        // What Qt's driver sends in three round trips: the statement prepared with its
        // placeholders untyped, so the server gives each the type its place asks for, then run
        // with each value written as the driver writes it, then freed.
        nombre = "zafiro_lectura_" + QByteArray::number(++m_lecturas);
        const QSqlDriver *driver = QSqlDatabase::database(m_connectionName, false).driver();
        QString valores;
        QSqlField campo;
        for (qsizetype i = 0; i < orden.size(); ++i) {
            const QVariant v = bindable(parametros.at(orden.at(i)), true);
            campo.setMetaType(v.metaType());
            if (!v.isValid() || v.isNull() ||
                (v.typeId() == QMetaType::QByteArray && v.toByteArray().isNull())) {
                campo.clear();
            } else {
                campo.setValue(v);
            }
            if (i > 0) {
                valores += QStringLiteral(", ");
            }
            valores += driver->formatValue(campo);
        }
        lote += "PREPARE " + nombre + " AS " + numerarMarcas(sentencia) + "\n;EXECUTE " + nombre +
                " (" + valores.toUtf8() + ");DEALLOCATE " + nombre;
    }

    if (PQsendQuery(pg, lote.constData()) != 1) {
        out.errorNumber = QStringLiteral("-1");
        out.errorText = QString::fromUtf8(PQerrorMessage(pg)).trimmed();
        return out;
    }
    // The server answers each statement of the batch in order and stops at the first failure.
    const qsizetype filas = liberar + (orden.isEmpty() ? 0 : 1);
    PGresult *datos = nullptr;
    qsizetype n = 0;
    while (PGresult *r = PQgetResult(pg)) {
        const ExecStatusType estado = PQresultStatus(r);
        if (estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK &&
            estado != PGRES_EMPTY_QUERY && out.errorNumber.isEmpty()) {
            const char *codigo = PQresultErrorField(r, PG_DIAG_SQLSTATE);
            out.errorNumber =
                codigo && *codigo ? QString::fromLatin1(codigo) : QStringLiteral("-1");
            out.errorText = QString::fromUtf8(PQresultErrorMessage(r));
            if (codigo && *codigo) {
                out.errorText += QStringLiteral("(%1)").arg(out.errorNumber);
            }
            if (n == filas && !nombre.isEmpty()) {
                m_sinLiberar << nombre;
            }
        }
        if (n == filas && out.errorNumber.isEmpty()) {
            datos = r;
        } else {
            PQclear(r);
        }
        ++n;
    }
    if (!out.errorNumber.isEmpty() || !datos) {
        if (out.errorNumber.isEmpty()) {
            out.errorNumber = QStringLiteral("-1");
            out.errorText = QString::fromUtf8(PQerrorMessage(pg)).trimmed();
        }
        PQclear(datos);
        return out;
    }

    out.ok = true;
    const bool seleccion = PQresultStatus(datos) == PGRES_TUPLES_OK;
    if (!seleccion) {
        out.rowsAffected = QByteArray(PQcmdTuples(datos)).toInt();
        *rows = Recordset::fromCells({}, {});
        PQclear(datos);
        return out;
    }
    // The rows stay as the server sent them; each cell is converted when it is read.
    auto resultado = std::make_shared<const ResultadoPg>(datos);
    *rows = Recordset::fromSource(resultado->columnas(), resultado->filas(), resultado);
    return out;
}

bool clsConnAdmin::copiarFilas(const QString &tabla, const QStringList &columnas,
                               const QList<Parametros> &filas)
{
    if (filas.isEmpty()) {
        return true;
    }
    // A COPY costs two round trips: a few rows go quicker in one insert.
    if (!isPostgres() || filas.size() < kFilasCopia) {
        QStringList marcas(columnas.size(), QStringLiteral("?"));
        return insertarFilas(
            QStringLiteral("INSERT INTO %1 (%2) VALUES ")
                .arg(tabla, columnas.join(QStringLiteral(", "))),
            QLatin1Char('(') + marcas.join(QStringLiteral(", ")) + QLatin1Char(')'), filas);
    }
    const QString sql =
        QStringLiteral("COPY %1 (%2) FROM STDIN").arg(tabla, columnas.join(QStringLiteral(", ")));
    const bool wasFailed = m_failed;
    const Outcome out = copiar(sql, int(columnas.size()), filas);
    if (!out.ok) {
        statementFailed(out, sql, wasFailed);
    }
    return out.ok;
}

clsConnAdmin::Outcome clsConnAdmin::copiar(const QString &sql, int columnas,
                                           const QList<Parametros> &filas)
{
    Outcome out;
    if (!listoParaSentencia(sql, out)) {
        return out;
    }
    out.errorNumber = QStringLiteral("-1");
    out.errorText = rechazoDeControl(sql, filas);
    if (!out.errorText.isEmpty()) {
        return out;
    }
    for (const Parametros &fila : filas) {
        if (fila.size() != columnas) {
            out.errorText = QStringLiteral("La sentencia espera %1 parámetros y recibió %2")
                                .arg(columnas)
                                .arg(fila.size());
            return out;
        }
    }
    PGconn *pg = conexionPg();
    if (!pg) {
        out.errorText = QStringLiteral("La conexión no da acceso al servidor PostgreSQL");
        return out;
    }
    ++m_sentencias;
    if (m_observador) {
        for (const Parametros &fila : filas) {
            m_observador(sql, fila);
        }
    }
    Envio envio(*this);

    // The server's answer to the statement that ends the copy (or refuses it).
    const auto resultado = [&](PGresult *r, ExecStatusType esperado) {
        const bool bien = r && PQresultStatus(r) == esperado;
        if (!bien) {
            const char *estado = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
            if (estado && *estado) {
                out.errorNumber = QString::fromLatin1(estado);
            }
            const char *primario = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
            out.errorText =
                QString::fromUtf8(primario && *primario ? primario : PQerrorMessage(pg)).trimmed();
        }
        PQclear(r);
        return bien;
    };
    if (!resultado(PQexec(pg, sql.toUtf8().constData()), PGRES_COPY_IN)) {
        envio.fallo(sql, out);
        return out;
    }
    QByteArray datos;
    datos.reserve(1 << 17);
    bool enviado = true;
    for (const Parametros &fila : filas) {
        for (int c = 0; c < columnas; ++c) {
            if (c > 0) {
                datos += '\t';
            }
            valorCopia(fila.at(c), datos);
        }
        datos += '\n';
        if (datos.size() >= (1 << 16)) {
            enviado = PQputCopyData(pg, datos.constData(), int(datos.size())) == 1;
            datos.clear();
            if (!enviado) {
                break;
            }
        }
    }
    if (enviado && !datos.isEmpty()) {
        enviado = PQputCopyData(pg, datos.constData(), int(datos.size())) == 1;
    }
    PQputCopyEnd(pg, enviado ? nullptr : "envío interrumpido");
    bool bien = true;
    bool primero = true;
    while (PGresult *r = PQgetResult(pg)) {
        if (primero) {
            bien = resultado(r, PGRES_COMMAND_OK);
            primero = false;
        } else {
            PQclear(r);
        }
    }
    out.ok = bien && !primero;
    if (out.ok) {
        out.rowsAffected = int(filas.size());
    } else if (out.errorText.isEmpty()) {
        out.errorText = QString::fromUtf8(PQerrorMessage(pg)).trimmed();
    }
    if (!out.ok) {
        envio.fallo(sql, out);
    }
    return out;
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

QString clsConnAdmin::ValidarSql(const QString &sSql)
{
    QString s = sSql;
    return s.replace(QLatin1Char('\''), QStringLiteral("''"));
}

bool clsConnAdmin::TableExists(const QString &tableName)
{
    Outcome out;
    if (!conexionLista(QString(), out)) {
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
        if (m_depth > 0 && db.isOpen() && !m_perdida) {
            // Watched as any statement: a frozen link must not hold the program at its exit.
            Envio envio(*this);
            QSqlQuery q(db);
            q.exec(QStringLiteral("ROLLBACK"));
        }
        m_vigia.reset();
        db.close();
    }
    m_perdida = false;
    m_transaccionPerdida = false;
    m_depth = 0;
    m_afterCommit.clear();
    m_afterTransaction.clear();
    m_sinLiberar.clear();
    QSqlDatabase::removeDatabase(m_connectionName);
}

void clsConnAdmin::BeginTrans()
{
    if (m_depth++ > 0) {
        return;
    }
    m_failed = false;
    m_failureReported = false;
    QStringList partes{m_engine->beginTransactionSql()};
    if (!m_engine->writeLockSql().isEmpty()) {
        partes << m_engine->writeLockSql();
    }
    // On a server the beginning and the lock go in one round trip.
    const QString sql = partes.join(QStringLiteral("; "));
    const Outcome out = partes.size() > 1 ? ejecutarVarias(sql) : ejecutarCrudo(sql);
    if (!out.ok) {
        noteFailure(out, sql);
    }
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
        const Outcome confirmado = ejecutarCrudo(QStringLiteral("COMMIT"));
        if (confirmado.ok) {
            // Taken first: an action may begin a transaction of its own.
            const auto acciones = std::exchange(m_afterCommit, {});
            for (const auto &accion : acciones) {
                accion();
            }
            runAfterTransaction();
            return true;
        }
        m_failed = true;
        m_failedNumber = confirmado.errorNumber;
        m_failedText = confirmado.errorText;
        m_failedSql = QStringLiteral("COMMIT");
    }
    execRaw(QStringLiteral("ROLLBACK"));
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
    execRaw(QStringLiteral("ROLLBACK"));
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
    const Outcome out = ejecutarCrudo(sql);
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
        return out;
    }
    const QSqlError e = q.lastError();
    out.errorNumber = e.nativeErrorCode().isEmpty() ? QStringLiteral("-1") : e.nativeErrorCode();
    out.errorText = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    envio.fallo(sql, out);
    return out;
}

clsConnAdmin::Outcome clsConnAdmin::ejecutarVarias(const QString &sql)
{
    Outcome out;
    if (!conexionLista(sql, out)) {
        if (!out.ok && out.errorText.isEmpty()) {
            out.errorText = m_openError;
        }
        return out;
    }
    PGconn *pg = isPostgres() ? conexionPg() : nullptr;
    if (!pg) {
        // Not a server connection: one statement after the other.
        for (const QString &una : sql.split(QStringLiteral("; "))) {
            out = ejecutarCrudo(una);
            if (!out.ok) {
                return out;
            }
        }
        return out;
    }
    Envio envio(*this);
    // The server runs them in order and stops at the first that fails, whose result comes last.
    PGresult *r = PQexec(pg, sql.toUtf8().constData());
    const ExecStatusType estado = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (estado == PGRES_COMMAND_OK || estado == PGRES_TUPLES_OK) {
        PQclear(r);
        out.ok = true;
        return out;
    }
    const char *codigo = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    out.errorNumber = codigo && *codigo ? QString::fromLatin1(codigo) : QStringLiteral("-1");
    out.errorText = QString::fromUtf8(r ? PQresultErrorMessage(r) : PQerrorMessage(pg)).trimmed();
    PQclear(r);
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
    if (m_failed || !conexionLista(QString(), out)) {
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

bool hayConexionBD()
{
    return sharedConnection() && sharedConnection()->isOpen();
}
