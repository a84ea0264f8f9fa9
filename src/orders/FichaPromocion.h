#pragma once

#include <QString>

// One loyalty promotion as DAO_Comandas::getPromocion reads it: the voucher's headline and small
// print, its daily window as stored ("HH:mm:ss") and the least amount paid that can draw it.
struct FichaPromocion {
    qint32 Id = 0; // left 0 by the reader
    QString Promocion;
    QString Condicion;
    QString HoraInicial;
    QString HoraFinal;
    double Valor = 0;
};
