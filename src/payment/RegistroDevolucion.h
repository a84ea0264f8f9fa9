#pragma once

#include <QString>

// The return of a product sold on an invoice: a "Devolucion" stock movement that brings the
// quantity back into the product's stock item at the value of the return, and the return
// voucher ("Bono Devolucion") in the audit log, numbered one after the last voucher. It prints
// nothing and creates no payment, credit or ledger row.
class RegistroDevolucion {
public:
    // Records the return, the movement and the voucher in one transaction. codigo is the chosen
    // product's code ("" for a name typed without choosing a product: the movement then carries
    // no stock item). The voucher's number, or 0 when nothing was recorded (the operator has been
    // told why).
    [[nodiscard]] qint32 registrar(const QString &codigo, const QString &nombre, double cantidad,
                                   double valor, const QString &factura);
};
