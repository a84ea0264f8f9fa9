#pragma once

#include <QtGlobal>

// The business-day clock and the pause of long operations.
namespace Variables {

// The business-day minute of the current time (see NewVB::MinutosJornada): 300 to 1739.
qint16 MinutoActualJornada();

// Lets pending window events (repaints, timers) run once for every whole value of a counter from
// 0 up to veces: n + 1 times for a whole n of 0 or more, 3 times for 2.5, never below 0.
// Keyboard and mouse input waits meanwhile, so a click cannot start a second operation in the
// middle of the one that pauses.
void Pausa(double veces);

} // namespace Variables
