#pragma once

#include <QWidget>

class BtnGeneral;
class QComboBox;

// "Configuración Puerto Bascula": the serial port and the model of the scale that the quantity
// entry reads. Each port entry names the device it stands for on this machine.
class frmConfigBascula : public QWidget {
    Q_OBJECT
public:
    explicit frmConfigBascula(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void cmdAceptar_Click();

    bool m_cargado = false;
    QComboBox *cboReferencia = nullptr;
    QComboBox *cboPuerto = nullptr;
    BtnGeneral *cmdAceptar = nullptr;
    BtnGeneral *cmdCerrar = nullptr;
};
