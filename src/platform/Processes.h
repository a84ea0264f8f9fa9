#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace platform {

// The programs running on this machine, found by executable name: is one running, stop it, start
// one. The program goes through current(), so a test can install a fake.
//
// Names compare without regard to case, and a Windows-style ".exe" ending is ignored, so the
// names kept in settings ("ZafiroSync.exe") still find their Linux executables.
class Processes {
public:
    virtual ~Processes() = default;

    [[nodiscard]] virtual bool isRunning(const QString &executable) const = 0;
    // Asks every process of that name to end; returns how many were found (whether each one
    // obeys is up to it). The calling process itself is never among them.
    virtual int terminate(const QString &executable) = 0;
    // Starts a program that outlives this one; false when it could not be started.
    virtual bool startDetached(const QString &program, const QStringList &arguments = {},
                               const QString &workingFolder = {}) = 0;

    static Processes &current();
    // Installs a fake (nullptr goes back to the system's); returns the one it replaces.
    static std::shared_ptr<Processes> install(std::shared_ptr<Processes> processes);

    // True when a process's name (its executable's file name) is the asked one.
    static bool sameExecutable(const QString &processName, const QString &asked);
};

} // namespace platform
