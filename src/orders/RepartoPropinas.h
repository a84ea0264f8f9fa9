#pragma once

#include <QHash>
#include <QList>
#include <QString>

class Recordset;

// The tips of a period shared among the waiters who served each invoice, in proportion to each
// waiter's sales of each area on it; an invoice whose sales add up to 0 gives no share of its
// tip to anyone. Invoices are told apart by date and number, so the same number
// on two days is two invoices. Computed in memory: no work table is created in the database.
class RepartoPropinas {
public:
    // One waiter's sales of one area (empty: none) on one invoice of one date.
    void agregarVenta(const QString &fecha, const QString &idfactura, const QString &mesero,
                      const QString &area, double venta);
    // A tip paid with an invoice of a date, with the sign it was stored with.
    void agregarPropina(const QString &fecha, const QString &idfactura, double propina);

    // MESERO, "TOTAL PROPINA", then one column per area ("OTROS" for lines without one), the
    // shares as numbers (Null where a waiter has none); one row per waiter, by name. No row when
    // no tip found its invoice.
    [[nodiscard]] Recordset recordset() const;

private:
    struct Venta {
        QString mesero;
        QString area;
        double venta = 0;
    };
    struct Propina {
        QString factura;
        double valor = 0;
    };
    QHash<QString, QList<Venta>> m_ventas; // by date and invoice
    QList<Propina> m_propinas;
};
