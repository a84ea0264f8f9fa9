#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The one writer of the daily sales summary RVENT: every row added or changed goes through it,
// and so does every outbox row (table code Rvent) that tells the central server of one. It holds
// no state.
//
// The summary reaches the central server by date: the final close of a working date announces
// every row of that date at once, in section order (anunciarDia), in a step the close records
// inside its own transaction, so no row of the day can miss it. A write of the open working date
// may therefore be Local; a write the close of its date will not send again (a row of a closed
// day, or one the central server must see before the close) is Anunciada: the row as it then
// stands is queued in the same transaction as the write, the caller's when there is one.
class ResumenDiario {
public:
    enum class Aviso { Anunciada, Local };

    // The label the close gives its summary rows of the sales discounts: the concept of the rows
    // per means and of their total, and the name of the total and of the day's figure. The close
    // writes it; no user renames it.
    static inline const QString kDescuentos = QStringLiteral("Descuentos en Ventas");

    // The rows one statement of the close adds: the columns it fills, in order, the SELECT that
    // gives them and the values it binds.
    struct Seleccion {
        QString columnas;
        QString consulta;
        QVariantList parametros;
    };

    // INSERT INTO RVENT (columnas) VALUES (valores): the new row's key, or 0 when it was not
    // stored. Anunciada: the row as stored is queued ("A", every column in table order).
    static qint32 insertar(const QString &columnas, const QString &valores,
                           const QVariantList &parametros, Aviso aviso);
    // The rows of each selection, in order, as one piece (the close's grouped figures of its
    // working date, announced with the day): false when one failed, and then none is kept.
    static bool insertarSelecciones(const QList<Seleccion> &selecciones);
    // UPDATE RVENT SET asignaciones WHERE donde, the values of the assignments first: the rows
    // changed, or -1 when it failed (then nothing of it is kept). Anunciada: each row whose
    // values changed is queued as it then stands.
    static int actualizar(const QString &asignaciones, const QVariantList &valores,
                          const QString &donde, const QVariantList &parametros, Aviso aviso);

    // Every row of the date (ISO) in section order, to each destination (a row to all of them
    // before the next row), carrying the first twelve columns with the date text in place of
    // the stored date. False when one could not be queued (then none is).
    static bool anunciarDia(const QString &fecha, const QStringList &destinos);
};
