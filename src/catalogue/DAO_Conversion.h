#pragma once

#include <QString>

// Unit conversions (table conversion): one row says that one Unidad equals Cantidad of Medida.
class DAO_Conversion {
public:
    // Adds a row with Codigo 0; false when it could not be written (the operator has been told).
    bool registrar_conversion(const QString &unidad, double cantidad, const QString &medida);
};
