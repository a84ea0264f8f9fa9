#pragma once

#include <QString>

namespace platform {

// How the platform calls that answer false report why: the reason goes to *error when the caller
// asked for it.
inline bool failWith(QString *error, const QString &why)
{
    if (error) {
        *error = why;
    }
    return false;
}

} // namespace platform
