// A user's stored password as it comes from the users' table (another station, an old
// database): a PIN is checked against it at login and its length read for the login texts. The
// first byte gives the PIN's length (0 to 5), the next bytes the PIN, the rest is the stored text.
// What must hold: a stored text is a hash of the program's form (with its PIN's length) or none,
// and a PIN opens it only at that length; checking a PIN takes the time of a hash a station can
// afford, whatever the text asks; and a PIN stored by the program opens its own hash and no other
// PIN does.

#include "Objetivo.h"

#include "data/ClaveCifrada.h"

ZAFIRO_OBJETIVO(clave)
{
    if (datos.isEmpty()) {
        return;
    }
    const int largoPin = uchar(datos.at(0)) % 6;
    const QString pin = QString::fromLatin1(datos.mid(1, largoPin));
    const QString guardada = QString::fromUtf8(datos.mid(1 + largoPin));

    const int largo = ClaveCifrada::largo(guardada);
    EXIGIR(largo >= -1, QString::number(largo));
    EXIGIR(ClaveCifrada::esCifrada(guardada) == (largo >= 0), guardada);
    if (ClaveCifrada::verificar(pin, guardada)) {
        EXIGIR(largo == pin.size(), guardada);
    }

    // Stored by the program (with few iterations, to stay quick), the PIN opens its own hash.
    const QString propia = ClaveCifrada::cifrar(pin, 1 + uchar(datos.at(0)) / 6 % 3);
    EXIGIR(ClaveCifrada::largo(propia) == pin.size(), propia);
    EXIGIR(ClaveCifrada::verificar(pin, propia), propia);
    EXIGIR(!ClaveCifrada::verificar(pin + u'0', propia), propia);
}
