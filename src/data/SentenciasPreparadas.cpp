#include "SentenciasPreparadas.h"

namespace {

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
