#pragma once

// Totals by kind of payment; a kind that was not read or had no row is 0.
struct TotalesEspecie {
    double Efectivo = 0;
    double Tarjeta = 0;
    double Credito = 0;
};
