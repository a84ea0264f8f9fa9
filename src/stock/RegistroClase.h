#pragma once

#include <QString>

// One class of the classification chart PUAB: its code (digits; the length is its level) and
// its name.
struct RegistroClase {
    QString Codigo;
    QString Nombre;
};
