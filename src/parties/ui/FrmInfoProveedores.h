#pragma once

#include <QWidget>

class BtnGeneral;
class FlexGridReport;

// "Informacion Proveedores": every supplier of the register; a double click opens its record
// (dlgProveedor), "Nuevo" an empty one, and the list is read again whenever the dialog closes.
class FrmInfoProveedores : public QWidget {
    Q_OBJECT
public:
    explicit FrmInfoProveedores(QWidget *parent = nullptr);

    void Cargar();
    void FlexGridReport1_DblClk();
    void BntNuevo_Click();

private:
    void abrirRegistro(qint32 idCliente);

    FlexGridReport *FlexGridReport1 = nullptr;
    BtnGeneral *BntNuevo = nullptr;
    BtnGeneral *ButtonSalir = nullptr;
};
