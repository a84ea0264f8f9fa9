/*
 * Lists the CUPS queues, USB receipt printers and folder printer under one set of names, and turns
 * a name back into a device. open() decides by the form of the name first and asks CUPS only for
 * what is left. CUPS is queried on each call, so queues added or removed while the program runs
 * are seen.
 */
#include "SystemPrinters.h"

#include "EscPosPrinter.h"
#include "FolderPrinter.h"
#include "PainterPrinter.h"
#include "Paths.h"

#include <QDir>
#include <QPrinterInfo>

namespace platform {

namespace {
QStringList usbPrinterDevices()
{
    QStringList devices;
    // Device nodes are not regular files: without QDir::System the lp* entries would be left out.
    const QStringList entries =
        QDir(QStringLiteral("/dev/usb"))
            .entryList({QStringLiteral("lp*")}, QDir::System | QDir::Files, QDir::Name);
    for (const QString &entry : entries)
        devices << QStringLiteral("/dev/usb/") + entry;
    return devices;
}

// CUPS describes a queue without a driver as a raw printer: it takes ESC/POS bytes, not pages.
bool isRawQueue(const QString &name)
{
    return QPrinterInfo::printerInfo(name).makeAndModel().contains(QStringLiteral("raw"),
                                                                   Qt::CaseInsensitive);
}
} // namespace

SystemPrinters::SystemPrinters(QString folder, QString printCommand, QString statusCommand)
    : m_folder(folder.isEmpty() ? Paths::userDataFolder() + QStringLiteral("/Impresiones")
                                : std::move(folder)),
      m_printCommand(std::move(printCommand)), m_statusCommand(std::move(statusCommand))
{
}

QStringList SystemPrinters::installed() const
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    names << usbPrinterDevices();
    names << folderPrinterName();
    return names;
}

QString SystemPrinters::defaultPrinter() const
{
    const QString cups = QPrinterInfo::defaultPrinterName();
    return cups.isEmpty() ? folderPrinterName() : cups;
}

std::unique_ptr<PrinterDevice> SystemPrinters::open(const QString &name) const
{
    // The folder printer's name is tested first, so it wins over a CUPS queue of the same name.
    if (name == folderPrinterName())
        return std::make_unique<FolderPrinter>(name, m_folder);
    // A device path is not checked for existence here; an unplugged printer still gets a device
    // object.
    if (name.startsWith(QStringLiteral("/dev/")))
        return std::make_unique<EscPosPrinter>(name, m_printCommand, m_statusCommand);
    if (!QPrinterInfo::availablePrinterNames().contains(name))
        return nullptr;
    if (isRawQueue(name))
        return std::make_unique<EscPosPrinter>(name, m_printCommand, m_statusCommand);
    return std::make_unique<PainterPrinter>(name, m_printCommand, m_statusCommand);
}

QString SystemPrinters::defaultPagePrinter() const
{
    const QString cups = QPrinterInfo::defaultPrinterName();
    // A raw queue cannot take pages, so it gives an empty name even when it is the CUPS default.
    return cups.isEmpty() || isRawQueue(cups) ? QString() : cups;
}

} // namespace platform
