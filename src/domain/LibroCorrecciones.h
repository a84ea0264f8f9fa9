#pragma once

#include "data/clsConnAdmin.h"

#include <QList>
#include <QString>
#include <QVariantList>

class Recordset;

// The one writer of the audit log CORRECCIONES (deleted lines, courtesies, reversed invoices,
// changed tips and deposits ...): every row added or deleted goes through it, and so does every
// outbox row (table code Correcciones) that tells the central server of one. A write and the
// notice it owes go in the same transaction, the caller's when there is one. It holds no state.
//
// A write is Anunciada when the central server must see the row, and Local when the row stays on
// this station or its caller announces it later in the same transaction (anunciarFila), once it
// stands as it is to be sent.
class LibroCorrecciones {
public:
    enum class Aviso { Anunciada, Local };

    // INSERT INTO CORRECCIONES (columnas) VALUES (valores): the new row's key, or 0 when it was
    // not stored. Anunciada: the row as stored is queued ("A").
    static qint32 insertar(const QString &columnas, const QString &valores,
                           const QVariantList &parametros, Aviso aviso);
    // INSERT INTO CORRECCIONES (columnas) consulta, Local: the rows added, or -1.
    static int insertarSeleccion(const QString &columnas, const QString &consulta,
                                 const QVariantList &parametros);
    // Rows of one shape (tupla: "(?, ?, ...)", one element of filas each), Local, as one
    // statement where the engine allows: false when they were not stored.
    static bool insertarVarias(const QString &columnas, const QString &tupla,
                               const QList<Parametros> &filas);
    // One row, Local, sent with the transaction's queue; with devolver, handed back as stored.
    static EnCola insertarEnCola(const QString &columnas, const QString &valores,
                                 const QVariantList &parametros, bool devolver = false);
    // Deletes, with the transaction's queue, the rows donde picks: rows written earlier in the
    // same transaction and never announced.
    static EnCola borrarEnCola(const QString &donde, const QVariantList &parametros);

    // The current row of fila, written Local earlier in the caller's transaction ("A").
    static bool anunciarFila(const Recordset &fila);
};
