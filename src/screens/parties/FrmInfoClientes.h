#pragma once

#include "ListaTerceros.h"

// "Informacion de Clientes": every customer of the register (with the credit limit while "Cupo
// Crediticio Clientes" is on); a double click opens its record (dlgRegistroCliente), "Nuevo" an
// empty one, and the list is read again whenever the record dialog closes.
class FrmInfoClientes : public ListaTerceros {
    Q_OBJECT
public:
    explicit FrmInfoClientes(QWidget *parent = nullptr);

    void Cargar() override;
    void BntNuevoCliente_Click() { abrirRegistro(0); }

private:
    void editar(qint32 idCliente) override;
};
