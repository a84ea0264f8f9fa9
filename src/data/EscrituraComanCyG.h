#pragma once

#include "RegistroComanCyG.h"
#include "clsConnAdmin.h"

// The one writer of a new row of the outflows journal COMANCYG, for every subsystem that adds
// one (purchases and transfers, sales discounts and withholdings, payments from the till): the
// row and its outbox notice (table code 9, "A", to the central server, carrying the row as
// stored) in one transaction, the caller's when there is one.
class EscrituraComanCyG {
public:
    // Empty Fecha, Hora and Mesero take the working date, the current time and the current
    // user's name; amounts are kept to ten-thousandths. The new row's key, or -1 when it could
    // not be written (the operator has been told why).
    static qint32 registrar(const RegistroComanCyG &fila);
    // The same row for a writer whose statements do not wait for their answers (enCola): its
    // insert hands the row back as stored, and anunciar queues the notice from that answer once
    // the caller has it.
    static EnCola registrarEnCola(const RegistroComanCyG &fila);
    // Queues the notice of a row registrarEnCola wrote; false when the row was not written.
    static bool anunciar(const EnCola &escrita);
};
