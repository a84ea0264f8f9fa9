#pragma once

#include <QList>
#include <QString>

// What is produced on the premises and not yet closed (rows of Produccion of concept
// "Produccion" in state "Abierto", whatever their day). The stock ledger owns the table; the
// live balance and the production screen read it here, through one statement.
class DAO_Produccion {
public:
    // One open quantity: a produced code, or the base supply of a produced presentation with
    // the quantity in its own units.
    struct CantidadAbierta {
        QString Codigo;
        QString Nombre; // not filled
        double Cantidad = 0;
    };

    // Per produced code the sum of its open quantities, and per base supply (Padre) the open
    // quantities of its presentations times their content; identical rows merge. One empty
    // element (empty Codigo) when nothing is open.
    QList<CantidadAbierta> getCantidadProducidaAbierta();
};
