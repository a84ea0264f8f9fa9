/*
 * Turns an anchor name into a one-pixel offset and adds it to a point, with y growing downwards.
 * PosicionarCursor relies on DesplazamientoAnclaje for the offset, and an unknown anchor leaves
 * the point unchanged.
 */
#include "Module2.h"

namespace Module2 {

QPoint DesplazamientoAnclaje(const QString &anclaje)
{
    const QString a = anclaje.toUpper();
    if (a == QLatin1String("T")) {
        return {0, 1};
    }
    if (a == QLatin1String("B")) {
        return {0, -1};
    }
    if (a == QLatin1String("L")) {
        return {1, 0};
    }
    if (a == QLatin1String("R")) {
        return {-1, 0};
    }
    if (a == QLatin1String("LT") || a == QLatin1String("TL")) {
        return {1, 1};
    }
    if (a == QLatin1String("LB") || a == QLatin1String("BL")) {
        return {1, -1};
    }
    if (a == QLatin1String("RT") || a == QLatin1String("TR")) {
        return {-1, 1};
    }
    if (a == QLatin1String("RB") || a == QLatin1String("BR")) {
        return {-1, -1};
    }
    return {0, 0};
}

QPoint PosicionarCursor(const QString &anclaje, int y, int x)
{
    // The parameters come as y, x but QPoint takes x first: ("rb", 20, 10) gives (9, 19).
    return QPoint(x, y) + DesplazamientoAnclaje(anclaje);
}

} // namespace Module2
