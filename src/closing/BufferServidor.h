#pragma once

#include <QString>
#include <QtGlobal>

// What a daily close queues in the outbox for the synchroniser once it has committed: the new
// control row of the day journal (final close), the supplies' balances, the history rows it
// copied, the day's costs and (final close) every summary row of the working date; and the
// pruning of the rows already sent. Each is queued whole or not at all. Also the remission of
// the day's purchases to the establishment's own server, which no road of the program runs.
// It holds no state.
class BufferServidor {
public:
    // The control row of COMANDAS as a change for the central server (table code 6).
    bool registrarControl();
    // The supplies' balances at the last close (19), the history rows above the key desde that
    // the close copied (24) and the working date's cost rows (17), in one transaction.
    bool registrarDia(qint64 desde);
    // The same for the close of that date (ISO) that copied the history rows above desde up to
    // hasta, whenever it is queued.
    bool registrarDia(const QString &fecha, qint64 desde, qint64 hasta);
    // Every summary row of the working date (or of the date given, ISO) in section order, to the
    // central server with that date as its date, and a second copy to the establishment's own
    // server on a client terminal ("Terminal Cliente").
    bool EnviarRventServidor(const QString &fecha = {});
    // Deletes the rows already sent.
    bool limpiar();
    // One confirmed "Remision" line of the stock ledger per purchase line of the outflows journal
    // whose code names a stock item, at its unit cost, to the establishment's own server, with
    // the establishment's identification as counterparty. One transaction; false when a line
    // could not be written (the operator has been told).
    bool RegistrarRemisionCompras();
};
