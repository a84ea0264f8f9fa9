#pragma once

#include "payment/EstadoPago.h"

#include <QDialog>
#include <QString>

class MarcoBilletes;
class MatrizBotones;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Pago de Cuenta": an earlier, simpler payment screen for one account (MesaEs), with the
// ordinary means only: it reads the account itself, gives the discount a means carries (its
// second value, a percentage), takes amounts into one line per means, confirms the change with
// a cash line, settles the account and prints the invoice copies the settings ask. No road of
// the program opens it.
class dlgPagoCuenta : public QDialog {
    Q_OBJECT
public:
    explicit dlgPagoCuenta(QWidget *parent = nullptr);

    QString MesaEs;
    int indexSeleccionado = 0;

    // Reads the account, lays the means out and presses the means indexSeleccionado; exec()
    // does it before showing.
    void Cargar();
    int exec() override;
    void mzMediosPago_ClickRight(int indice);
    void ValidarMedioPago(const QString &monto);
    void cmdPagoTotal_Click();
    void cmdPagoParcial_Click();

    [[nodiscard]] const EstadoPago &estado() const { return m_estado; }
    [[nodiscard]] qint32 factura() const { return m_factura; }

private:
    void mostrarEstado();
    void confirmar();
    void grabar();

    EstadoPago m_estado;
    Dinero m_total; // the account before a means' discount
    Dinero m_descuento;
    QString m_medio;
    qint32 m_codigo = -1;
    // The means is a courtesy by its kind, whatever its caption says.
    bool m_cortesia = false;
    qint32 m_factura = 0;

    QGroupBox *FrmPago = nullptr;
    QLabel *LblPropina = nullptr;
    QLabel *LblMpago = nullptr;
    QLabel *LblXPagar = nullptr;
    QLabel *LblPagoFracion = nullptr;
    QTableWidget *FlexMultipago = nullptr;
    QLineEdit *TxtPago = nullptr;
    QPushButton *cmdPagoTotal = nullptr;
    QPushButton *cmdPagoParcial = nullptr;
    MatrizBotones *mzMediosPago = nullptr;
    MarcoBilletes *frmBilletes = nullptr;
};
