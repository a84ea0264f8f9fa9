#pragma once

#include "platform/Shell.h"

#include <QStringList>

// A shell that opens and prints nothing but records what it was asked; printing can be made to
// fail. Install with platform::Shell::install.
class FakeShell final : public platform::Shell {
public:
    bool open(const QString &pathOrUrl) override;
    bool print(const QString &path, QString *error = nullptr) override;

    QStringList opened;
    // When set, open refuses (the desktop has no handler) and records nothing.
    bool refuseOpen = false;
    QStringList printed;
    // When not empty, print fails with this reason.
    QString printFailure;
};
