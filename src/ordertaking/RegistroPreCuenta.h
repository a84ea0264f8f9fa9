#pragma once

#include "printing/imprimir.h"

#include <QString>

// The pre-bill of an open account, printed and recorded as printed. The record belongs to the
// account, not to the paper: it counts the print on the account's pending lines (which may give
// the account its invoice number, with "Numeracion Cuentas Abiertas") and leaves its audit row,
// and the printing engine only lays out and sends the document it is handed. The record and the
// print are one: the record is committed only once the printer took the job, so a pre-bill that
// did not print is not counted and gives back its number. A courtesy's pre-bill is not recorded.
class RegistroPreCuenta {
public:
    struct Datos {
        QString mesa;
        double descuento = 0;    // the account discount in money, without a percentage
        bool conPropina = false; // with the suggested tip
        QString medioPago;       // the means chosen, or empty
        bool esCortesia = false; // printed for a courtesy: no record
        qint16 cupones = 0;      // GROUPON units on the account
        // The account discount as the order screen keeps it, a percentage of what the lines'
        // own discounts leave; above 0 it stands for descuento. The pre-bill takes that share
        // of the lines it reads and prints, as the payment panel will: lines another station
        // added or took off since the screen read the account are discounted alike.
        double porcentajeDescuento = 0;
    };

    // The account is read at once. Inside a transaction of the caller (prices tried out on the
    // stored lines and rolled back) it is recorded and printed only once that transaction has
    // ended, so the record is never rolled back with it: Pendiente, and a failure then is shown
    // to the operator. SinContenido for an account without value (nothing recorded); NoImpreso,
    // with the reason in *error, when the invoice printer does not answer or refuses the job.
    static imprimir::EstadoDocumento Imprimir(const Datos &datos, QString *error = nullptr);
};
