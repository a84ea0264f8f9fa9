#include "SqliteEngine.h"

#include "FormatoFijo.h"
#include "PatronLike.h"
#include "SentenciasPreparadas.h"

#include "platform/Clock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace {

// How long a statement waits for another connection that holds the file.
constexpr int kEsperaOcupada = 15000;

QString fromSqlite(const unsigned char *text, int bytes)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(text), bytes);
}

// Unicode-aware NOCASE: "tamaño" = "TAMAÑO". Registered under SQLite's own name so that the
// file still opens, with ASCII folding, in any other SQLite tool.
int foldCompare(void *, int lenA, const void *a, int lenB, const void *b)
{
    // Nearly every stored text is plain ASCII: those compare byte by byte with their letters
    // folded, exactly as the full folding orders them, without decoding anything.
    const auto *pa = static_cast<const unsigned char *>(a);
    const auto *pb = static_cast<const unsigned char *>(b);
    const int comun = std::min(lenA, lenB);
    bool ascii = true;
    int resultado = 0;
    for (int i = 0; i < comun; ++i) {
        const unsigned char ca = pa[i];
        const unsigned char cb = pb[i];
        if ((ca | cb) & 0x80) {
            ascii = false;
            break;
        }
        const int fa = (ca >= 'A' && ca <= 'Z') ? ca + 32 : ca;
        const int fb = (cb >= 'A' && cb <= 'Z') ? cb + 32 : cb;
        if (fa != fb) {
            resultado = fa < fb ? -1 : 1;
            break;
        }
    }
    if (ascii) {
        for (int i = comun; i < lenA && ascii; ++i) {
            ascii = !(pa[i] & 0x80);
        }
        for (int i = comun; i < lenB && ascii; ++i) {
            ascii = !(pb[i] & 0x80);
        }
    }
    if (ascii) {
        return resultado != 0 ? resultado : (lenA < lenB ? -1 : (lenA > lenB ? 1 : 0));
    }
    const QString sa = QString::fromUtf8(static_cast<const char *>(a), lenA).toCaseFolded();
    const QString sb = QString::fromUtf8(static_cast<const char *>(b), lenB).toCaseFolded();
    return sa.compare(sb);
}

bool esAscii(const unsigned char *s, int n)
{
    for (int i = 0; i < n; ++i) {
        if (s[i] & 0x80) {
            return false;
        }
    }
    return true;
}

// A pattern read once for every row of a statement: SQLite keeps it beside the statement's
// pattern argument while that argument stays the same.
struct PatronGuardado {
    QByteArray texto;
    char32_t escape;
    PatronLike patron;
};

void likeFunction(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // Without an ESCAPE clause the backslash escapes, as PostgreSQL's LIKE does by default: a
    // pattern made by TextoLike::literal means the same on both engines, with or without it.
    char32_t escape = U'\\';
    if (argc == 3 && sqlite3_value_type(argv[2]) != SQLITE_NULL) {
        const QString e = fromSqlite(sqlite3_value_text(argv[2]), sqlite3_value_bytes(argv[2]));
        if (e.size() != 1 && !(e.size() == 2 && e.at(0).isHighSurrogate())) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape =
            e.size() == 1 ? char32_t(e.at(0).unicode()) : QChar::surrogateToUcs4(e.at(0), e.at(1));
    }
    const auto *crudo = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const int largoPatron = sqlite3_value_bytes(argv[0]);
    const auto *guardado = static_cast<const PatronGuardado *>(sqlite3_get_auxdata(ctx, 0));
    std::unique_ptr<PatronGuardado> nuevo;
    if (!guardado || guardado->escape != escape ||
        guardado->texto != QByteArrayView(crudo, largoPatron)) {
        nuevo.reset(new PatronGuardado{QByteArray(crudo, largoPatron), escape,
                                       PatronLike(QString::fromUtf8(crudo, largoPatron), escape)});
        guardado = nuevo.get();
    }
    const unsigned char *texto = sqlite3_value_text(argv[1]);
    const int largoTexto = sqlite3_value_bytes(argv[1]);
    const PatronLike &patron = guardado->patron;
    sqlite3_result_int(ctx, patron.esAscii() && esAscii(texto, largoTexto)
                                ? patron.coincideAscii(texto, largoTexto)
                                : patron.coincide(fromSqlite(texto, largoTexto)));
    // Handed over last: SQLite may free it before this call returns.
    if (nuevo) {
        sqlite3_set_auxdata(ctx, 0, nuevo.release(),
                            [](void *p) { delete static_cast<PatronGuardado *>(p); });
    }
}

// The number a text holds, as the program reads one (PostgresEngine gives the same reading as
// an expression); NULL when it holds none.
void numeroFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto n = FormatoFijo::leerNumeroUtf8(
        reinterpret_cast<const char *>(sqlite3_value_text(argv[0])), sqlite3_value_bytes(argv[0]));
    if (n) {
        sqlite3_result_double(ctx, *n);
    } else {
        sqlite3_result_null(ctx);
    }
}

template <bool Upper> void caseFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const unsigned char *texto = sqlite3_value_text(argv[0]);
    const int largo = sqlite3_value_bytes(argv[0]);
    // Plain ASCII, the common case of names and codes, changes case byte by byte: the searches
    // that put a whole column in capitals run over every row.
    if (esAscii(texto, largo)) {
        QByteArray out(reinterpret_cast<const char *>(texto), largo);
        for (char &c : out) {
            if (Upper && c >= 'a' && c <= 'z') {
                c = char(c - 32);
            } else if (!Upper && c >= 'A' && c <= 'Z') {
                c = char(c + 32);
            }
        }
        sqlite3_result_text(ctx, out.constData(), largo, SQLITE_TRANSIENT);
        return;
    }
    const QString s = fromSqlite(texto, largo);
    const QByteArray out = (Upper ? s.toUpper() : s.toLower()).toUtf8();
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

// Runs a statement, waiting while another connection holds the file. Turning a new file to WAL
// needs the file to itself, and SQLite answers "database is locked" at once instead of calling
// the busy handler when a second station opens the same new file at that moment.
bool execEsperando(QSqlQuery &q, const QString &sql)
{
    QDeadlineTimer plazo(kEsperaOcupada);
    for (;;) {
        if (q.exec(sql)) {
            return true;
        }
        const QString codigo = q.lastError().nativeErrorCode();
        const bool ocupada =
            codigo == QString::number(SQLITE_BUSY) || codigo == QString::number(SQLITE_LOCKED);
        if (!ocupada || plazo.hasExpired()) {
            return false;
        }
        QThread::msleep(10);
    }
}

sqlite3 *handleOf(QSqlDatabase &db)
{
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) {
        return nullptr;
    }
    return *static_cast<sqlite3 *const *>(v.data());
}

} // namespace

QString SqliteEngine::numerosDeColumna(const QString &columna, const QString &tabla,
                                       const QString &donde) const
{
    QString textos = QStringLiteral("SELECT DISTINCT %1 AS texto FROM %2").arg(columna, tabla);
    if (!donde.isEmpty()) {
        textos += QStringLiteral(" WHERE ") + donde;
    }
    // A bound on the numbers asked of the read would be pushed down into the distinct texts and
    // read each row's number again; SQLite pushes nothing into a subquery with a LIMIT.
    textos += QStringLiteral(" LIMIT -1");
    return QStringLiteral("SELECT %1 AS n FROM (%2)")
        .arg(numeroDeTexto(QStringLiteral("texto")), textos);
}

QString SqliteEngine::describe(const QString &target) const
{
    return QStringLiteral("SQLite, archivo %1").arg(QFileInfo(target).absoluteFilePath());
}

bool SqliteEngine::configure(QSqlDatabase &db, const QString &target, QString *error) const
{
    const QFileInfo info(target);
    if (!info.absoluteDir().exists()) {
        *error = QStringLiteral("La carpeta %1 no existe").arg(info.absolutePath());
        return false;
    }
    db.setDatabaseName(info.absoluteFilePath());
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kEsperaOcupada));
    return true;
}

bool SqliteEngine::prepareSession(QSqlDatabase &db, QString *error) const
{
    sqlite3 *h = handleOf(db);
    if (!h) {
        *error = QStringLiteral("El controlador SQLite no entrega su conexión");
        return false;
    }
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    int rc = sqlite3_create_collation_v2(h, "NOCASE", SQLITE_UTF8, nullptr, foldCompare, nullptr);
    rc |= sqlite3_create_function_v2(h, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr,
                                     nullptr);
    rc |= sqlite3_create_function_v2(h, "like", 3, flags, nullptr, likeFunction, nullptr, nullptr,
                                     nullptr);
    rc |= sqlite3_create_function_v2(h, "upper", 1, flags, nullptr, caseFunction<true>, nullptr,
                                     nullptr, nullptr);
    rc |= sqlite3_create_function_v2(h, "lower", 1, flags, nullptr, caseFunction<false>, nullptr,
                                     nullptr, nullptr);
    rc |= sqlite3_create_function_v2(h, "zafiro_numero", 1, flags, nullptr, numeroFunction, nullptr,
                                     nullptr, nullptr);
    if (rc != SQLITE_OK) {
        *error = QStringLiteral("No se pudieron registrar las funciones de texto de SQLite");
        return false;
    }
    SentenciasPreparadas::vigilar(h);
    QSqlQuery q(db);
    // SQLite's own page cache is 2 MB: enough for a new database, too little once a station
    // keeps years of history, where every statement then reads its pages again from the file and
    // the same sale costs more each year. 32 MB keeps the tables a day works on at hand.
    // A statement that may stop halfway (an INSERT or UPDATE with RETURNING, many rows) keeps
    // the pages it changes in a statement journal; past 64 KB SQLite moves that journal to a
    // file in /var/tmp and writes every later page of the transaction there, some hundreds of
    // writes a sale. Kept in memory it costs nothing: it only serves to undo that statement.
    for (const char *pragma :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", "PRAGMA foreign_keys=OFF",
          "PRAGMA cache_size=-32768", "PRAGMA temp_store=MEMORY"}) {
        if (!execEsperando(q, QString::fromLatin1(pragma))) {
            *error = q.lastError().text();
            return false;
        }
    }
    return true;
}

QString SqliteEngine::translateDdl(const QString &neutral) const
{
    QString s = neutral;
    s.replace(QStringLiteral("{AUTONUMBER}"), QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"));
    s.replace(QStringLiteral("{TEXT}"), QStringLiteral("TEXT COLLATE NOCASE"));
    s.replace(QStringLiteral("{INTEGER}"), QStringLiteral("INTEGER"));
    s.replace(QStringLiteral("{REAL}"), QStringLiteral("REAL"));
    s.replace(QStringLiteral("{DATE}"), QStringLiteral("TEXT"));
    s.replace(QStringLiteral("{TIME}"), QStringLiteral("TEXT"));
    s.replace(QStringLiteral("{BOOLEAN}"), QStringLiteral("BOOLEAN"));
    s.replace(QStringLiteral("{BLOB}"), QStringLiteral("BLOB"));
    s.replace(QStringLiteral("{WD_MINUS_1}"), QStringLiteral("date(wd.f, '-1 day')"));
    // The installation day as the program's clock tells it (the station's own day, fixed in tests).
    s.replace(QStringLiteral("{HOY}"), QLatin1Char('\'') +
                                           platform::Clock::now().date().toString(Qt::ISODate) +
                                           QLatin1Char('\''));
    // A text compared letter for letter, where every other comparison is case-blind.
    s.replace(QStringLiteral("{EXACTO}"), QStringLiteral(" COLLATE BINARY"));
    s.replace(QStringLiteral("{PG_ONLY}"), QStringLiteral("--"));
    return s;
}

namespace {
QString quotedName(QString table)
{
    table.remove(QLatin1Char('"'));
    return QLatin1Char('"') + table + QLatin1Char('"');
}
} // namespace

std::optional<QString> SqliteEngine::autonumberColumn(QSqlDatabase &db, const QString &table) const
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quotedName(table)))) {
        return std::nullopt;
    }
    int pkCount = 0;
    QString candidate;
    while (q.next()) {
        if (q.value(5).toInt() > 0) {
            ++pkCount;
            if (q.value(2).toString().compare(QStringLiteral("INTEGER"), Qt::CaseInsensitive) ==
                0) {
                candidate = q.value(1).toString();
            }
        }
    }
    return pkCount == 1 ? candidate : QString();
}

QStringList SqliteEngine::primaryKey(QSqlDatabase &db, const QString &table) const
{
    QSqlQuery q(db);
    QStringList keys;
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quotedName(table)))) {
        return keys;
    }
    QList<QPair<int, QString>> ordered;
    while (q.next()) {
        if (q.value(5).toInt() > 0) {
            ordered.append({q.value(5).toInt(), q.value(1).toString()});
        }
    }
    std::sort(ordered.begin(), ordered.end());
    for (const auto &p : ordered) {
        keys << p.second;
    }
    return keys;
}

bool SqliteEngine::tableExists(QSqlDatabase &db, const QString &table) const
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND lower(name) = lower(?)"));
    q.addBindValue(QString(table).remove(QLatin1Char('"')));
    return q.exec() && q.next();
}

QString SqliteEngine::compactIntoSql(const QString &copyPath)
{
    QString quoted = copyPath;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("VACUUM INTO '%1'").arg(quoted);
}

QStringList SqliteEngine::companionFiles(const QString &databasePath)
{
    return {databasePath + QStringLiteral("-wal"), databasePath + QStringLiteral("-shm"),
            databasePath + QStringLiteral("-journal")};
}
