#pragma once

#include <QList>
#include <QString>

// What is produced on the premises and not yet closed (rows of Produccion of concept
// "Produccion" in state "Abierto", whatever their day). The stock ledger owns the table; the
// live balance and the production screen read it here, through one statement.
class DAO_Produccion {
public:
    // One open quantity: a produced code, or the base supply of a produced presentation with
    // the quantity in its own units (enBase: it enters the base's stock, its recipe was not
    // made).
    struct CantidadAbierta {
        QString Codigo;
        QString Nombre; // not filled
        double Cantidad = 0;
        bool enBase = false;
    };

    // Per produced code the sum of its open quantities, then per base supply (Padre) the open
    // quantities of its presentations times their content, in code order. Each batch counts once
    // in each: a base supply is its own parent, so its own batches are not counted again as a
    // presentation's, and equal quantities of two sources stay two rows. One empty element
    // (empty Codigo) when nothing is open.
    QList<CantidadAbierta> getCantidadProducidaAbierta();
};
