#pragma once

#include <QString>

#include <vector>

// One payment as its row keeps it: the means' code in ok and its name in Detalle. Whether it is
// cash (what an invoice prints as "Efectivo Recibido", the change, what the till holds) is decided
// by the code, whatever the owner named the means. The open account and the history read the same
// rows, so both are held to the same cases.
struct CasoMedioPago {
    const char *nombre;
    QString ok;
    QString medio;
    bool efectivo;
};

inline const std::vector<CasoMedioPago> &casosMedioPago()
{
    static const std::vector<CasoMedioPago> casos{
        {"Efectivo", "0", "Efectivo", true},
        // Cash named otherwise on a database set up by hand is still cash.
        {"EfectivoConOtroNombre", "0", "Contado", true},
        {"Tarjeta", "1", "Tarjeta", false},
        {"TarjetaRenombrada", "1", "Datáfono", false},
        // A means the owner named after cash is not cash: it gives no change.
        {"OtroMedioQueSeLlamaEfectivo", "2", "Efectivo Dólares", false},
        {"OtroMedioLlamadoEfectivo", "3", "EFECTIVO", false},
        {"OtroMedio", "7", "Nequi", false},
        // A means whose name reads like a tip or a delivery's charge still pays the sale: the
        // row's concept says what a payment paid, never the means' name.
        {"MedioQueNombraElDomicilio", "8", "Pago contra domicilio", false},
        {"MedioQueNombraLaPropina", "9", "Bono propina", false},
        // A row that keeps no code is told by its name, as the seed names cash.
        {"SinCodigoEfectivo", "", "Efectivo", true},
        {"SinCodigoOtro", "", "Nequi", false},
    };
    return casos;
}
