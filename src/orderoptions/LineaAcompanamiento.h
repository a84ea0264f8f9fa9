#pragma once

#include <QString>

// One stored side dish of an order line, as the corrections and the prints read it.
struct LineaAcompanamiento {
    qint32 CodProducto = 0;
    qint32 CodInsumo = 0;
    double cantidad = 0;
    double Costo = 0;
    QString Acompanamiento; // name of the side-dish item
    QString NombreProducto; // name of the ordered product's stock item
};
