/*
 * Checks that a fixed clock returns its moment exactly, and that clearing it brings the system
 * time back.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

TEST(Clock, UnaHoraFijadaSeMantieneHastaQuitarla)
{
    const QDateTime fija(QDate(2024, 3, 5), QTime(4, 59, 59));
    platform::Clock::setFixed(fija);
    EXPECT_EQ(platform::Clock::now(), fija);
    platform::Clock::clearFixed();
    EXPECT_LE(qAbs(platform::Clock::now().secsTo(QDateTime::currentDateTime())), 2);
}
