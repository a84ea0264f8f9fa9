#pragma once

#include <QString>

#include <memory>

namespace platform {

// Hands files and addresses to the desktop: open one with its usual program, or print a file.
// The program always goes through current(), so a test can install a fake and see what was asked.
class Shell {
public:
    virtual ~Shell() = default;

    // Opens a file path or an address (http:, mailto:, file:) with the desktop's handler.
    // False when the desktop refused or there is no desktop session.
    virtual bool open(const QString &pathOrUrl) = 0;
    // Sends a file to the default printer. False, with the reason in *error, when nothing was
    // sent (no such file, no print command, the command failed).
    virtual bool print(const QString &path, QString *error = nullptr) = 0;

    // The installed shell, or the desktop's own when none was installed.
    static Shell &current();
    // Installs a shell (nullptr goes back to the desktop's); returns the one it replaces.
    static std::shared_ptr<Shell> install(std::shared_ptr<Shell> shell);
};

} // namespace platform
