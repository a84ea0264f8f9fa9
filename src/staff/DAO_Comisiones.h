#pragma once

#include "data/Recordset.h"

// Staff commissions: the history table Comisiones (one row per person and sold line of a closed
// period, copied from the view RendimientoEmpleado) and the fees the close pays per person. The
// rate and the fee of a line come from the view; nothing here computes them. It holds no state.
//
// A person is the user (PW) of the name the view gives; a name that two users share is the user
// of the lowest idTercero, so a line is never copied or paid twice.
class DAO_Comisiones {
public:
    // Copies the open period's lines of the view into Comisiones, dated the working date. Every
    // call copies them again: the close calls it once, inside its transaction. False when the
    // insert failed (inside a transaction: the transaction is doomed).
    bool setComisionesDia();
    // The fees to pay at the close, one row per person: IDTERCERO, VALOR (the summed fees),
    // NOMBRE. A failed read comes back failed (ok() false).
    Recordset getComisionesDiaRs();
    // The commission history of a range of dates (both included), ordered by EMPLEADO:
    // EMPLEADO, CONCEPTO, VENDIDO, DESCUENTO, COMISION, HONORARIOS. The copied rows grouped by
    // person, product and rate; then every other ledger movement (CXPG, not a "COMISION") of the
    // range of the people who have copied rows up to the end date, grouped by name, concept, date
    // and amount, its concept followed by a blank and its date as dd/mm/yyyy, nothing sold and
    // the amount with its sign turned (a payable to the person adds to the fees). Both dates are
    // rewritten in place to "yyyy/mm/dd"; a date that reads as no date gives an empty history.
    Recordset getComisionesHistoricasRs(QString &fechaInicial, QString &fechaFinal);
};
