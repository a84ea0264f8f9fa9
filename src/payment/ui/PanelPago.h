#pragma once

#include "orders/clsComandas.h"

#include "orderoptions/clsAcompanamientos.h"

#include <QList>
#include <QString>
#include <QWidget>

// The payment panel the order screen hosts beside the account (ctlPosPago): it takes the
// account to settle, settles it, and tells the screen when the payment road ended and when the
// cashier changed the tip. The order screen holds none until the payment subsystem gives it one
// (its "Pagar" then tells the operator that payment is not available yet); a test gives it a
// fake that records what it was handed and raises the events.
class PanelPago : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    ~PanelPago() override;

    // Builds the means-of-payment buttons, once, when the order screen loads.
    virtual void cargaMediosPago() = 0;
    // Hands an account to the panel: its key, customer, recommender, discount (value and
    // percentage), the order lines and side dishes of the screen, the account's value and tip.
    // Every argument is the screen's own: the panel may change them, and the screen takes both
    // lists back as the panel left them. The panel keeps the lists given when the key is
    // "MOSTRADOR", when price lists are in use or with "Comanda solo mostrador"; otherwise it
    // starts from empty lists and reads the stored account.
    virtual void CargaCuenta(QString &mesa, qint32 &idTercero, qint32 &idRecomendadoCuenta,
                             double &valorDescuento, double &porcentajeDescuento,
                             QList<clsComandas> &pedidoOrigen,
                             QList<clsAcompanamientos> &adicionalesOrigen,
                             double &valorCuentaOrigen, double &valorPropinaOrigen) = 0;

signals:
    // The payment road ended; pagada when the invoice was written.
    void Finalizar(bool pagada);
    // The cashier set another tip (an authorised change).
    void CambioPropina(double propina);
};
