#pragma once

#include "PrinterDevice.h"

namespace platform {

// A printer that needs no hardware: each document becomes a UTF-8 text file in a folder, named by
// the time and a sequence number so that names sort in printing order and never collide; with
// the profile's PDF copy, a PDF of the roll beside it. A station without printers prints here,
// and tests read what was printed.
class FolderPrinter final : public PrinterDevice {
public:
    FolderPrinter(QString name, QString folder);

    // The only line of the document that stands for a cash-drawer kick.
    static QString drawerKickLine() { return QStringLiteral("[ABRIR CAJON: ESC p 0 25 250]"); }

    [[nodiscard]] QString name() const override { return m_name; }
    [[nodiscard]] QString folder() const { return m_folder; }
    // The file of the last document written.
    [[nodiscard]] QString lastFile() const { return m_lastFile; }
    [[nodiscard]] bool probe() override;
    using PrinterDevice::printDocument;
    bool printDocument(const PrintLines &lines) override;
    bool kickDrawer() override;

private:
    QString m_name;
    QString m_folder;
    QString m_lastFile;
};

} // namespace platform
