#pragma once

#include "data/clsConnAdmin.h"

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
//
// Every line is written with its kind (column Clase), given by the posting that writes it: the
// one place that knows the kinds. A line's name and concept are the text the journal prints (a
// product, a means of payment, whatever a user typed); no rule reads them to tell what a line
// is, every rule asks its kind. A line's notice carries the journal's twelve columns in their
// order and then its kind, so that the central server tells the lines apart as this station
// does, and a receiver that reads twelve fields reads what it always read.
class LibroKonta {
public:
    // The numbers are stored: they never change. A line written without a kind (typed by hand)
    // is Otra.
    enum class Clase : qint32 {
        Otra = 0,
        Venta = 1,     // the sales side of the close: income, discounts, withholdings, tips,
                       // deliveries, the money received and the sales tax
        Compra = 2,    // purchases, expenses and transfers, with their payments and tax
        Cartera = 3,   // movements of the payables and receivables ledger, and its notes
        Costo = 4,     // the cost of sales and the inventory adjustment
        Saldo = 5,     // a month's closing-balance row
        Resultado = 6, // the day's result
    };

    [[nodiscard]] static QString sql(Clase clase) { return QString::number(qint32(clase)); }
    // The condition that the Konta line (its bare columns) is of that kind.
    [[nodiscard]] static QString esClaseSql(Clase clase)
    {
        return QStringLiteral("Clase = ") + sql(clase);
    }

    // INSERT INTO Konta (columnas) VALUES (valores), the line of that kind: the rows added (1),
    // or -1.
    static int insertar(Clase clase, const QString &columnas, const QString &valores,
                        const QVariantList &parametros);
    // INSERT INTO Konta (columnas) consulta, every line of that kind: the rows added, or -1.
    static int insertarSeleccion(Clase clase, const QString &columnas, const QString &consulta,
                                 const QVariantList &parametros);
    // Rows of one shape (tupla: "(?, ?, ...)", one element of filas each), all of that kind, as
    // one statement where the engine allows: false when they were not stored.
    static bool insertarVarias(Clase clase, const QString &columnas, const QString &tupla,
                               const QList<Parametros> &filas);
    // DELETE FROM Konta WHERE donde: the rows deleted, or -1.
    static int borrar(const QString &donde, const QVariantList &parametros);

    // The journal from that date on queued for the central server as it stands now: the request
    // "E" with the date's year, then every line dated from that day ("A", with the copies the
    // replication mode asks for). In the caller's transaction; false when a write failed (then
    // nothing of it is kept).
    static bool anunciarDesde(const QDate &fecha);
};
