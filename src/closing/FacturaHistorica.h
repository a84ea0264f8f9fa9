#pragma once

#include "data/Dinero.h"
#include "domain/ImpuestoCuenta.h"
#include "domain/LineaComanda.h"
#include "data/PagoCuenta.h"

#include <QList>
#include <QString>
#include <QVariant>

// The history rows of one closed invoice, read once in order of entry, and the rules that turn
// them into the parts of its account: lines, taxes, payments, the amounts written at settlement,
// persons, waiter, times and customer. The rows may span several closed days when no date is
// given. Rules that take an account (mesa) keep only the rows of that account; an empty one keeps
// every row. Numbers written as text (line discounts, persons, change, amount to pay) count only
// when they read as numbers.
class FacturaHistorica {
public:
    struct Fila {
        QString idmesa;
        QString NombreProducto;
        double cantidad = 0;
        double valor = 0;
        QString hora;
        QString mesero;
        QString estado;
        QString concepto;
        QString detalle;
        QString ok;
        QString detalle1;
        QString detalle2;
        QVariant bimp; // Null when the line carries no tax base
        QString impx;
        double impvr = 0;
        QString tercero;
        QString codigoC; // the account an outflow row was stored on
    };

    // The rows of the invoice of that ISO date, or of every closed day when it is empty.
    static FacturaHistorica leer(qint32 idfactura, const QString &fechaIso);

    [[nodiscard]] const QList<Fila> &filas() const { return m_filas; }

    // The account of the first sale row; empty when none.
    [[nodiscard]] QString idMesa() const;
    // One entry per product name, in order of first sale; none when it sold nothing.
    [[nodiscard]] QList<LineaComanda> lineas(const QString &mesa) const;
    // One entry per tax of the settled sale lines (none when no line has a tax), by name; the bases
    // added up as stored, by the rule of the invoice of the day.
    [[nodiscard]] QList<ImpuestoCuenta> impuestos(const QString &mesa) const;
    // The tax bases of the sale lines added up as the settlement stored them (after the
    // discounts); a line without a base adds nothing.
    [[nodiscard]] Dinero baseVentas(const QString &mesa) const;
    // One entry per payment row; none when there is none.
    [[nodiscard]] QList<PagoCuenta> pagos(const QString &mesa) const;
    // The largest amount to pay written on the payment rows.
    [[nodiscard]] Dinero pagoEfectivo(const QString &mesa) const;
    // The change written on the first cash payment of sales or tips.
    [[nodiscard]] Dinero cambio(const QString &mesa) const;
    // The amounts to pay written on the cash payments of sales or tips, added up.
    [[nodiscard]] Dinero efectivoRecibido() const;
    [[nodiscard]] qint16 personas() const;
    // The first waiter named; "NN" when none.
    [[nodiscard]] QString mesero() const;
    // The time of the last row; empty when none.
    [[nodiscard]] QString ultimaHora() const;
    // The greatest customer key as text, when it is a number; else 0.
    [[nodiscard]] qint32 tercero() const;
    // Minutes from the first order to the last payment; a payment after midnight counts on.
    [[nodiscard]] qint32 permanencia(const QString &mesa) const;
    // The first discount row's amount, positive.
    [[nodiscard]] Dinero descuento() const;

private:
    QList<Fila> m_filas;
};
