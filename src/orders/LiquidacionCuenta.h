#pragma once

#include "FilasCuenta.h"

#include "domain/CuentaFactura.h"

#include <QString>

// Settles an open account into a numbered invoice: the last step of the payment panel. It holds
// no state.
class LiquidacionCuenta {
public:
    // What the settlement of an open account reads before it writes, in one round trip inside
    // the caller's transaction (whose write lock it then holds): the account's rows, the invoice
    // number its pending rows already carry (0 for none) and the next one of the numbering.
    struct Lectura {
        FilasCuenta abierta;
        qint32 numeroDeLaCuenta = 0;
        qint32 siguiente = 0;
        bool ok = false; // false when a read failed (the transaction has failed)
    };
    static Lectura leer(const QString &mesa);
    // Tells the operator that the settlement of the account was not stored and must be made
    // again, with its figures: also when the caller's own commit is what failed.
    static void avisarCobroNoGrabado(const CuentaFactura &cuenta);

    // Writes, in one transaction of the shared connection (the caller's, when there is one): the
    // invoice number, the tax bases of the lines rescaled for the line and account discounts, the
    // discount row and at most one withholding row of the outflows journal, the customer, the
    // invoice number, 'Cancelado' and the kind of payment on the lines, the tip or delivery rows
    // taken first from the payments in order and then the sales payment rows, the reservation
    // used with its deposit, an audit row when the tip is not the suggested one, and the outbox
    // rows of the invoice's journal rows and of that audit row. It makes the invoice as stored
    // into cuenta, from the rows its statements hand back, and commits only when the invoice
    // balances (total to pay equal to the sales payments to the currency unit). Once committed,
    // with "Vale Promocion" on, a promotion is drawn for the cash kept and its voucher printed.
    //
    // cuenta: the account as the payment panel leaves it (pagos ordered by means code, the cash
    // entry holding the money kept; propina the tip or delivery charge; cambio the change). Its
    // payments lose what paid the tip, and once the invoice is known whole it holds the
    // invoice as stored (a settlement that failed leaves the account's own figures, and the
    // failure message gives them).
    // responsable: the user who authorised a change of the tip, or "".
    // The invoice number; 0 when nothing was settled (the operator has been told why, and the
    // account stays open for another try). An account whose figures the money type does not
    // hold (RevisionMonto) is refused, before and after the invoice is made. An account with no
    // pending line left, because another station settled it meanwhile, is told as such and
    // *pagadaEnOtraEstacion becomes true: nothing is left to charge on it.
    //
    // leida: what leer read inside the caller's transaction, when the caller read the account
    // to settle it (the settlement then reads nothing of it again).
    qint32 CancelarCuenta(CuentaFactura &cuenta, const QString &responsable,
                          bool *pagadaEnOtraEstacion = nullptr, const Lectura *leida = nullptr);
};
