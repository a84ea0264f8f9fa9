#pragma once

#include "data/DAO_Comunicaciones.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The one writer of the day journal COMANDAS: every row added, changed or deleted goes through
// it, and so does every outbox row (table code Comandas) that tells the central server of one.
// A write and the notice it owes go in the same transaction, the caller's when there is one. The
// callers give the columns and conditions of their statements; what the table is, and how its
// rows reach the central server, is known here only. It holds no state.
//
// A write is Anunciada when the central server must see its rows as they now stand, and Local
// when it touches only what stays on this station (print and dispatch marks, the control row's
// counters) or when its caller announces the rows later in the same transaction, once all of
// them stand as they are to be sent.
class DiarioComandas {
public:
    enum class Aviso { Anunciada, Local };

    // INSERT INTO COMANDAS (columnas) VALUES (valores): the new row's key, or 0 when it was not
    // stored. Anunciada: the row as stored is queued ("A").
    static qint32 insertar(const QString &columnas, const QString &valores,
                           const QVariantList &parametros, Aviso aviso);
    // Rows of one shape (tupla: "(?, ?, ...)", one element of filas each), handed back as stored
    // (clsConnAdmin::insertarDevolviendoEnCola: one statement in the queue of a transaction on a
    // server, one prepared row at a time on SQLite); a failed answer when they were not. Their
    // notices are left to the caller (aviso), which queues them in the order it owes.
    // con: a WITH clause (without the word) whose tables the rows may read, every row the same
    // answer; valoresCon its values.
    static EnCola insertarVarias(const QString &columnas, const QString &tupla,
                                 const QList<Parametros> &filas, const QString &con = {},
                                 const Parametros &valoresCon = {});
    // One row sent with the transaction's queue, handed back as stored.
    static EnCola insertarEnCola(const QString &columnas, const QString &valores,
                                 const QVariantList &parametros);

    // UPDATE COMANDAS SET asignaciones WHERE donde, the values of the assignments first: the rows
    // changed, or -1 when it failed (then nothing of it is kept). Anunciada: each row whose
    // values changed is queued as it then stands (a row written with its own values is not).
    static int actualizar(const QString &asignaciones, const QVariantList &valores,
                          const QString &donde, const QVariantList &parametros, Aviso aviso);
    // The same, Local, handing back the columns devolver names of the rows changed.
    static Recordset actualizarDevolviendo(const QString &asignaciones, const QVariantList &valores,
                                           const QString &donde, const QVariantList &parametros,
                                           const QString &devolver);
    // The same, Local, sent with the transaction's queue; with devolver, those columns of the
    // rows changed come back.
    static EnCola actualizarEnCola(const QString &asignaciones, const QVariantList &valores,
                                   const QString &donde, const QVariantList &parametros,
                                   const QString &devolver = {});

    // Deletes the rows donde picks, announcing none: the rows changed or -1.
    static int borrar(const QString &donde, const QVariantList &parametros);
    // Queues the current row of fila as deleted ("E"), with the values it had, and deletes it.
    static bool borrarFila(const Recordset &fila);

    // Notices of rows the caller wrote Local earlier in its transaction.
    // The rows of those keys as they stand now, in key order.
    static bool anunciar(const QVariantList &claves);
    // The current row of fila, to destino.
    static bool anunciarFila(const Recordset &fila,
                             const QString &destino = DAO_Comunicaciones::kServidorCentral);
    // Every row of filas, in their order.
    static bool anunciarFilas(Recordset &filas);
    // Every row of filas, plus the copies the replication mode asks for.
    static bool anunciarLista(Recordset &filas);
    // The notice of the current row of fila, for a caller that queues many at once (avisar).
    static QVariantList aviso(const Recordset &fila);
    // Queues notices made by aviso, in the order given.
    static bool avisar(const QList<QVariantList> &avisos);
};
