#pragma once

#include <QDate>

// Whether a date read from outside is one the program can hold: valid, and in the year 1 or
// later, since no ISO text (and so no database) holds a year before the first.
inline bool esFechaGuardable(const QDate &fecha)
{
    return fecha.isValid() && fecha.year() >= 1;
}
