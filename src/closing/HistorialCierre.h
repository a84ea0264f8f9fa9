#pragma once

#include "domain/RegistroResumen.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

// What the daily close writes of the period it closes, inside its one transaction: the copy of
// the day journal and the outflows journal into the history CONGEN, the sales summary RVENT (one
// row per concept, product, means, area, hour or kind of sale) and, after the day tables are
// emptied, the month summary of a month that has just ended. It holds no state.
//
// Rows of the period are those of the open journals; the summary takes those dated the working
// date and dates its rows with it. Every writer answers false when a statement failed: the
// operator has not been told yet, and the close's transaction is doomed.
class HistorialCierre {
public:
    // A caption of a step, shown to the operator as the close reaches it.
    using Progreso = std::function<void(const QString &)>;

    // The cash figures of the period that the summary's "Efectivo" rows carry.
    struct Efectivo {
        double saldoInicial = 0; // the period's opening cash, read before the control row changes
        double ingresos = 0;
        double egresos = 0;
        double pagos = 0;
        double nuevoSaldo = 0; // the closing balance the close carries into the next period
    };

    // The highest key of the history before the copy: the rows a close copies are those above
    // it. -1 when it could not be read.
    static qint64 ultimaFilaHistorial();
    // Copies the order lines and payment rows (not the control row) into CONGEN dated the working
    // date, and gives the copied rows of a counterparty its document in usuario; desde is the
    // history's highest key before the copy.
    bool copiarComandas(qint64 desde);
    // Copies the rows of the outflows journal (not its control row) into CONGEN dated the working
    // date.
    bool copiarEgresos();
    // The summary rows of the period in their fixed order (sales, courtesies, deletions, totals,
    // purchases, discounts, means of payment, taxes in the regime "Comun", supplier payments,
    // transfers, guests, areas and categories, hours and accounts, suppliers, cash, kinds of
    // sale), the captions told before their groups.
    bool resumir(const Efectivo &efectivo, const QList<RegistroResumen> &clasificacion,
                 const Progreso &progreso);
    // The month summary (RVMES) of the month before the working date's when the working date is
    // the first of a month (December of the year before on 1 January); nothing on other days.
    // It replaces that month's rows, so a second close of the day leaves one set.
    bool CierreMes();
    // The same for the close of that working date.
    bool CierreMes(const QDate &trabajo);

private:
    bool filasDelDia(const Progreso &progreso);
    bool impuestosRecibidos();
    bool comensales();
};
