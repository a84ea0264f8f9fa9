#pragma once

#include "clsCosto.h"

#include <QList>

// The dated cost snapshots COSTOS: one row per supply and working date with its average and
// last-in unit costs from the cost query (CONSULTACOSTOS). The daily close sends the working
// date's rows to the central server. It holds no state.
class DAO_Costos {
public:
    // Every row of the cost query, in its order: code, name, unit, average cost (purchases plus
    // recipe) and last-in cost (likewise); id and CostoPEPS 0. Empty when it has no row.
    QList<clsCosto> getAll();
    // Appends a snapshot of the object dated the working date and queues that very row for the
    // central server (table code 17, "A"), in one transaction. False when a write failed
    // (nothing kept, the operator told).
    bool setCosto(const clsCosto &costo);
    // Replaces the old snapshots by the working date's: removes every row dated 90 days or more
    // before it, then adds one row per supply code and name of the cost query (those without a
    // name left out) with the highest figures of the group. Queues nothing. One transaction:
    // false, with nothing kept, when a write failed (the operator told).
    bool setAllCosto();
};
