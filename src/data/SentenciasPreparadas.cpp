#include "SentenciasPreparadas.h"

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
