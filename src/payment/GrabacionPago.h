#pragma once

#include "orders/clsComandas.h"

#include "orderoptions/clsAcompanamientos.h"

#include "domain/CuentaFactura.h"
#include "data/PagoCuenta.h"

#include <QList>
#include <QString>

#include <optional>

// Records what the payment panel decided: the account settled into an invoice, or given away as
// a courtesy. Each is one transaction of the shared connection: the lines the panel holds (a
// counter sale, with its counter number; a waiting account; a sale under its locator number),
// the new prices of a price list, the settlement, and the charge to an account holder are all
// stored, or none of them is. The account is always read from the journal inside that
// transaction, so what is settled is what is stored. The documents print after the commit, the
// invoice from the account the settlement read back.
class GrabacionPago {
public:
    // A charge to the account of the customer or employee who pays with an account means, or of
    // the customer whose credit line pays; concept followed by the invoice number.
    struct Cargo {
        qint32 idTercero = 0;
        QString concepto;
        Dinero valor;
        QString fechaPago;
    };
    struct Pago {
        QString mesa;        // the account key as handed over; the key settled afterwards
        QString localizador; // with "Facturacion Localizador": the locator number typed
        // The order screen's lines: those of a counter sale ("MOSTRADOR"), stored now under its
        // number; of any other account, its stored lines at the prices of the list chosen.
        QList<clsComandas> pedido;
        // Their side dishes; the ones stored are marked taken (fila -1) after the commit.
        QList<clsAcompanamientos> adicionales;
        qint32 idTercero = 0; // the account's customer, written when the account has none
        qint32 idRecomendado = 0;
        QList<PagoCuenta> pagos; // as EstadoPago gives them: by code, cash without the change
        Dinero cambio;
        bool conEfectivo = false; // a cash line was paid
        Dinero propina;
        Dinero valorDescuento;
        double porcentajeDescuento = 0;
        QString detalleDescuento; // the name of the discount, on its row of the outflows
        qint32 idReserva = 0;
        QString responsable; // who authorised a change of the tip
        std::optional<Cargo> cargo;
        // Set by Grabar: nothing was stored because another station settled the account
        // meanwhile (the cashier has been told so).
        bool pagadaEnOtraEstacion = false;
        // Set by Grabar: the invoice as it was stored, what its documents print.
        CuentaFactura liquidada;
    };

    // The invoice number; 0 when nothing was stored (the operator has been told why). A locator
    // that is no number is refused with "Escriba un numero de localizador valido".
    static qint32 Grabar(Pago &pago);
    // What follows a settled invoice: the cash drawer when cash was paid and "Abrir Cajon Por
    // Pago Efectivo" is on; the invoice "Numero Copias Facturas" times for a courtesy or with
    // "Imprimir al grabar" "Aplica"; a copy when "Preguntar Copia Factura" is on and the
    // cashier wants one; the payment receipt with "Imprimir Recibo de Pago". A document that
    // does not print is reported and the others still go. conRecibo false leaves the receipt
    // out whatever the setting.
    static void ImprimirDocumentos(qint32 factura, const QString &mesa, bool conEfectivo,
                                   bool cortesia, const QString &fechaPago, bool conRecibo = true);
    // The same for the invoice Grabar has just stored (Pago::liquidada): the invoice prints from
    // that account, not read again.
    static void ImprimirDocumentos(const CuentaFactura &liquidada, bool conEfectivo, bool cortesia,
                                   const QString &fechaPago, bool conRecibo = true);
    // Gives the account away under the concept: a counter sale ("MOSTRADOR") first takes its
    // counter number and stores its lines (persons 0). The courtesy number; 0 when nothing was
    // recorded (the operator has been told why). mesa becomes the key given away.
    static qint32 Cortesia(QString &mesa, const QString &concepto, QList<clsComandas> pedido,
                           QList<clsAcompanamientos> &adicionales, qint32 idTercero,
                           qint32 idRecomendado);
};
