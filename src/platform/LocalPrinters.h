#pragma once

#include "Printers.h"

namespace platform {

// The printers a program reaches by itself, without the system's print service:
// - receipt printers plugged in by USB (/dev/usb/lp*), spoken to in ESC/POS;
// - the folder printer, always present and the default, which needs no hardware.
// What a program of the logic band prints on when nothing else is installed. The executable adds
// the print service's queues (SystemPrinters, in the print library).
class LocalPrinters : public Printers {
public:
    // folder: where the folder printer writes (the user's data folder by default).
    explicit LocalPrinters(QString folder = {}, QString printCommand = QStringLiteral("lp"),
                           QString statusCommand = QStringLiteral("lpstat"));

    static QString folderPrinterName() { return QStringLiteral("Carpeta Zafiro"); }

    [[nodiscard]] QStringList installed() const override;
    [[nodiscard]] QString defaultPrinter() const override;
    [[nodiscard]] std::unique_ptr<PrinterDevice> open(const QString &name) const override;
    // No page printer: page documents land in the folder printer's folder.
    [[nodiscard]] QString defaultPagePrinter() const override { return {}; }
    [[nodiscard]] QString folderPrinterFolder() const override { return m_folder; }

protected:
    [[nodiscard]] QString printCommand() const { return m_printCommand; }
    [[nodiscard]] QString statusCommand() const { return m_statusCommand; }

private:
    QString m_folder;
    QString m_printCommand;
    QString m_statusCommand;
};

} // namespace platform
