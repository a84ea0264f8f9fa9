#pragma once

#include <QString>

namespace platform {

// A CUPS print queue as its command-line tools show it.
class CupsQueue {
public:
    // True when the queue exists, accepts jobs and is not stopped; otherwise false with the
    // reason in *why. statusCommand is `lpstat` (or a stand-in a test gives).
    static bool ready(const QString &queue, const QString &statusCommand, QString *why);
};

} // namespace platform
