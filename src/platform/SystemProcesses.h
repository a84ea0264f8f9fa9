#pragma once

#include "Processes.h"

#include <QList>

namespace platform {

// Processes of this Linux machine, read from /proc (as procps does) and started with QProcess.
class SystemProcesses final : public Processes {
public:
    [[nodiscard]] bool isRunning(const QString &executable) const override;
    int terminate(const QString &executable) override;
    bool startDetached(const QString &program, const QStringList &arguments = {},
                       const QString &workingFolder = {}) override;

    // Ids of the live processes (zombies left out) whose executable has that name, this one
    // excluded.
    [[nodiscard]] static QList<qint64> find(const QString &executable);
};

} // namespace platform
