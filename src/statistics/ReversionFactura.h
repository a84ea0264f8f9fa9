#pragma once

#include <QString>

// Undoes the settlement of a paid invoice of the open day: its sale lines become pending again on
// the same account (they keep the invoice number, so the next payment settles it again under
// that number), its payment rows keep their amount only in their name, its discount and
// withholding postings, the reservation deposit and the customer credit it used are undone,
// every row of it is queued for the central server and each row changed is copied to the audit
// log; a justification is asked for and recorded when the settings want one. Then the invoice
// prints under the title "Factura Reversada ".
//
// The writes are all or nothing: from the first audit row to the credit sale's removal they run
// in one transaction (the caller's, when there is one), and a failure leaves every table and the
// outbox as they were and prints nothing. It holds no state.
class ReversionFactura {
public:
    enum class Resultado {
        Reversada,    // written and committed (and printed, or the operator told why not)
        NoConfirmada, // the operator answered No: nothing written, the screen refreshes
        Detenida,     // stopped by a check or a missing justification: nothing written
        Fallida,      // the writes failed and were rolled back; the operator has been told
    };

    // The whole reversal of invoice idfactura as the invoices screen runs it, with its questions
    // and messages through the program's dialogs.
    Resultado Reversar(qint32 idfactura);

    // The account of an invoice's rows that still has pending lines; empty when none has. An
    // invoice with lines on an open account cannot be reversed: the open lines would be taken
    // into it.
    static QString cuentaActiva(qint32 idfactura);
    // Whether the invoice has rows in the day journal and money received for it.
    static bool estaPagada(qint32 idfactura);
    // Whether a justification is asked for ("Justificacion Reversiones" or "Email Reversion
    // Facturas").
    static bool pideJustificacion();

    // The writes of the reversal, in one transaction; the checks are made again inside it. False
    // when nothing was written, with the reason in *error.
    bool ReversarFactura(qint32 idfactura, const QString &justificacion, QString *error);

    // The observations printed under the reversed invoice: the justification, a line break and
    // "hora anulación", a blank and the time.
    static QString observaciones(const QString &justificacion, const QString &hora);
};
