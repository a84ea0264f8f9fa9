#pragma once

#include <QImage>
#include <QString>

// One row of PW, passed by value between the user records and the user screens. An empty record
// (empty texts, zero numbers, no picture) means "no such user": callers test Nombre.
struct FichaUsuario {
    int idTercero = 0;
    int IdEmpleado = 0;
    QString Nombre;
    QString Documento;
    QString pw;
    QString nick;
    QString acceso;
    QString labor;
    QString lugar;
    QString Fecha;
    double Base = 0;
    QImage Imagen;
    QString Telefono;
    QString Direccion;
};
