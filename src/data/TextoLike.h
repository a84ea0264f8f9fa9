#pragma once

#include <QString>

// Operator or stored text used inside a LIKE pattern. Statements that take such a pattern name
// "\" as their escape character (LIKE ? ESCAPE '\'), the same on both engines.
namespace TextoLike {

// The text with its own "%", "_" and "\" escaped, so that it matches only itself; the caller adds
// the "%" it wants around it.
QString literal(QString texto);

} // namespace TextoLike
