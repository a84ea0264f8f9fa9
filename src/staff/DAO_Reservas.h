#pragma once

#include "data/Recordset.h"

#include <QString>

// The table reservations RESERVAS and the money of their deposits in the payables ledger and the
// outflows journal. It holds no state.
class DAO_Reservas {
public:
    // The reservations of one reserved day (a date as text), in the order registered. With
    // soloValidas the pending ones only: idcodigo, Nombre, Pago (the deposit), Detalles, Mesa and
    // "Fecha Registro" (the day it was registered); without, every state: idcodigo, Nombre,
    // Telefono, hora, Personas, Pago, Detalles, Mesa, Especie and Estado. A text that reads as no
    // date gives no row.
    Recordset ConsultarDia(const QString &Fecha, bool soloValidas);
    // Undoes the use of a reservation by a sales invoice that is voided or reversed: the
    // reservation fulfilled by that invoice is pending again and no longer names it, its deposit
    // rows are pending again (no means, no payment date), and the till rows that settled them
    // leave the outflows journal; every row changed or deleted is queued for the central server.
    // One transaction (the caller's, when there is one). True when done, also when no
    // reservation was used by the invoice; false when a write failed.
    bool ReversarReserva(int idfactura);
};
