#pragma once

#include "domain/LineaComanda.h"

#include <QList>
#include <QString>

// Where the open period's money came from, for the sales status dialog: the payment rows per
// means of payment with the total of each, the invoices paid by card, and the products sold.
// Payment rows are stored negative; every amount here is the money received (positive). It reads
// the day journal only and holds no state.
class VentasPorMedio {
public:
    struct Pago {
        qint32 factura = 0;
        double valor = 0;
        QString hora;
        QString medio;
        QString cajero;
    };
    struct Medio {
        QString nombre;
        double total = 0;
        QList<Pago> pagos;
    };
    struct PagoTarjeta {
        qint32 factura = 0;
        double valor = 0;
        QString hora;   // of the invoice's last card row
        QString cajero; // of the invoice's last card row
    };

    // Every payment row (sales, tips and delivery charges), grouped by the name of its means in
    // order of that name, each group by invoice; a row of a means no longer configured is listed
    // too, under the name it was paid with.
    QList<Medio> mediosDePago();
    // The invoices paid by card: the card sales and card tips of each, by invoice.
    QList<PagoTarjeta> pagosConTarjeta();
    // The products sold, from index 1, and their total value.
    QList<LineaComanda> productos(Dinero *total);
};
