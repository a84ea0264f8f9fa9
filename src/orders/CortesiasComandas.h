#pragma once

#include <QString>

// Takes sales out of the money while keeping their trace: an open account given away as a
// courtesy, a settled invoice turned into an employee's personal expense or voided, a settled
// invoice rewritten as a courtesy. Each runs in one transaction of the shared connection (the
// caller's, when there is one); what it prints, prints after the commit. It holds no state.
class CortesiasComandas {
public:
    // Gives the open account away (idfactura below 1: its pending rows; else the rows of that
    // invoice number on it, while still unpaid): each product line copied to CORRECCIONES under
    // the day's next courtesy number with its side dishes posted to stock, every row closed as
    // 'Cortesia' under the courtesy's name and queued, then the courtesy voucher printed. An
    // account already paid, or without rows, is left alone. The courtesy number (the next one
    // when nothing was given away); 0 when the writes failed (the operator has been told why).
    qint32 ConvertirCortesia(const QString &idmesa, const QString &Concepto, qint32 idfactura);
    // Turns a settled invoice into a staff expense of that concept: each product line goes to
    // CORRECCIONES and to the sales summary at value 0, its side dishes, the product and the
    // supplies of its fixed recipe leave stock; every row of the invoice leaves the journal and
    // its discount and withholding postings the outflows journal, all queued. With
    // recuperaNumeracion, when it was the last invoice issued, its number is given again. False
    // when the writes failed (the operator has been told why).
    bool ConvertirGastoPersonal(qint32 idfactura, const QString &Concepto, bool recuperaNumeracion);
    // Voids a settled invoice for the reason given: each product line goes to CORRECCIONES as
    // 'Factura Anulada' with the reason, every row of the invoice leaves the journal, and its
    // postings, the reservation it used and its credit-sale charge to its customer are undone,
    // all queued. False when there was no such invoice or the writes failed.
    bool AnularFactura(qint32 idfactura, const QString &Justificacion);
    // Rewrites a settled invoice in place as a courtesy: its lines go to the sales summary as
    // 'Inventario Cortesia' and lose their value, quantity and kind of payment; its money rows
    // keep the amount in their name ("Valor recibido ventas..-50000") and lose it as a value.
    // Every row changed is queued. False when the writes failed.
    bool RegistrarCortesia(qint32 idfactura);
};
