#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

// The dialogs the payment panel opens for its special means, each modal: the courtesy concept,
// the customer of a credit sale, the employee charged, the prepaid customer's credit line and
// the loyalty customer. The panel is given one instance; tests script the answers by
// overriding. Every dialog closed with its close box answers as cancelled.
class DialogosPago {
public:
    // The customer charged and the due date chosen; idTercero 0 when none.
    struct ClienteCredito {
        qint32 idTercero = 0;
        QString fechaPago;
    };
    // The prepaid customer whose balance pays; idCliente 0 or less when refused.
    struct PrePago {
        qint32 idCliente = -1;
        QString fechaPago;
    };

    virtual ~DialogosPago() = default;

    // The window the dialogs stand over.
    void setVentana(QWidget *ventana) { m_ventana = ventana; }

    // The courtesy concept; "" when none was chosen.
    virtual QString cortesia();
    // The customer whose account a means marked "CLIENTE" charges.
    virtual ClienteCredito clienteCredito();
    // The employee of those labours whose account is charged; 0 when none.
    virtual qint32 empleado(const QString &accesos);
    // The customer whose credit line pays valorVenta.
    virtual PrePago prePago(double valorVenta);
    // The loyalty customer of the account; 0 when none.
    virtual qint32 asignarCliente();

protected:
    [[nodiscard]] QWidget *ventana() const { return m_ventana; }

private:
    QPointer<QWidget> m_ventana;
};
