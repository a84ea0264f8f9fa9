#include "DAO_Conversion.h"

#include "data/DAO_Correcciones.h"

bool DAO_Conversion::registrar_conversion(const QString &unidad, double cantidad,
                                          const QString &medida)
{
    // The data layer writes conversion rows in one place for every caller.
    return DAO_Correcciones().registrar_conversion(unidad, cantidad, medida);
}
