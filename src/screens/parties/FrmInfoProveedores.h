#pragma once

#include "ListaTerceros.h"

// "Informacion Proveedores": every supplier of the register; a double click opens its record
// (dlgProveedor), "Nuevo" an empty one, and the list is read again whenever the dialog closes.
class FrmInfoProveedores : public ListaTerceros {
    Q_OBJECT
public:
    explicit FrmInfoProveedores(QWidget *parent = nullptr);

    void Cargar() override;
    void BntNuevo_Click() { abrirRegistro(0); }

private:
    void editar(qint32 idCliente) override;
};
