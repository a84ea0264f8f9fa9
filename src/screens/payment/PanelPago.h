#pragma once

#include "ordertaking/CuentaEnPantalla.h"

#include "orders/clsComandas.h"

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
    // Hands an account to the panel: the account on the order screen as one value (key,
    // customer, recommender, discount as value and percentage, side dishes of its new lines, the
    // account's value and tip as its totals last computed them) and the grid's lines at their
    // prices. The panel copies what it keeps and changes nothing of the screen's. It keeps the
    // lines and side dishes given when the key is "MOSTRADOR", when price lists are in use or
    // with "Comanda solo mostrador"; otherwise it starts from empty lists and reads the stored
    // account.
    virtual void CargaCuenta(const CuentaEnPantalla &cuenta,
                             const QList<clsComandas> &pedidoOrigen) = 0;

signals:
    // The payment road ended; pagada when the invoice was written.
    void Finalizar(bool pagada);
    // The cashier set another tip (an authorised change).
    void CambioPropina(Dinero propina);
};
