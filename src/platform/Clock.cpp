/*
 * Returns the fixed time while one is set, otherwise the system's local time; the setting is
 * shared by the whole process and lasts until clearFixed.
 */
#include "Clock.h"

#include <optional>

namespace platform {

namespace {
std::optional<QDateTime> &fixedNow()
{
    static std::optional<QDateTime> value;
    return value;
}
} // namespace

QDateTime Clock::now()
{
    if (fixedNow()) {
        return *fixedNow();
    }
    return QDateTime::currentDateTime();
}

void Clock::setFixed(const QDateTime &fixed)
{
    fixedNow() = fixed;
}

void Clock::clearFixed()
{
    fixedNow().reset();
}

bool Clock::isFixed()
{
    return fixedNow().has_value();
}

} // namespace platform
