#pragma once

#include "JsonValor.h"

#include <vector>

// The elements of a JSON array in the order of the text, counted from 1.
class JsonLista {
public:
    void Add(JsonValor valor) { m_elementos.push_back(std::move(valor)); }
    [[nodiscard]] int Count() const { return int(m_elementos.size()); }
    // The element at a place from 1 to Count(); the empty value outside.
    [[nodiscard]] JsonValor Item(int indice) const
    {
        return indice >= 1 && indice <= Count() ? m_elementos[std::size_t(indice - 1)]
                                                : JsonValor();
    }

private:
    std::vector<JsonValor> m_elementos;
};
