#pragma once

#include <QString>

class Recordset;

// Deletes rows of a replicated table (one keyed by IdComanda: the day journal, the outflows
// journal, the payables ledger) each queued first as a deletion ("E") for the central server,
// carrying the values it had. Rows go by the key they were announced with, so a row another
// station adds meanwhile is neither deleted nor announced. In one transaction, the caller's
// when there is one; false when a write failed (the operator has been told why).
class BorradoAnunciado {
public:
    // The current row of fila.
    static bool borrarFila(const Recordset &fila, const QString &tabla, qint16 codigo);
    // Every row of filas, in their order.
    static bool borrar(Recordset &filas, const QString &tabla, qint16 codigo);
};
