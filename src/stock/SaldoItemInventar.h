#pragma once

#include "LineaConsumoItem.h"

#include <QList>
#include <QString>

// The balance of an item kept by name in the older item table over a period: its portion and
// unit, its last count, what recipes consumed and what was sold, bought and moved in the ledger,
// the balance those make and its difference from the count. Consumption is negative; sales and
// purchases are positive quantities; ledger movements keep their sign.
struct SaldoItemInventar {
    QString Nombre;
    QString Porcion;
    QString Medida;
    double CantidadMedida = 0;
    QString FechaConteo;       // "dd/mm/yyyy"
    double CantidadConteo = 0; // in Medida units
    double ConsumoRecetas = 0;
    double Ventas = 0;
    double Compras = 0;
    double Movimientos = 0;
    double SaldoTeorico = 0;
    double Diferencia = 0; // counted less theoretical
    QList<LineaConsumoItem> Consumos;
};
