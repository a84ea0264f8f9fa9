#pragma once

#include <QList>
#include <QString>

// The production the operator lists on the production screen, stored as open production of the
// working day: every listed line or none, so storing again after a refusal never doubles a line.
class RegistroProduccion {
public:
    // One line as the screen holds it: the texts of its cells.
    struct Linea {
        QString Codigo;
        QString Nombre;
        QString Cantidad; // regional number text
        QString Medida;
        QString Costo; // the supply's unit cost; a text that is no number counts 0
    };

    // Stores every line that has a code, in one transaction. Empty when all were stored;
    // otherwise the text that tells the operator why nothing was: the lines without a quantity
    // above 0, named one a line, or the database's refusal.
    [[nodiscard]] static QString Grabar(const QList<Linea> &lineas);
};
