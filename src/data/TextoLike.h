#pragma once

#include <QString>

// Operator or stored text used inside a LIKE pattern. The backslash is LIKE's escape character
// on both engines (PostgreSQL's default, and the data layer's LIKE on SQLite), also where a
// statement does not name it; statements may still write LIKE ? ESCAPE '\' to say so.
namespace TextoLike {

// The text with its own "%", "_" and "\" escaped, so that it matches only itself; the caller adds
// the "%" it wants around it.
QString literal(QString texto);

} // namespace TextoLike
