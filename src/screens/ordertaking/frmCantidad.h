#pragma once

#include "ordertaking/LecturaBascula.h"

#include <QDialog>
#include <QVariant>

class BtnGeneral;
class QLabel;
class QLineEdit;
class xcKeypadMax;

namespace platform {
class ScalePort;
}

// "Ingrese la cantidad": the modal quantity entry of the order screen, typed on the keyboard or
// on the large keypad, or read from the scale on its serial port ("Puerto Bascula", read by the
// model "Referencia Bascula"). Numbers use the decimal comma: every "." typed or received
// becomes ",". The port is open only while the form is. Every way out sets valor: the quantity
// accepted, or 0 when nothing valid was given (the close box and Escape included).
class frmCantidad : public QDialog {
    Q_OBJECT
public:
    explicit frmCantidad(QWidget *parent = nullptr);
    ~frmCantidad() override;

    // The result, read after the form closed; 0 or less means no quantity.
    double valor = 0;

    // Opens the scale's port and says so in lblEstado ("Error en la bascula" when it cannot).
    void AbrirPuertoBascula();
    // valor = the typed quantity when it is a number, else 0; the form closes.
    void AceptarCantidad();
    // Opens the port again.
    void ReabrirBascula();

    // Escape and the close box: no quantity.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void construir();
    void puertocom_OnComm(const QByteArray &datos);
    void cmdPesoBascula_Click();
    void txtCantidad_KeyPress(int KeyAscii);
    void xcKeypad_KeyPress(const QVariant &tecla);
    void cerrarPuerto();

    qint16 puertoBascula = 1;
    QString referenciaBascula;
    LecturaBascula m_lectura;
    platform::ScalePort *puertocom = nullptr;

    QLabel *lbltitulo = nullptr;
    QLineEdit *txtBascula = nullptr;
    BtnGeneral *cmdPesoBascula = nullptr;
    QLabel *lblEstado = nullptr;
    QLineEdit *txtCantidad = nullptr;
    xcKeypadMax *xcKeypad = nullptr;
};
