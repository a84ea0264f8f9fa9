#pragma once

#include "clsFuncion.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// The rights of one user, a snapshot taken at login: every active function of the catalogue with
// whether the user's profile enables it, and every entity that some profile uses with whether
// this profile enables one of its functions. Both are keyed by name without regard to case and
// keep the order in which they were given.
class clsAccesoUsuario {
public:
    using ListaEntidades = QList<QPair<QString, bool>>;

    [[nodiscard]] const QList<clsFuncion> &Funciones() const { return m_funciones; }
    void setFunciones(const QList<clsFuncion> &funciones);
    [[nodiscard]] const ListaEntidades &Entidades() const { return m_entidades; }
    void setEntidades(const ListaEntidades &entidades);

    // The function of that name, or nothing when the catalogue given holds none.
    [[nodiscard]] std::optional<clsFuncion> funcion(const QString &nombre) const;
    // The flag of that entity, or nothing when it is not a key.
    [[nodiscard]] std::optional<bool> entidad(const QString &nombre) const;

    // Adds one function under its name; a function of the same name is replaced.
    void addFuncion(const clsFuncion &objFuncion);
    // Empties both the functions and the entities.
    void clearAccesos();

private:
    static QString clave(const QString &nombre) { return nombre.toCaseFolded(); }

    QList<clsFuncion> m_funciones;
    QHash<QString, qsizetype> m_indiceFunciones;
    ListaEntidades m_entidades;
    QHash<QString, qsizetype> m_indiceEntidades;
};
