#pragma once

#include <QByteArray>
#include <QString>

// A delivery customer of the older register (table Clientes), tied to its person in PW by
// idTercero.
struct ClienteDomicilio {
    qint32 idTercero = 0;
    QString Nombre;
    QString Direccion;
    QString Telefono;
    QString Documento;
    QString Mail; // kept with the record; no member reads or writes it
    QString Comentarios;
    QByteArray Imagen; // the person's picture as stored
};
