#pragma once

#include "data/Recordset.h"

#include <QWidget>

#include <functional>

class BtnGeneral;
class FlexGridReport;

// "Informacion de Clientes": every customer of the register; a double click opens its record,
// "Nuevo" an empty one, and the list is read again whenever the record dialog closes.
class FrmInfoClientes : public QWidget {
    Q_OBJECT
public:
    // The customers' list of the register and the customer record dialog are supplied by the
    // program that links them; without them the list is empty and the record is not available.
    struct Enlaces {
        // idtercero, NOMBRE, DOCUMENTO, DIRECCION, TELEFONO1, MAIL (and "Cupo Creditos" while
        // "Cupo Crediticio Clientes" is on).
        std::function<Recordset()> listaClientes;
        // Shows the customer record of idCliente (0 for a new one) modally over padre.
        std::function<void(QWidget *padre, qint32 idCliente)> registroCliente;

        static Enlaces &actuales();
    };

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
