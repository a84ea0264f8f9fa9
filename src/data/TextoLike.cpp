/*
 * Puts a backslash before LIKE's special characters.
 */
#include "TextoLike.h"

namespace TextoLike {

QString literal(QString texto)
{
    // The backslash goes first, or the escapes added below would be doubled.
    texto.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    texto.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    texto.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return texto;
}

} // namespace TextoLike
