#pragma once

#include "data/clsConnAdmin.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class Recordset;

// The one writer of the stock ledger: the open day (movinvhoy), the history (movinv) and the
// whole copy of the closed days (movinv2). Every row added, changed or deleted goes through it,
// and so does every outbox row (table code MovInv) that tells the central server of one, so the
// central copy of a supply's stock cannot miss a movement this station kept. A write and the
// notice it owes go in the same transaction, the caller's when there is one. It holds no state.
//
// It sits with the stock rules rather than in the data layer because where a movement's notice
// goes depends on its concept (the ledger's internal concepts never reach a station server).
// Writes are Local: the stock's stores write the rows, then announce them, as they stand, in the
// same transaction (a count announces its rows together with the supplies it changed).
class LibroMovInv {
public:
    enum class Tabla { Hoy, Historial, Copia };

    // INSERT INTO tabla (columnas) VALUES tuplas RETURNING *: the rows as stored, in the order
    // the engine hands them back; a failed recordset when the statement failed.
    static Recordset insertar(Tabla tabla, const QString &columnas, const QString &tuplas,
                              const QVariantList &parametros);
    // INSERT INTO tabla (columnas) consulta: the rows added, or -1.
    static int insertarSeleccion(Tabla tabla, const QString &columnas, const QString &consulta,
                                 const QVariantList &parametros = {});
    // Rows of one shape (tupla: "(?, ?, ...)", one element of filas each), as one statement
    // where the engine allows: false when they were not stored.
    static bool insertarVarias(Tabla tabla, const QString &columnas, const QString &tupla,
                               const QList<Parametros> &filas);
    // UPDATE tabla SET asignaciones WHERE donde, the values of the assignments first: the rows
    // changed, or -1.
    static int actualizar(Tabla tabla, const QString &asignaciones, const QString &donde,
                          const QVariantList &parametros = {});
    // DELETE FROM tabla WHERE donde (every row when donde is empty): the rows deleted, or -1.
    static int borrar(Tabla tabla, const QString &donde = {}, const QVariantList &parametros = {});

    // The current row of fila queued as deleted ("E", with the values it had) for the central
    // server, then deleted by its ID. One transaction; false when a write failed or the row was
    // no longer there (then nothing of it is kept).
    static bool borrarFila(Tabla tabla, const Recordset &fila);

    // Notices of rows written earlier in the caller's transaction, as they stand ("A").
    // The current row of fila, to the central server or to the destination given.
    static bool anunciarFila(const Recordset &fila);
    static bool anunciarFila(const Recordset &fila, const QString &destino);
    // The row of that ID, read again, to the central server; false when there is none.
    static bool anunciar(Tabla tabla, qint64 id);
    // Every row of filas, row i to destinos[i]; filas is left on its first row.
    static bool anunciarFilas(Recordset &filas, const QList<QStringList> &destinos);
    // The outbox row of the current row of fila to the central server, for a store that queues
    // the notices of many tables at once (DAO_Comunicaciones::insertarFilasDeDatos).
    static QVariantList filaDeAviso(const Recordset &fila, const QString &funcion);

    static QString nombre(Tabla tabla);
};
