/*
 * Adds the CUPS queues to what LocalPrinters offers. Each override combines a QPrinterInfo answer
 * with the base class: the lists are joined, the base default stands in when CUPS has none, and
 * open() tries the base before the queues.
 */
#include "SystemPrinters.h"

#include "PainterPrinter.h"

#include "platform/EscPosPrinter.h"

#include <QPrinterInfo>

namespace platform {

namespace {
// CUPS describes a queue without a driver as a raw printer: it takes ESC/POS bytes, not pages.
bool isRawQueue(const QString &name)
{
    // A name CUPS does not know has an empty description, so it counts as not raw.
    return QPrinterInfo::printerInfo(name).makeAndModel().contains(QStringLiteral("raw"),
                                                                   Qt::CaseInsensitive);
}
} // namespace

SystemPrinters::SystemPrinters(QString folder, QString printCommand, QString statusCommand)
    : LocalPrinters(std::move(folder), std::move(printCommand), std::move(statusCommand))
{
}

void SystemPrinters::installForStation()
{
    // Only the recipe is stored: the object is made when Printers::current() first needs it, so
    // start-up does not build it.
    Printers::setStationPrinters([] { return std::make_shared<SystemPrinters>(); });
}

QStringList SystemPrinters::installed() const
{
    return QPrinterInfo::availablePrinterNames() + LocalPrinters::installed();
}

QString SystemPrinters::defaultPrinter() const
{
    const QString cups = QPrinterInfo::defaultPrinterName();
    return cups.isEmpty() ? LocalPrinters::defaultPrinter() : cups;
}

std::unique_ptr<PrinterDevice> SystemPrinters::open(const QString &name) const
{
    // Local names go first, so one shared with a CUPS queue opens the local device.
    if (std::unique_ptr<PrinterDevice> local = LocalPrinters::open(name)) {
        return local;
    }
    if (!QPrinterInfo::availablePrinterNames().contains(name)) {
        return nullptr;
    }
    // Raw queues get bytes in ESC/POS; the others have a driver and need a drawn page.
    if (isRawQueue(name)) {
        return std::make_unique<EscPosPrinter>(name, printCommand(), statusCommand());
    }
    return std::make_unique<PainterPrinter>(name, printCommand(), statusCommand());
}

QString SystemPrinters::defaultPagePrinter() const
{
    const QString cups = QPrinterInfo::defaultPrinterName();
    // Empty for a raw default as well, which tells the caller to file page documents in the folder
    // printer's folder.
    return cups.isEmpty() || isRawQueue(cups) ? QString() : cups;
}

} // namespace platform
