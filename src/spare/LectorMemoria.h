#pragma once

#include <QtGlobal>

// What the method-entry scan reads of an object's table of entry points: 32-bit slots, the first
// byte of the code a slot points to, and whether an address is readable code. Our objects have
// no such table (BusquedaMetodo finds their methods through Qt's meta-objects); the scan runs
// over whatever reader it is given, such as a table laid out in a test.
class LectorMemoria {
public:
    virtual ~LectorMemoria() = default;
    [[nodiscard]] virtual quint32 leer32(quint32 direccion) const = 0;
    [[nodiscard]] virtual quint8 leerByte(quint32 direccion) const = 0;
    [[nodiscard]] virtual bool esCodigo(quint32 direccion) const = 0;
};
