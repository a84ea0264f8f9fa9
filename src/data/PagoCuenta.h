#pragma once

#include <QString>

// One sum received for an account.
struct PagoCuenta {
    // The one rule of cash: a payment is cash when its means is coded 0 (the seed's "Efectivo"),
    // whatever the means is called.
    static constexpr qint32 kCodigoEfectivo = 0;
    [[nodiscard]] static constexpr bool esEfectivo(qint32 codigoMedio)
    {
        return codigoMedio == kCodigoEfectivo;
    }
    [[nodiscard]] bool esEfectivo() const { return esEfectivo(codigo); }

    qint32 codigo = 0; // means-of-payment code (the means' Vr); 0 is cash
    QString descripcion;
    double valor = 0;
    QString hora;
    QString concepto;
};
