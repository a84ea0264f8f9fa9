#pragma once

#include "Shell.h"

namespace platform {

// The desktop's shell: QDesktopServices opens, the CUPS command `lp` prints.
class SystemShell final : public Shell {
public:
    // printCommand is the print program, found on PATH unless it is an absolute path.
    explicit SystemShell(QString printCommand = QStringLiteral("lp"));

    bool open(const QString &pathOrUrl) override;
    bool print(const QString &path, QString *error = nullptr) override;

private:
    QString m_printCommand;
};

} // namespace platform
