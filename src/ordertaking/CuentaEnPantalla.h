#pragma once

#include "orderoptions/clsAcompanamientos.h"

#include "data/Dinero.h"
#include "domain/FichaTercero.h"

#include <QList>
#include <QString>

// The account on the order screen, held as one value: its key, customer, recommender, discount,
// the side dishes of its new lines and its amounts as the totals last left them. The screen
// hands this value as it stands to the payment panel, which takes a copy and gives nothing back.
struct CuentaEnPantalla {
    QString mesaActual;             // account key ("MOSTRADOR" and "DOMICILIO" included)
    double porcentajeDescuento = 0; // account discount, percent
    FichaTercero terceroCuenta;     // customer: regime and withholding rates
    qint16 cuponesGroupon = 0;      // GROUPON units on the grid
    Dinero propinaPorCupon;         // tip per GROUPON unit; nothing assigns one, so 0
    qint32 idTercero = 0;           // customer assigned to the account (0: none)
    qint32 idRecomendado = 0;       // recommender assigned to the account (0: none)
    // The ids of the account's stored lines when the screen loaded it (none for a new one): the
    // open account a counter sale's or a delivery's new lines go onto.
    QList<qint32> lineasCargadas;
    // The amounts as the totals last computed them.
    Dinero valorCuenta;        // after line and account discounts and withholding
    Dinero valorPropina;       // the tip, or the delivery charge of a delivery account
    Dinero valorDescuento;     // the account discount in money
    Dinero descuentoProductos; // the sum of the line discounts
    // The side dishes of the grid's new lines, which are stored with them.
    QList<clsAcompanamientos> acompanamientos;
};
