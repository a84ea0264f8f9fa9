#pragma once

#include "data/Dinero.h"

#include <QString>

// One line of an account, an order ticket or a sales print; each filler sets the fields it needs
// and leaves the rest empty or 0. Money is held exactly (Dinero): a figure is read from a row,
// summed and split as money, and turned into a number only where a row is written or a widget
// takes one.
struct LineaComanda {
    qint32 id = 0;          // IdComanda of the journal line
    QString idmesa;         // account number
    QString NombreProducto; // product name, or the label of a summary line
    qint32 CodigoAB = 0;    // product code as a number
    double cantidad = 0;    // with the journal's sign (sales are negative)
    Dinero valor;           // tax included
    QString Hora;           // "HH:mm:ss"
    QString Mesero;
    QString especie;   // means or kind of payment
    QString detalle;   // note, or the concept of a summary line
    QString descuento; // line discount as a number in text
    qint16 minutosEspera = 0;
    qint16 minutosEnCamino = 0;
    QString Negocio; // business area (or category in sales-by-product lists)
    QString Categoria;
    QString ImpX; // tax name
    Dinero ImpVr; // tax amount
};
