#pragma once

#include <QString>

// The state of one open account on the table map, derived from its pending order lines: the map
// matches it to a table button by the exact text of Nombre.
struct clsMesa {
    QString Nombre;       // the account number
    bool Ocupada = false; // true for every account read from the journal
    qint16 Personas = 0;  // never filled from the journal
    bool Impresa = false; // its pre-bill has been printed
    QString Mesero;       // the waiter with the largest total; "NN" when none
};
