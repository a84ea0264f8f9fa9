#pragma once

#include "data/MediosPago.h"

#include <QString>

// Totals by kind of payment; a kind that was not read or had no row is 0.
struct TotalesEspecie {
    double Efectivo = 0;
    double Tarjeta = 0;
    double Credito = 0;

    // Adds an amount to the field of that kind, named as the journals store it ("Efectivo",
    // "Tarjeta", "Crédito", compared without case as the database compares them); any other
    // kind is in no field.
    void sumar(const QString &especie, double valor)
    {
        const QString e = especie.trimmed();
        if (MediosPago::esEspecieEfectivo(e, Qt::CaseInsensitive)) {
            Efectivo += valor;
        } else if (MediosPago::esEspecieTarjeta(e, Qt::CaseInsensitive)) {
            Tarjeta += valor;
        } else if (e.compare(QStringLiteral("Crédito"), Qt::CaseInsensitive) == 0) {
            Credito += valor;
        }
    }
};
