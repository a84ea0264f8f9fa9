#pragma once

#include "data/Recordset.h"

#include <QString>
#include <QVariantList>

// The one writer of the parties' ledger CXPG (what each party owes the business and the business
// each party): every row added, changed or deleted goes through it, and so does every outbox row
// (table code Cxpg) that tells the central server of one. A write and the notice it owes go in
// the same transaction, the caller's when there is one, so that the central copy of a party's
// balance cannot miss a payment this station recorded. It holds no state.
//
// A change is Anunciada when the central server must see the rows as they now stand, and Local
// when it touches what stays on this station, or when its caller announces the rows later in
// the same transaction, once they stand as they are to be sent.
class LibroCxPg {
public:
    enum class Aviso { Anunciada, Local };

    // INSERT INTO CXPG (columnas) VALUES (valores): the new row's key, or 0 when it was not
    // stored; the row as stored is queued ("A").
    static qint32 insertar(const QString &columnas, const QString &valores,
                           const QVariantList &parametros);
    // UPDATE CXPG SET asignaciones WHERE donde, the values of the assignments first: the rows
    // changed, or -1 when it failed (then nothing of it is kept). Anunciada: each row whose
    // values changed is queued as it then stands.
    static int actualizar(const QString &asignaciones, const QVariantList &valores,
                          const QString &donde, const QVariantList &parametros, Aviso aviso);
    // Every row of filas queued as deleted ("E"), with the values it had, and deleted.
    static bool borrar(Recordset &filas);

    // Notices of rows written Local earlier in the caller's transaction.
    // The rows of those keys as they stand now, in key order.
    static bool anunciar(const QVariantList &claves);
    // Every row of filas, in their order.
    static bool anunciarFilas(Recordset &filas);
    // Every row of filas, plus the copies the replication mode asks for.
    static bool anunciarLista(Recordset &filas);
};
