/*
 * Keeps each list beside a hash from case-folded name to list position, so a lookup needs no scan
 * and the lists keep their order. Positions stay valid because entries are only appended or
 * replaced in place, and a list is emptied together with its hash.
 */
#include "clsAccesoUsuario.h"

void clsAccesoUsuario::setFunciones(const QList<clsFuncion> &funciones)
{
    m_funciones.clear();
    m_indiceFunciones.clear();
    for (const clsFuncion &f : funciones) {
        addFuncion(f);
    }
}

void clsAccesoUsuario::setEntidades(const ListaEntidades &entidades)
{
    m_entidades.clear();
    m_indiceEntidades.clear();
    for (const auto &e : entidades) {
        const QString k = clave(e.first);
        auto it = m_indiceEntidades.constFind(k);
        if (it != m_indiceEntidades.constEnd()) {
            // A repeated name keeps its first place and spelling but takes the last flag: ("Caja",
            // true) then ("CAJA", false) leaves ("Caja", false).
            m_entidades[*it].second = e.second;
            continue;
        }
        m_indiceEntidades.insert(k, m_entidades.size());
        m_entidades.append(e);
    }
}

std::optional<clsFuncion> clsAccesoUsuario::funcion(const QString &nombre) const
{
    auto it = m_indiceFunciones.constFind(clave(nombre));
    if (it == m_indiceFunciones.constEnd()) {
        return std::nullopt;
    }
    return m_funciones.at(*it);
}

std::optional<bool> clsAccesoUsuario::entidad(const QString &nombre) const
{
    auto it = m_indiceEntidades.constFind(clave(nombre));
    if (it == m_indiceEntidades.constEnd()) {
        return std::nullopt;
    }
    return m_entidades.at(*it).second;
}

void clsAccesoUsuario::addFuncion(const clsFuncion &objFuncion)
{
    const QString k = clave(objFuncion.Funcion);
    auto it = m_indiceFunciones.constFind(k);
    if (it != m_indiceFunciones.constEnd()) {
        m_funciones[*it] = objFuncion;
        return;
    }
    // The size before the append is the new entry's position, so the index is recorded first.
    m_indiceFunciones.insert(k, m_funciones.size());
    m_funciones.append(objFuncion);
}

void clsAccesoUsuario::clearAccesos()
{
    m_funciones.clear();
    m_indiceFunciones.clear();
    m_entidades.clear();
    m_indiceEntidades.clear();
}
