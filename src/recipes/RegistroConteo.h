#pragma once

#include "stock/ExplosionReceta.h"

#include <QList>
#include <QString>

// The physical count of an inventory list as the count screen stores it: every supply with a
// count typed is registered for the day before the working date (its shortage or surplus with
// it), as what was on hand then: what the working day has moved of it so far (sold, bought,
// moved, produced) is taken off the quantity counted now, so that the live balance, and the
// ledger once the day is closed, show what was counted; a supply left blank and not yet counted for
// that day is registered at 0 when the setting "Registro Completo Inventario" is on, and the
// balances at the last close are queued for the central server; all of it in one transaction. On
// the master station the synchroniser, which reads the outbox, is stopped before the first write
// and started again on every road out.
class RegistroConteo {
public:
    // One row of the count screen, as its cells hold it.
    struct Fila {
        QString Codigo;
        QString Nombre;
        QString Padre;
        QString Conteo; // the count typed now, regional number text; empty when none
        QString Fecha;  // a date when the supply is already counted for the day
    };

    // How long the synchroniser is given to end before the count gives up, in milliseconds.
    static constexpr int kEsperaSincronizador = 5000;

    // Empty when the count was stored; otherwise why nothing was. The supplies are registered
    // together (DAO_MovInv::registrarInventarios); when that cannot be done or fails, nothing of
    // it is kept and the count is made as GrabarUnoAUno makes it.
    // explotar: the recipes the day's sales consumed their supplies by.
    [[nodiscard]] static QString Grabar(const QList<Fila> &filas, const ExplosionReceta &explotar);
    // The same count registered one supply after the other (DAO_MovInv::registrarInventario),
    // naming the supply whose registration fails. It stores exactly what Grabar stores.
    [[nodiscard]] static QString GrabarUnoAUno(const QList<Fila> &filas,
                                               const ExplosionReceta &explotar);
    // What the count screen says of the date its counts are filed under.
    [[nodiscard]] static QString AvisoFecha();
};
