/*
 * Words a finding as one line; its last three texts are substituted together, so percent marks in
 * them survive.
 */
#include "Hallazgo.h"

QString Hallazgo::texto() const
{
    return QStringLiteral("semilla %1, dia %2 (%3), paso %4 (%5): %6: %7")
        .arg(semilla)
        .arg(dia)
        .arg(fecha)
        .arg(paso)
        .arg(operacion, invariante, detalle);
}
