#pragma once

#include <QDateTime>

namespace platform {

// The one source of "now" for the whole program. Tests fix it so that business-day minutes,
// working dates and file names come out exactly as expected.
class Clock {
public:
    static QDateTime now();
    static void setFixed(const QDateTime &fixed);
    static void clearFixed();
    static bool isFixed();
};

} // namespace platform
