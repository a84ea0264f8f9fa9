#include "DAO_Conversion.h"

#include "data/clsConnAdmin.h"

bool DAO_Conversion::registrar_conversion(const QString &unidad, double cantidad,
                                          const QString &medida)
{
    return ConexionBD().comando(QStringLiteral("INSERT INTO conversion (Codigo, Unidad, Cantidad, "
                                               "Medida) VALUES (0, ?, ?, ?)"),
                                {unidad, cantidad, medida}) >= 0;
}
