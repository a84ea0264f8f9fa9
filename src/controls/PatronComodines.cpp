/*
 * Checks a wildcard pattern once on construction and then matches whole texts against it. The
 * constructor stops at the first unclosed bracket list and marks the pattern invalid, so the
 * matcher can rely on each list having a length. Matching runs left to right and, on a mismatch,
 * goes back to the latest star and lets it take one more character.
 */
#include "PatronComodines.h"

#include <QList>

PatronComodines::PatronComodines(const QString &patron) : m_patron(patron)
{
    for (qsizetype p = 0; p < m_patron.size(); ++p) {
        if (m_patron.at(p) != u'[') {
            continue;
        }
        const qsizetype largo = largoLista(p);
        if (largo == 0) {
            m_valido = false;
            break;
        }
        // Skips the whole list, so a "[" inside it does not open another; the loop's own step
        // passes the "]".
        p += largo - 1;
    }
}

qsizetype PatronComodines::largoLista(qsizetype p) const
{
    qsizetype q = p + 1;
    // "[]" closes at once with length 2 and matches no character, while "[!]" matches any one.
    if (q < m_patron.size() && m_patron.at(q) == u'!') {
        ++q;
    }
    const qsizetype cierre = m_patron.indexOf(u']', q);
    return cierre < 0 ? 0 : cierre - p + 1;
}

bool PatronComodines::enLista(QChar c, qsizetype p, qsizetype largo) const
{
    qsizetype q = p + 1;
    const qsizetype fin = p + largo - 1; // position of "]"
    bool negada = false;
    if (q < fin && m_patron.at(q) == u'!') {
        negada = true;
        ++q;
    }
    bool dentro = false;
    while (q < fin) {
        const QChar desdeC = m_patron.at(q);
        // A dash makes a range only with a character on each side: in "[a-]" both stand for
        // themselves.
        if (q + 2 < fin && m_patron.at(q + 1) == u'-') {
            const QChar hastaC = m_patron.at(q + 2);
            if (c >= desdeC && c <= hastaC) {
                dentro = true;
            }
            q += 3;
        } else {
            if (c == desdeC) {
                dentro = true;
            }
            ++q;
        }
    }
    return negada ? !dentro : dentro;
}

std::optional<bool> PatronComodines::coincide(const QString &texto) const
{
    if (!m_valido) {
        return std::nullopt;
    }
    return desde(texto, 0, 0);
}

bool PatronComodines::desde(const QString &texto, qsizetype t, qsizetype p) const
{
    // Iterative matcher with one back-tracking point per star, linear in practice.
    qsizetype estrellaP = -1;
    qsizetype estrellaT = 0;
    while (t < texto.size()) {
        if (p < m_patron.size()) {
            const QChar c = m_patron.at(p);
            if (c == u'*') {
                estrellaP = ++p;
                estrellaT = t;
                continue;
            }
            qsizetype avance = 1;
            bool ok = false;
            const QChar x = texto.at(t);
            if (c == u'?') {
                ok = true;
            } else if (c == u'#') {
                ok = x.isDigit();
            } else if (c == u'[') {
                avance = largoLista(p);
                ok = enLista(x, p, avance);
            } else {
                ok = (c == x);
            }
            if (ok) {
                p += avance;
                ++t;
                continue;
            }
        }
        if (estrellaP < 0) {
            return false;
        }
        p = estrellaP;
        t = ++estrellaT;
    }
    // The text is used up: leftover stars match nothing, any other leftover is a mismatch.
    while (p < m_patron.size() && m_patron.at(p) == u'*') {
        ++p;
    }
    return p == m_patron.size();
}
