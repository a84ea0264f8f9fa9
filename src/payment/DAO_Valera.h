#pragma once

#include <QList>
#include <QStringList>

// The numbered vouchers registered on the working day, table Valeras. No road of the program
// reaches it.
class DAO_Valera {
public:
    // Registers the voucher number with the time "HH:mm" and the working date. False when it
    // could not be written (the operator has been told why).
    bool registrar(qint32 valor);
    // One position per voucher number from inicial to final, in three lists: the number, "1"
    // when that voucher was registered on the working date ("0" otherwise) and the time it was
    // registered ("" when it was not). Three empty lists when final is below inicial.
    QList<QStringList> ListaValeras(qint32 inicial, qint32 final);
};
