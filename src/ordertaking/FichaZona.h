#pragma once

#include <QImage>
#include <QString>

// One zone (floor or area of the premises) of the table map, as its zone button shows it. The
// picture lives only while the map designer is open: zones read from ZONAS carry none.
struct FichaZona {
    QString id;                 // the zone's number as stored: its position when created
    QImage imagen;              // background picture of the designer
    bool imagenCargada = false; // the designer loaded a picture for it
    QString Nombre;             // caption of the zone button; empty in the "no zone" record
};
