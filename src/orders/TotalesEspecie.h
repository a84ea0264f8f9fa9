#pragma once

#include "data/MediosPago.h"

#include <QString>

// Totals by kind of payment; a kind that was not read or had no row is 0.
struct TotalesEspecie {
    double Efectivo = 0;
    double Tarjeta = 0;
    double Credito = 0;

    // Adds an amount to the field of that kind, as the journals store it (cash, card, bought on
    // credit: MediosPago, without case as the database compares them); any other kind is in no
    // field.
    void sumar(const QString &especie, double valor)
    {
        const std::optional<MediosPago::Clase> clase = MediosPago::claseDeEspecie(especie);
        if (clase == MediosPago::Clase::Efectivo) {
            Efectivo += valor;
        } else if (clase == MediosPago::Clase::Tarjeta) {
            Tarjeta += valor;
        } else if (clase == MediosPago::Clase::CreditoProveedor) {
            Credito += valor;
        }
    }
};
