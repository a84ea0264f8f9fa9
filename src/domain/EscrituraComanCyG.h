#pragma once

#include "RegistroComanCyG.h"
#include "data/clsConnAdmin.h"

#include <QString>
#include <QVariantList>

class Recordset;

// The one writer of the outflows journal COMANCYG, for every subsystem that adds or removes a
// row (purchases and transfers, sales discounts and withholdings, payments from the till,
// reservations' deposits): every row added or deleted goes through it, and so does every outbox
// row (table code Comancyg) that tells the central server of one. A write and its notice go in
// one transaction, the caller's when there is one; a notice carries the row as stored, or as it
// was when it goes. It sits in the data layer because its callers span the folders from the
// payables up to the reservations; the rules of what each row holds stay with them. It holds no
// state.
class EscrituraComanCyG {
public:
    // Empty Fecha, Hora and Mesero take the working date, the current time and the current
    // user's name; amounts are kept to ten-thousandths. The new row's key, or -1 when it could
    // not be written (the operator has been told why).
    static qint32 registrar(const RegistroComanCyG &fila);
    // The same row for a writer whose statements do not wait for their answers (enCola): its
    // insert hands the row back as stored, and anunciar queues the notice from that answer once
    // the caller has it.
    static EnCola registrarEnCola(const RegistroComanCyG &fila);
    // Queues the notice of a row registrarEnCola wrote; false when the row was not written.
    static bool anunciar(const EnCola &escrita);

    // Queues the current row of fila as deleted ("E"), with the values it had, and deletes it;
    // false when a write failed (then nothing of it is kept).
    static bool borrarFila(const Recordset &fila);
    // Every row of filas, in their order.
    static bool borrarFilas(Recordset &filas);
    // Deletes the rows donde picks, announcing none (the emptying of the journal at the daily
    // close, once its rows are copied to the history): the rows deleted, or -1.
    static int borrar(const QString &donde, const QVariantList &parametros = {});
};
