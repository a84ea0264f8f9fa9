#pragma once

#include "data/clsAccesoUsuario.h"
#include "data/clsFuncion.h"

#include <QList>
#include <QString>
#include <QStringList>

// The rights tables: the profiles (ACCESOS), the catalogue of functions (FUNCIONES) and the
// functions each profile enables ("acceso-funcion"). No state; every call runs on the shared
// connection.
class DAO_Accesos {
public:
    // Adds a profile, stored in capitals; a name that exists already is refused by the database.
    void crearAcceso(const QString &acceso);
    // Replaces the enabled functions of the profile with the records of the list, all or nothing.
    bool registrar(const QList<clsFuncion> &lista, const QString &acceso);
    // The whole active catalogue, ordered by entity and function, each record telling whether
    // the profile enables it.
    QList<clsFuncion> getListaFunciones(const QString &acceso);
    // Every entity that some profile uses, with whether this profile enables one of its active
    // functions.
    clsAccesoUsuario::ListaEntidades getListaEntidades(const QString &acceso);
    // The profile names, in the order the table gives them.
    QStringList getAccesos();
    // True when the profile has at least one enabled function.
    bool TieneFunciones(const QString &acceso);
    // The switch of an optional module ("Inventario", "Creditos", "Domicilio", "Contabilidad",
    // "Reservas", "Web"): true when any function of its entities is active. Any other name: false.
    bool getModulo(const QString &modulo);
};
