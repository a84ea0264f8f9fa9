#pragma once

#include <QString>
#include <QStringList>

// Unit conversions (table conversion): one row says that one Unidad equals Cantidad of Medida;
// "GRAMOS", "CC" and "UNIDAD" are the base measures. Units compare without regard to case.
class DAO_Conversion {
public:
    // The distinct units that have a conversion (to that measure when filtroMedida is not
    // empty); one empty text when there is none.
    QStringList ListaMedidaInsumosReceta(const QString &filtroMedida = {});
    // Adds a row with Codigo 0; false when it could not be written (the operator has been told).
    bool registrar_conversion(const QString &unidad, double cantidad, const QString &medida);
    // The quantity of unidad expressed in medida: times the stored factor of the pair. A pair
    // without a row (a unit in itself, or one never converted) leaves the quantity as it is.
    double conversion(const QString &unidad, const QString &medida, double cantidad);
    // The base measure of the unit: "GRAMOS" when it converts to grams, else "CC" when it
    // converts to cubic centimetres, else "UNIDAD".
    QString Fundamental(const QString &unidad);
};
