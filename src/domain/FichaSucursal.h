#pragma once

#include <QString>

// One branch or agency of a counterparty (SUCYAGEN) with its municipality (PSyAG).
struct FichaSucursal {
    int idTercero = 0;
    QString Tercero;
    QString IdSyA;
    QString Nombre;
    QString Direccion;
    QString Telefono;
    QString NombreMunicipio;
    QString NombreDpto;
    QString Codigo;
    QString idCliente;
};
