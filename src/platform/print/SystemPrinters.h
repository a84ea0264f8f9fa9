#pragma once

#include "platform/LocalPrinters.h"

namespace platform {

// The printers of this machine: the print service's CUPS queues (QPrinterInfo), a raw queue
// taking ESC/POS bytes and any other drawn on, then the printers a program reaches by itself
// (USB receipt printers, the folder printer). The default is the CUPS default printer, or the
// folder printer when CUPS has none.
class SystemPrinters final : public LocalPrinters {
public:
    // folder: where the folder printer writes (the user's data folder by default).
    explicit SystemPrinters(QString folder = {}, QString printCommand = QStringLiteral("lp"),
                            QString statusCommand = QStringLiteral("lpstat"));

    // Makes these the station's printers (Printers::setStationPrinters): what a program that
    // prints for the operator calls once at start.
    static void installForStation();

    [[nodiscard]] QStringList installed() const override;
    [[nodiscard]] QString defaultPrinter() const override;
    [[nodiscard]] std::unique_ptr<PrinterDevice> open(const QString &name) const override;
    [[nodiscard]] QString defaultPagePrinter() const override;
};

} // namespace platform
