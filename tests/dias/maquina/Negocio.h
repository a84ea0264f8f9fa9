#pragma once

#include "Modelo.h"

class Azar;

// The business a run works in, built on the fresh database the way its owner would build it:
// the settings drawn from the real keys within their documented ranges and applied through the
// general configuration, the printers of the preparation areas, the tax slots, the inventory
// lists, the means of payment, the staff, customers and suppliers, and a catalogue of supplies,
// bases and products with recipes and side dishes written through the item editor's store.
class Negocio {
public:
    // Names the settings drawn, one "key = value" a line.
    static QStringList ajustar(Azar &azar, Modelo &modelo);
    // False, with *error, when something could not be created.
    static bool crear(Azar &azar, Modelo &modelo, QString *error);

    // The printers installed: the invoice printer and each area's with its backup.
    static const QString kCaja;
    static const QString kCocina;
    static const QString kCocinaRespaldo;
    static const QString kBar;
    static const QString kBarRespaldo;
};
