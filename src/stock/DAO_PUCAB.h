#pragma once

#include "RegistroClase.h"

#include <QList>
#include <QString>

// The classification chart PUAB: the classes under which supplies and products are coded. An
// item's code begins with the code of its class (the first cfgDigitosPrefijoInv characters).
class DAO_PUCAB {
public:
    // The class of an item code as "code | name", or "" when the chart has no class whose number
    // equals the number formed by the code's class prefix ("0101" finds the class "101").
    QString getCodigoPadre(const QString &codigo);
    // The classes of one level (the length of their codes), by code; one empty class when the
    // level has none.
    QList<RegistroClase> ListaCodigosNivel(qint16 nivel);
    // The classes of a code length (blanks around a code not counted) that begin with the
    // prefix, by code; the one-character class "0" is never one of them. None: an empty list.
    QList<RegistroClase> ListaHijos(const QString &prefijo, qint16 largo);
};
