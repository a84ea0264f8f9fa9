#pragma once

#include "ExplosionReceta.h"

#include "domain/FichaInsumo.h"

#include <QHash>
#include <QList>
#include <QString>

// The live stock balance of the supplies of one inventory list, as the stock inquiry shows it:
// no table holds it, so it is put together when asked. Each supply starts from the count entered
// for the last closed day (its count dated the day before the working date) and the ledger rows
// dated after that count (what a partial close of the working date posted), else from its balance
// at the last close; today's consumption by sales and side dishes (recipes exploded into their
// supplies) is taken off, and today's purchases, the open day's ledger movements and the
// production not yet closed are added. Pieces are matched to supplies by their whole code.
class SaldoVivo {
public:
    struct Linea {
        FichaInsumo insumo; // as getInsumosInventario reads it
        double inicial = 0; // the count of the last closed day and the ledger after it, else the
                            // balance at the close
        double consumo = 0; // sold today, a positive quantity
        double compras = 0;
        double movimientos = 0; // the open day's ledger rows, counts and differences aside
        double produccion = 0;  // produced items positive, their components negative
        double saldo = 0;       // inicial - consumo + compras + movimientos + produccion
    };

    // The supplies of the list (-1: of every list), by name.
    static QList<Linea> Calcular(qint16 inventario, const ExplosionReceta &explotar);
    // What the working day has moved of each supply of every list so far, by code (none that
    // moved nothing): its live balance less its balance at the last closed day, the ledger rows
    // a partial close dated the working date included. A count is filed at the last closed day,
    // so a count taken now is that count less this.
    static QHash<QString, double> MovidoDesdeElCierre(const ExplosionReceta &explotar);
};
