#pragma once

#include <QWidget>

// The payment panel the order screen hosts beside the account: it takes the account to settle
// and tells the screen when it is done and when the cashier changed the tip. The screen holds
// none until the payment subsystem gives it one; a test gives it a fake that raises the events.
class PanelPago : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    ~PanelPago() override;

    // Loads the means of payment, once, when the order screen loads.
    virtual void cargaMediosPago() = 0;

signals:
    // The panel closed, with or without a settlement.
    void Finalizar(bool pagada);
    // The cashier set another tip.
    void CambioPropina(double propina);
};
