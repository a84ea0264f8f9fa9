/*
 * Turns the platform clock into a business-day minute and pumps Qt's event queue during long work.
 */
#include "Variables.h"

#include "NewVB.h"

#include "platform/Clock.h"

#include <QCoreApplication>

namespace Variables {

qint16 MinutoActualJornada()
{
    return qint16(NewVB::MinutosJornada(platform::Clock::now()));
}

void Pausa(double veces)
{
    for (double i = 0; i <= veces; i += 1) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

} // namespace Variables
