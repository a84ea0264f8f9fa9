#pragma once

#include "InformeRollo.h"

// The ticket of one table reservation on the invoice printer: the reserved day large, the
// customer, telephone, hour, table and notes, the deposit and its means when there is one, who
// prints it and the day it was registered. No business header and no foot: it is the
// customer's note of the booking, not a sales document.
class TiqueteReserva : public InformeRollo {
public:
    explicit TiqueteReserva(imprimir &imp) : InformeRollo(imp) {}

    // The ticket of that reservation number: Impreso; SinContenido (nothing started) when there
    // is no such reservation; NoImpreso, with error() saying why, when it could not be read or
    // the printer did not take it.
    Estado reserva(qint32 IdReserva);
};
