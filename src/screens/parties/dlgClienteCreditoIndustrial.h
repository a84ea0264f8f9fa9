#pragma once

#include <QDialog>
#include <QString>

class BtnGeneral;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class TextSearch;
class TextValidador;

// "Credito Cliente": the business customer of an order when the program sells to businesses
// (operating mode 4). The operator finds the customer by document or name, or types a new one;
// "Aceptar" stores it as a customer with its city, tax regime and, for the common regime, its
// ICA rate (per thousand) and withholding rate (percent), and hands its key and name back. A
// document that is already registered takes that counterparty instead of a twin. Shown modally;
// the opener reads idCliente and Nombre afterwards (nothing chosen: idCliente 0).
class dlgClienteCreditoIndustrial : public QDialog {
    Q_OBJECT
public:
    explicit dlgClienteCreditoIndustrial(QWidget *parent = nullptr);

    // The chosen or registered customer; 0 while none.
    qint32 idCliente = 0;
    // After "Aceptar": the customer's name as saved.
    QString Nombre;
    // After "Aceptar": the rates as typed (per thousand, percent), 0 when not numbers.
    double valorICAP = 0;
    double valorRteFteP = 0;
    double valorICA = 0;
    double valorRteFte = 0;

    // Shows a stored counterparty in the boxes and makes it the chosen customer.
    void MostrarCliente(qint32 id);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void cmdAceptar_Click();
    void cmdCerrar_Click();

    TextSearch *txtDocumento = nullptr;
    TextSearch *txtNombre = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *TextTelefono = nullptr;
    QLineEdit *TextDireccion = nullptr;
    QCheckBox *chkComun = nullptr;
    QGroupBox *frmImpuestos = nullptr;
    TextValidador *txtIcaP = nullptr;
    TextValidador *txtRteFteP = nullptr;
    BtnGeneral *cmdAceptar = nullptr;
    BtnGeneral *cmdCerrar = nullptr;
};
