#pragma once

#include <QString>

// One function of the rights catalogue as one access profile sees it: whether the profile
// enables it, its key, its entity, its name and the profile it was read for.
struct clsFuncion {
    bool Habilitado = false;
    int id = 0;
    QString entidad;
    QString Funcion;
    QString acceso;
};
