#pragma once

#include "MediosPago.h"

#include <QString>

// One sum received for an account.
struct PagoCuenta {
    // A payment is cash by the code of its means, whatever the means is called.
    [[nodiscard]] static constexpr bool esEfectivo(qint32 codigoMedio)
    {
        return MediosPago::esEfectivo(codigoMedio);
    }
    [[nodiscard]] bool esEfectivo() const { return esEfectivo(codigo); }

    qint32 codigo = 0; // means-of-payment code (the means' Vr); 0 is cash
    QString descripcion;
    double valor = 0;
    QString hora;
    QString concepto;
};
