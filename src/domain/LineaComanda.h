#pragma once

#include "data/Dinero.h"

#include <QString>
#include <QTime>

// One line of an account, an order ticket or a sales print; each filler sets the fields it needs
// and leaves the rest empty or 0. Money is held exactly (Dinero): a figure is read from a row,
// summed and split as money, and turned into a number only where a row is written or a widget
// takes one. The hour is a time of day, text only where a row is read and where it is printed.
struct LineaComanda {
    // The time of day a row keeps as text ("HH:mm:ss", or "HH:mm"); null when it holds none.
    static QTime horaDeTexto(const QString &texto)
    {
        return QTime::fromString(texto.trimmed(), Qt::ISODate);
    }
    // A time of day as the rows keep it and the documents print it; empty for a null time.
    static QString textoDeHora(const QTime &hora)
    {
        return hora.toString(QStringLiteral("HH:mm:ss"));
    }

    qint32 id = 0;          // IdComanda of the journal line
    QString idmesa;         // account number
    QString NombreProducto; // product name, or the label of a summary line
    qint32 CodigoAB = 0;    // product code as a number
    double cantidad = 0;    // with the journal's sign (sales are negative)
    Dinero valor;           // tax included
    QTime Hora;             // to the second; null when the row holds no readable time
    QString Mesero;
    QString especie;   // means or kind of payment
    QString detalle;   // note, or the concept of a summary line
    QString descuento; // line discount as a number in text
    qint16 minutosEspera = 0;
    qint16 minutosEnCamino = 0;
    QString Negocio; // business area (or category in sales-by-product lists)
    QString Categoria;
    QString ImpX; // tax name
    Dinero ImpVr; // tax amount
};
