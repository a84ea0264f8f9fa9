/*
 * Keeps the members in a list in text order and finds a key by linear search while they are few,
 * by hash beyond that. Members are never removed, so the places held in m_indices stay right.
 */
#include "JsonMapa.h"

namespace {
constexpr std::size_t kBusquedaLineal = 16;
}

int JsonMapa::indice(const QString &clave) const
{
    if (m_miembros.size() <= kBusquedaLineal) {
        for (std::size_t i = 0; i < m_miembros.size(); ++i) {
            if (m_miembros[i].first == clave) {
                return int(i);
            }
        }
        return -1;
    }
    return m_indices.value(clave, -1);
}

bool JsonMapa::Add(const QString &clave, JsonValor valor)
{
    if (indice(clave) >= 0) {
        return false;
    }
    m_miembros.emplace_back(clave, std::move(valor));
    // The 17th member brings all 17 into the index, itself included; each later one adds only
    // itself.
    if (m_miembros.size() == kBusquedaLineal + 1) {
        for (std::size_t i = 0; i < m_miembros.size(); ++i) {
            m_indices.insert(m_miembros[i].first, int(i));
        }
    } else if (m_miembros.size() > kBusquedaLineal + 1) {
        m_indices.insert(clave, int(m_miembros.size() - 1));
    }
    return true;
}

JsonValor JsonMapa::Item(const QString &clave) const
{
    const int i = indice(clave);
    return i < 0 ? JsonValor() : m_miembros[std::size_t(i)].second;
}
