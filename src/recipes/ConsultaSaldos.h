#pragma once

#include "stock/ExplosionReceta.h"

#include "domain/ListadoReporte.h"

#include <QDate>
#include <QList>
#include <QString>

// The stock inquiry's lists for the report grid: the live balances of an inventory list, its
// sold-out supplies and the market list (what to buy to reach each supply's maximum), and the
// balances at the close of a past date rebuilt from the history. Quantities are written by the
// inquiry's rules in the regional notation; days leave as dates and amounts as numbers, for the
// screen to write as it writes a day and money.
class ConsultaSaldos {
public:
    enum class Lista { Saldos, Agotados, Mercado };

    struct Tabla {
        ListadoReporte listado;
        QString NombreArchivo; // title and file name of the exports
    };

    // The list of the inventory list inventario (its name nombreLista, for the titles): every
    // supply by name with the parts of its live balance kept apart (the close or the count of the
    // last closed day, today's transfers, purchases and sales, and the balance); Agotados keeps
    // those whose balance is 0 or less, Mercado those at or below their minimum stock with the
    // purchase that takes them to their maximum. No supply: no column and no row.
    static Tabla Saldos(qint16 inventario, Lista lista, const QString &nombreLista,
                        const ExplosionReceta &explotar);

    // Every supply of the list with its balance at the close of fecha: its count before that day
    // plus its history up to it, split into sales, purchases and other movements, and the unit
    // cost of its latest purchase up to that day.
    static Tabla SaldosFecha(qint16 inventario, const QDate &fecha, const QString &nombreLista);

    // The header of the balance column of SaldosFecha for that date.
    static QString TituloSaldoFecha(const QDate &fecha);

    // Four decimals for a value that is not 0 and lies strictly between -1 and 1, else two.
    static QString ReglaA(double valor);
    // Four decimals strictly between -1 and 1 (0 included), else two.
    static QString ReglaB(double valor);
    // Four decimals strictly between -1 and 1, else the regional default of two: as ReglaB.
    static QString ReglaC(double valor);
};
