#pragma once

#include "JsonValor.h"

#include <QHash>
#include <QString>

#include <utility>
#include <vector>

// The members of a JSON object in the order of the text, each key once, keys compared exactly
// (letter case counts).
class JsonMapa {
public:
    // False, and nothing changes, when the key is already there.
    bool Add(const QString &clave, JsonValor valor);
    [[nodiscard]] bool Exists(const QString &clave) const { return indice(clave) >= 0; }
    // The value of the key; the empty value when there is none.
    [[nodiscard]] JsonValor Item(const QString &clave) const;
    [[nodiscard]] int Count() const { return int(m_miembros.size()); }
    // The key and value of the member at a place from 0, in the order of the text.
    [[nodiscard]] const QString &clave(int i) const { return m_miembros[std::size_t(i)].first; }
    [[nodiscard]] const JsonValor &valor(int i) const { return m_miembros[std::size_t(i)].second; }

private:
    [[nodiscard]] int indice(const QString &clave) const;

    std::vector<std::pair<QString, JsonValor>> m_miembros;
    // Filled only once an object is large enough for a linear search to cost more.
    QHash<QString, int> m_indices;
};
