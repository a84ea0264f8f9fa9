#pragma once

#include "orders/clsComandas.h"

#include "orderoptions/clsAcompanamientos.h"

#include "domain/CuentaFactura.h"
#include "data/Recordset.h"

#include <QList>
#include <QString>

// Stores the new lines of the order screen into their account of the day journal. A new
// delivery ("DOMICILIO") takes its number (2001 the first of the day, else one more than the
// largest delivery of the journal) inside the same transaction that writes its lines and its
// payment note, so that two stations never give one number twice and a failed save leaves no
// number used. The order tickets print once the lines are committed.
class GrabacionPedido {
public:
    struct Pedido {
        QList<clsComandas> lineas;
        QString mesa;             // the account key on screen
        qint32 idTercero = 0;     // the account's customer
        qint16 personas = 0;      // persons at a table opened now, 0 when not asked
        qint32 idRecomendado = 0; // who recommended the customer
        QString medioPago;        // means chosen for a delivery; empty when none
        // The ids of the stored lines of the account as the screen loaded it (none for an
        // account it opened): a counter sale's or a delivery's new lines go only onto that same
        // open account (EscrituraComandas::cuentaCargadaAbierta).
        QList<qint32> cargadas;
    };

    // The account key the lines were stored under ("2005" for a new delivery); empty when
    // nothing was stored (the operator has been told why) or there was nothing to store. The
    // side dishes stored are marked taken (fila -1). pendientes, when given, receives the
    // journal's pending rows as the save leaves them (CuentasAbiertas::leerPendientes), for the
    // table map the order screen goes back to: read with the COMMIT, in its round trip on a
    // server, rather than in one more after it. Left as it was when nothing was stored.
    static QString Grabar(const Pedido &pedido, QList<clsAcompanamientos> &acompanamientos,
                          Recordset *pendientes = nullptr);
    // The ids of an account's stored lines as the screen loads it (Pedido::cargadas).
    static QList<qint32> lineasCargadas(const CuentaFactura &cuenta);
    // The delivery note a means of payment leaves: "Pago en " and its name.
    static QString NotaMedioPago(const QString &medioPago);
};
