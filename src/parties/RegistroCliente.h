#pragma once

#include "domain/FichaSucursal.h"
#include "domain/FichaTercero.h"

// What the counterparty chooser of documents stores: a counterparty accepted there (registered
// when new, corrected when chosen, and marked a customer) and a new branch of it. Each is one
// transaction: a failure leaves the register as it was and the operator is told why.
class RegistroCliente {
public:
    // Registers the record when its idTercero is 0 (the key is written back), else updates it;
    // then stores its role flags with the customer's set. A new record whose document is already
    // registered updates that counterparty instead (never a second one with the same document),
    // and tercero becomes its record. False when nothing was stored.
    static bool Guardar(FichaTercero &tercero);
    // Registers the branch under the counterparty and marks the counterparty as one with
    // branches; a branch of that name in that municipality (of any counterparty) is refused with
    // "El Nombre de esa sucursal ya esta registrado". The counterparty is read back whole into
    // tercero. False when nothing was stored.
    static bool AgregarSucursal(FichaTercero &tercero, const FichaSucursal &sucursal);
};
