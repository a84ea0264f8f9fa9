#pragma once

#include <QString>

#include <ostream>

// Lets GoogleTest show a QString as its text (in quotes) instead of its bytes, so a failing
// comparison of printed lines reads as the lines themselves.
inline void PrintTo(const QString &texto, std::ostream *os)
{
    *os << '"' << texto.toStdString() << '"';
}
