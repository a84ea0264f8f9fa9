#pragma once

#include "clsConnAdmin.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

// The one writer of the accounting journal Konta: every line added or deleted goes through it,
// and so does every outbox row (table code Konta) that tells the central server of the journal.
// The daily close posts and replaces the day's lines in many steps and then sends the journal
// from the working date on as it then stands (a request "E" with the year, which has the
// central server drop what it holds of the dates sent, and every line again), so the lines are
// written Local and announced once, in the close's transaction. It holds no state.
class LibroKonta {
public:
    // INSERT INTO Konta (columnas) VALUES (valores): the rows added (1), or -1.
    static int insertar(const QString &columnas, const QString &valores,
                        const QVariantList &parametros);
    // INSERT INTO Konta (columnas) consulta: the rows added, or -1.
    static int insertarSeleccion(const QString &columnas, const QString &consulta,
                                 const QVariantList &parametros);
    // Rows of one shape (tupla: "(?, ?, ...)", one element of filas each), as one statement
    // where the engine allows: false when they were not stored.
    static bool insertarVarias(const QString &columnas, const QString &tupla,
                               const QList<Parametros> &filas);
    // DELETE FROM Konta WHERE donde: the rows deleted, or -1.
    static int borrar(const QString &donde, const QVariantList &parametros);

    // The journal from that date on queued for the central server as it stands now: the request
    // "E" with the date's year, then every line dated from that day ("A", with the copies the
    // replication mode asks for). In the caller's transaction; false when a write failed (then
    // nothing of it is kept).
    static bool anunciarDesde(const QDate &fecha);
};
