#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// One row of the settings table as read; Null texts read as "".
struct FilaXX0100 {
    QString NOMBRE;
    QString DESCRIPCION;
    QString VR;
    // As stored: a number, Null, or (in an old row) a text.
    QVariant Vr2;
    bool VISIBLE = false;
    QString Usuario;
    QString acceso;
    QByteArray Imagen;
    // The kind of a means of payment (MediosPago::Clase) as stored; Null on other rows.
    QVariant Clase;
};
