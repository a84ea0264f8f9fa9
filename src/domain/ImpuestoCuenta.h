#pragma once

#include <QString>

// One tax name of an account.
struct ImpuestoCuenta {
    QString nombre;
    double valor = 0;
    double base = 0;
    double iva = 0;
    qint16 cantidad = 0;
};
