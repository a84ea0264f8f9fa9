#pragma once

#include "FichaMovimiento.h"

#include <QString>

// The stock movement ledger: every change in the stock of a supply is one row of movinvhoy while
// its working day is open. Every part of the program that moves stock writes through
// registrarMovimiento. It holds no state.
class DAO_MovInv {
public:
    // Writes one movement of the open day with its section number (item) and date (empty: the
    // working date), and queues the row for the central server; a client terminal also sends it
    // to its station server unless the concept is one of the ledger's internal concepts. Empty
    // unit, branch, document number and user take "Unidad", "0", "0" and the logged-in user; an
    // empty control mark is stored as Null. Row and outbox rows are one transaction (the
    // caller's, when there is one): false, with the operator told why, when nothing was written.
    bool registrarMovimiento(const FichaMovimiento &movimiento, double item,
                             const QString &fecha = {});

    // True for the concepts that never go to a station server (compared exactly).
    static bool esConceptoInterno(const QString &concepto);
};
