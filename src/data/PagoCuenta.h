#pragma once

#include <QString>

// One sum received for an account.
struct PagoCuenta {
    qint32 codigo = 0; // means-of-payment code; 0 is cash
    QString descripcion;
    double valor = 0;
    QString hora;
    QString concepto;
};
