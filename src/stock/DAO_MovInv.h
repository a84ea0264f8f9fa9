#pragma once

#include "FichaMovimiento.h"

#include <QString>

#include <optional>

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

    // Posts the purchase of a stock item at the close: one "Compra" movement with the absolute
    // quantity and the unit cost |valor / cantidad|; for a presentation on no count list also one
    // for its base item, in the base item's units (content x quantity at unit cost / content).
    // A presentation whose base item does not exist becomes its own base item. An unknown item
    // or a quantity of 0 posts nothing. False, with the operator told why, when a movement was
    // refused or the code is no 32-bit whole number: nothing of it is kept.
    bool setCompra(const QString &codigo, double cantidad, double valor);

    // True for the concepts that never go to a station server (compared exactly).
    static bool esConceptoInterno(const QString &concepto);
    // A stock item's code as the whole number a movement stores; empty, with the operator told
    // which item it is, when it is no 32-bit whole number.
    static std::optional<qint32> codigoMovimiento(const QString &codigo, const QString &nombre);
    // The working date as the descriptions of movements carry it ("dd/mm/yyyy").
    static QString fechaDetalle();
};
