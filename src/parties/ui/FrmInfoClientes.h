#pragma once

#include <QWidget>

class BtnGeneral;
class FlexGridReport;

// "Informacion de Clientes": every customer of the register (with the credit limit while "Cupo
// Crediticio Clientes" is on); a double click opens its record (dlgRegistroCliente), "Nuevo" an
// empty one, and the list is read again whenever the record dialog closes.
class FrmInfoClientes : public QWidget {
    Q_OBJECT
public:
    explicit FrmInfoClientes(QWidget *parent = nullptr);

    void Cargar();
    void FlexGridReport1_DblClk();
    void BntNuevoCliente_Click();

private:
    void abrirRegistro(qint32 idCliente);

    FlexGridReport *FlexGridReport1 = nullptr;
    BtnGeneral *BntNuevoCliente = nullptr;
    BtnGeneral *ButtonSalir = nullptr;
};
