#pragma once

#include "Printers.h"

namespace platform {

// The printers of this machine:
// - the CUPS queues (QPrinterInfo): a raw queue takes ESC/POS bytes, any other is drawn on;
// - receipt printers plugged in by USB (/dev/usb/lp*), spoken to in ESC/POS;
// - the folder printer, always present, which needs no hardware.
// The default is the CUPS default printer, or the folder printer when CUPS has none.
class SystemPrinters final : public Printers {
public:
    // folder: where the folder printer writes (the user's data folder by default).
    explicit SystemPrinters(QString folder = {}, QString printCommand = QStringLiteral("lp"),
                            QString statusCommand = QStringLiteral("lpstat"));

    static QString folderPrinterName() { return QStringLiteral("Carpeta Zafiro"); }

    [[nodiscard]] QStringList installed() const override;
    [[nodiscard]] QString defaultPrinter() const override;
    [[nodiscard]] std::unique_ptr<PrinterDevice> open(const QString &name) const override;
    [[nodiscard]] QString defaultPagePrinter() const override;
    [[nodiscard]] QString folderPrinterFolder() const override { return m_folder; }

private:
    QString m_folder;
    QString m_printCommand;
    QString m_statusCommand;
};

} // namespace platform
