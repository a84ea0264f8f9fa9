#pragma once

#include <QString>
#include <QtGlobal>

// The one writer of the history of closed days CONGEN and the one source of its outbox rows
// (table code Congen). The central server keeps the history, so every write of it comes here,
// where what travels, and when, is decided once.
//
// The rows a close copies are written Local inside the close's transaction and travel together
// afterwards, by the range of keys that close copied (anunciarDia), in a step the close records
// so that none of them can miss it; a change of rows already in the history (the customer of a
// past invoice) is queued in the transaction of the change. It holds no state.
class EscrituraConGen {
public:
    // Copies the order lines and payment rows of the day journal (not its control row) dated
    // fecha (ISO), then gives the copied rows of a counterparty (keys above desde) its document in
    // usuario. False when a statement failed (then nothing of it is kept).
    static bool copiarComandas(const QString &fecha, qint64 desde);
    // Copies the rows of the outflows journal (not its control row) dated fecha (ISO); a
    // reservation's deposit and its settlement go under their own concept with no invoice number.
    // False when the statement failed.
    static bool copiarEgresos(const QString &fecha);
    // Sets the customer of an invoice's rows of one date (ISO) and queues each of them as it then
    // stands ("A", in key order) in the same transaction: the rows changed, 0 when none, or -1
    // when a write failed (then nothing is kept; the operator has been told).
    static qint32 setClienteFactura(qint32 idTercero, qint32 idfactura, const QString &fecha);

    // The working date's rows above the key desde, with the copies the replication mode asks for.
    static bool anunciarDia(qint64 desde);
    // The rows of that date (ISO) with a key above desde and up to hasta: exactly the rows one
    // close copied, also when they are queued later than the close.
    static bool anunciarDia(const QString &fecha, qint64 desde, qint64 hasta);
};
