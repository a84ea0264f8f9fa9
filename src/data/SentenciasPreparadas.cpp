#include "SentenciasPreparadas.h"

#include <QSqlResult>

#include <sqlite3.h>

namespace {

// Whether a statement prepared before is running on this thread, and whether SQLite went to
// prepare it again meanwhile. A connection is only used from one thread at a time, and SQLite
// asks its authorizer only while it prepares a statement.
thread_local bool tCorriendo = false;
thread_local bool tPrepararOtraVez = false;

int autorizar(void *, int, const char *, const char *, const char *, const char *)
{
    if (tCorriendo) {
        tPrepararOtraVez = true;
        return SQLITE_DENY;
    }
    return SQLITE_OK;
}

// The first word of a statement, in capitals.
QStringView primeraPalabra(const QString &sql)
{
    qsizetype inicio = 0;
    while (inicio < sql.size() && (sql.at(inicio).isSpace() || sql.at(inicio) == u'(')) {
        ++inicio;
    }
    qsizetype fin = inicio;
    while (fin < sql.size() && sql.at(fin).isLetter()) {
        ++fin;
    }
    return QStringView(sql).mid(inicio, fin - inicio);
}

bool es(QStringView palabra, QStringView verbo)
{
    return palabra.compare(verbo, Qt::CaseInsensitive) == 0;
}

bool leeOEscribeFilas(QStringView verbo)
{
    for (const QStringView filas :
         {u"SELECT", u"INSERT", u"UPDATE", u"DELETE", u"WITH", u"REPLACE", u"VALUES"}) {
        if (es(verbo, filas)) {
            return true;
        }
    }
    return false;
}

} // namespace

void SentenciasPreparadas::vigilar(sqlite3 *conexion)
{
    sqlite3_set_authorizer(conexion, autorizar, nullptr);
}

SentenciasPreparadas::Corrida SentenciasPreparadas::ejecutar(QSqlQuery &consulta)
{
    tPrepararOtraVez = false;
    tCorriendo = true;
    const bool ok = consulta.exec();
    tCorriendo = false;
    if (tPrepararOtraVez) {
        tPrepararOtraVez = false;
        return Corrida::Preparar;
    }
    return ok ? Corrida::Hecha : Corrida::Fallida;
}

namespace {

// A value bound as Qt's SQLite driver binds it; a text is read in place while the statement
// runs (the caller keeps valores alive until then, and the bindings are cleared after it).
int enlazar(sqlite3_stmt *s, int i, const QVariant &v)
{
    if (!v.isValid() || v.isNull()) {
        return sqlite3_bind_null(s, i);
    }
    switch (v.typeId()) {
    case QMetaType::QString: {
        const QString *texto = static_cast<const QString *>(v.constData());
        if (texto->isNull()) {
            return sqlite3_bind_null(s, i);
        }
        return sqlite3_bind_text16(s, i, texto->utf16(), int(texto->size() * sizeof(QChar)),
                                   SQLITE_STATIC);
    }
    case QMetaType::QByteArray: {
        const QByteArray *bytes = static_cast<const QByteArray *>(v.constData());
        if (bytes->isNull()) {
            return sqlite3_bind_null(s, i);
        }
        return sqlite3_bind_blob(s, i, bytes->constData(), int(bytes->size()), SQLITE_STATIC);
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        return sqlite3_bind_int(s, i, v.toInt());
    case QMetaType::Double:
        return sqlite3_bind_double(s, i, v.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(s, i, v.toLongLong());
    default: {
        const QString texto = v.toString();
        return sqlite3_bind_text16(s, i, texto.utf16(), int(texto.size() * sizeof(QChar)),
                                   SQLITE_TRANSIENT);
    }
    }
}

} // namespace

std::optional<SentenciasPreparadas::Directa>
SentenciasPreparadas::ejecutarDirecta(QSqlQuery &consulta, const QVariantList &valores)
{
    const QSqlResult *resultado = consulta.result();
    const QVariant h = resultado ? resultado->handle() : QVariant();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3_stmt*") != 0) {
        return std::nullopt;
    }
    sqlite3_stmt *s = *static_cast<sqlite3_stmt *const *>(h.constData());
    if (!s || sqlite3_bind_parameter_count(s) != valores.size()) {
        return std::nullopt;
    }
    sqlite3 *conexion = sqlite3_db_handle(s);
    sqlite3_reset(s);
    int rc = SQLITE_OK;
    for (qsizetype i = 0; rc == SQLITE_OK && i < valores.size(); ++i) {
        rc = enlazar(s, int(i) + 1, valores.at(i));
    }
    if (rc == SQLITE_OK) {
        tPrepararOtraVez = false;
        tCorriendo = true;
        rc = sqlite3_step(s);
        tCorriendo = false;
    }
    Directa d;
    d.conFilas = sqlite3_column_count(s) > 0;
    const bool hecha = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (hecha) {
        d.afectadas = sqlite3_changes(conexion);
    }
    // The failure's own code comes back from the reset (SQLITE_ERROR alone says little). The
    // texts were lent to the statement for this run only: the caller's values may be gone as
    // soon as it returns, so none stays bound to a statement kept for the next run.
    const int alReiniciar = sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (hecha && !tPrepararOtraVez) {
        d.corrida = Corrida::Hecha;
        return d;
    }
    d.corrida = tPrepararOtraVez ? Corrida::Preparar : Corrida::Fallida;
    tPrepararOtraVez = false;
    d.numero = QString::number(alReiniciar != SQLITE_OK ? alReiniciar : rc);
    d.texto = QString::fromUtf16(static_cast<const char16_t *>(sqlite3_errmsg16(conexion)));
    return d;
}

bool SentenciasPreparadas::guardable(const QString &sql)
{
    return leeOEscribeFilas(primeraPalabra(sql));
}

bool SentenciasPreparadas::cambiaLoPreparado(const QString &sql)
{
    const QStringView v = primeraPalabra(sql);
    if (leeOEscribeFilas(v)) {
        return false;
    }
    // A transaction's beginning and end touch no schema.
    for (const QStringView control :
         {u"BEGIN", u"COMMIT", u"END", u"ROLLBACK", u"SAVEPOINT", u"RELEASE", u"SET"}) {
        if (es(v, control)) {
            return false;
        }
    }
    return true;
}

QSqlQuery *SentenciasPreparadas::tomar(const QString &sql)
{
    const auto it = m_porTexto.constFind(sql);
    if (it == m_porTexto.constEnd()) {
        return nullptr;
    }
    m_orden.splice(m_orden.begin(), m_orden, *it);
    return &m_orden.front().second;
}

QSqlQuery *SentenciasPreparadas::guardar(const QString &sql, QSqlQuery consulta)
{
    olvidar(sql);
    while (qsizetype(m_orden.size()) >= kCapacidad) {
        m_porTexto.remove(m_orden.back().first);
        m_orden.pop_back();
    }
    m_orden.emplace_front(sql, std::move(consulta));
    m_porTexto.insert(sql, m_orden.begin());
    return &m_orden.front().second;
}

void SentenciasPreparadas::olvidar(const QString &sql)
{
    const auto it = m_porTexto.find(sql);
    if (it == m_porTexto.end()) {
        return;
    }
    m_orden.erase(*it);
    m_porTexto.erase(it);
}

void SentenciasPreparadas::vaciar()
{
    m_porTexto.clear();
    m_orden.clear();
}
