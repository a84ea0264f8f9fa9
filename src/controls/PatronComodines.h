#pragma once

#include <QString>

#include <optional>

// The wildcard patterns of the grid filter and the search box: "*" any run of characters (none
// included), "?" any one character, "#" any one digit, "[list]" one character of the list (ranges
// such as a-z allowed) and "[!list]" one character outside it; every other character matches only
// itself, with its case. A pattern with an unclosed "[" is malformed.
class PatronComodines {
public:
    explicit PatronComodines(const QString &patron);

    [[nodiscard]] bool valido() const { return m_valido; }
    // Empty when the pattern is malformed.
    [[nodiscard]] std::optional<bool> coincide(const QString &texto) const;

private:
    [[nodiscard]] bool desde(const QString &texto, qsizetype t, qsizetype p) const;
    // Length of the bracket list that starts at p (the "[" included), 0 when unclosed.
    [[nodiscard]] qsizetype largoLista(qsizetype p) const;
    [[nodiscard]] bool enLista(QChar c, qsizetype p, qsizetype largo) const;

    QString m_patron;
    bool m_valido = true;
};
