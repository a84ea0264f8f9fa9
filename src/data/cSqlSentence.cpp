/*
 * Builds a parameterised word search from the stored SQL pieces.
 */
#include "cSqlSentence.h"

#include "TextoLike.h"

#include <QStringList>

cSqlSentence::Busqueda cSqlSentence::SentenciaBusqueda(const QString &texto) const
{
    Busqueda b;
    if (m_select.isEmpty()) {
        return b;
    }

    QString condiciones;
    // Empty parts are kept, so an empty text still gives one word and WHERE always gets a
    // condition.
    const QStringList palabras = texto.split(QLatin1Char(' '));
    for (qsizetype i = 0; i < palabras.size(); ++i) {
        const QString patron =
            QLatin1Char('%') + TextoLike::literal(palabras.at(i).trimmed()) + QLatin1Char('%');
        // Values follow placeholder order: two marks and two words give four parameters, word by
        // word.
        b.parametros += QVariantList(m_where.count(QLatin1Char('?')), patron);
        condiciones += (i == 0 ? QStringLiteral(" (") : QStringLiteral(" AND (")) + m_where +
                       QStringLiteral(") ");
    }
    b.sql = QStringLiteral("SELECT ") + m_select + QStringLiteral(" FROM ") + m_from +
            QStringLiteral(" WHERE ") + condiciones + m_orderBy;
    return b;
}
