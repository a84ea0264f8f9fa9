#pragma once

#include "Shell.h"

namespace platform {

// The desktop's shell: QDesktopServices opens; a file is printed on the default page printer
// through the CUPS command `lp`, an office document first turned into PDF by LibreOffice. A
// station without a page printer files the printable document in the folder printer's folder.
class SystemShell final : public Shell {
public:
    // The print and converter programs, found on PATH unless they are absolute paths.
    explicit SystemShell(QString printCommand = QStringLiteral("lp"),
                         QString officeCommand = QStringLiteral("soffice"));

    bool open(const QString &pathOrUrl) override;
    bool print(const QString &path, QString *error = nullptr) override;

private:
    QString m_printCommand;
    QString m_officeCommand;
};

} // namespace platform
