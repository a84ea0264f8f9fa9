#pragma once

#include <QString>

// One movement of the stock ledger in memory. The writers take the time from the clock and the
// date and the section number as arguments of their own, so Hora, Fecha and ID are only filled
// by the lists that read movements back.
struct FichaMovimiento {
    qint32 ID = 0;
    qint32 Codigo = 0; // supply code
    QString Nombre;
    QString Concepto;
    QString Hora;
    QString Fecha;
    double Cantidad = 0; // signed: positive enters stock, negative leaves it
    QString Detalle;
    QString Usuario; // empty: the logged-in user
    QString Control; // empty: none (stored as Null)
    double Costo = 0;
    QString Unidad; // empty: "Unidad"
    QString Antecedente;
    QString IdTercero;
    QString NumeroRR; // empty: "0"
    QString SyA;      // empty: "0"
    bool Confirmado = false;
};
