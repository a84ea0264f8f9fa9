#pragma once

#include "platform/Processes.h"

#include <QStringList>

// Processes that exist only in a list: terminate removes them, startDetached adds them. Install
// with platform::Processes::install.
class FakeProcesses final : public platform::Processes {
public:
    [[nodiscard]] bool isRunning(const QString &executable) const override;
    int terminate(const QString &executable) override;
    bool startDetached(const QString &program, const QStringList &arguments = {},
                       const QString &workingFolder = {}) override;

    // Executable names of the "running" processes, one entry per process.
    QStringList running;
    QStringList terminated;
};
