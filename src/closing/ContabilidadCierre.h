#pragma once

#include <functional>

class QString;

// The journal lines (Konta) that the daily close posts for the working date when the accounting
// module is active, inside the close's transaction, from the open journals, the payables ledger
// and the sales summary. Every close, partial or final, posts the period it closes (what the open
// journals hold, which the close then empties), so each period of a date reaches the journal
// once; what is kept by date rather than by period (the payables ledger, the day's summary) is
// posted once, by the final close. The postings: sales, discounts, the withholdings customers made,
// tips, delivery charges, the money received per means, the sales tax in the regime "Comun",
// purchases, expenses and transfers with their payments and purchase tax, every movement of the
// payables and receivables ledger, and the cost of what was sold. Every line is dated the working
// date under the voucher "Aut" and the date, kind "Diario"; the party is the counterparty's
// document, empty when there is none.
//
// Each side of the day goes to the account it belongs to (CuentasContables), so the day's lines
// balance to the peso and every account follows what it summarises: the till's cash (110505),
// the bank (111005), the customers' receivables (130505) and the rest of the ledger (220101). A
// row of either sign posts on the side its sign gives, amounts post as they are kept (never
// rounded line by line), a payment goes where the kind of its means says (MediosPago, by code),
// and a withholding a customer made is an advance on the business's own taxes (1355). It holds no
// state; a writer answers false when a statement failed (the close's transaction is then doomed).
class ContabilidadCierre {
public:
    using Progreso = std::function<void(const QString &)>;

    // Everything but the cost of sales, in the fixed order, with its captions: the period, then
    // the ledger.
    bool registrarDia(const Progreso &progreso);
    // What the open journals hold: the period the close empties. Only the lines of settled
    // accounts are sales; an account still open at the close sold nothing.
    bool registrarPeriodo(const Progreso &progreso);
    // The payables and receivables ledger of the working date: each movement written that day
    // (a payment, a note, a deposit, an advance) and each one settled that day, on the party's
    // account with the money or the account on its other side.
    bool registrarCartera(const Progreso &progreso);
    // The cost of what was sold, from the unit costs of the working date's "Ventas" summary rows:
    // debit 613575001 and credit 143010001 of the same amount. Run after the costs are filled.
    bool registrarCostoVentas(const Progreso &progreso);
    // The inventory account (143010001) moved by the change of the stock's value: what the day
    // posted to it so far (purchases, the cost of sales) leaves out what the stock lost or gained
    // with no posting of its own (courtesies, side dishes, production, counts, documents, new
    // costs on the units already there), and one line of the difference makes it up, against
    // the cost of sales. valorAnterior and valorActual are the values the previous final close
    // and this one stored. Run last, after every other posting of the date.
    bool registrarAjusteInventario(double valorAnterior, double valorActual,
                                   const Progreso &progreso);
};
