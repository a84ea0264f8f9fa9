#pragma once

#include <QString>

// One table button of the map, placed in the 9000 x 7500 design area. posicionX holds the TOP
// edge and posicionY the LEFT edge, as the map designer has always stored them.
struct FichaMesa {
    QString idmesa;        // the table's name: its caption and the key of its account
    qint16 Zona = 0;       // position of its zone in the zone list (not ZONAS.id)
    QString archivoImagen; // picture chosen in the designer; never stored
    double posicionX = 0;  // top
    double posicionY = 0;  // left
    double ancho = 0;      // width
    double Alto = 0;       // height
    bool activa = false;   // kept: true for every stored table; the designer clears it to delete
};
