#pragma once

#include <QString>

// The prepayments of accounts, table PrePago: an earlier record of money paid in advance, kept
// by the prepaid accounts of the payables ledger since. No road of the program writes it.
class DAO_PrePago {
public:
    // One row: the kind, the link (the account it belongs to), the working date, the amount,
    // the current user and the means. False when it could not be written (the operator has
    // been told why).
    bool setPrePago(const QString &enlace, double valor, const QString &tipo,
                    const QString &especie);
};
