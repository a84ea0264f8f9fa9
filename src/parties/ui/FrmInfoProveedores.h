#pragma once

#include "data/Recordset.h"

#include <QWidget>

#include <functional>

class BtnGeneral;
class FlexGridReport;

// "Informacion Proveedores": every supplier of the register; a double click opens its record
// (dlgProveedor), "Nuevo" an empty one, and the list is read again whenever the dialog closes.
class FrmInfoProveedores : public QWidget {
    Q_OBJECT
public:
    // The suppliers' list of the register is supplied by the program that links it; without it
    // the list is empty.
    struct Enlaces {
        // idtercero, NOMBRE, DOCUMENTO, DIRECCION, TELEFONO1, MAIL.
        std::function<Recordset()> listaProveedores;
        // Shows the supplier record of idCliente (0 for a new one) modally over padre; the
        // supplier dialog itself when not set.
        std::function<void(QWidget *padre, qint32 idCliente)> registroProveedor;

        static Enlaces &actuales();
    };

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
