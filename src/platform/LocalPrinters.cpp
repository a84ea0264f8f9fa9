/*
 * Builds the list of printers found on this machine and turns a name from it into a device object.
 * The folder printer's name is checked first, then the form of the name decides. Nothing is opened
 * or probed here, so a listed device may be gone by the time it is used.
 */
#include "LocalPrinters.h"

#include "EscPosPrinter.h"
#include "FolderPrinter.h"
#include "Paths.h"

#include <QDir>

namespace platform {

namespace {
QStringList usbPrinterDevices()
{
    QStringList devices;
    // Device nodes are not regular files, so without QDir::System the listing would leave them
    // out.
    const QStringList entries =
        QDir(QStringLiteral("/dev/usb"))
            .entryList({QStringLiteral("lp*")}, QDir::System | QDir::Files, QDir::Name);
    for (const QString &entry : entries) {
        devices << QStringLiteral("/dev/usb/") + entry;
    }
    return devices;
}
} // namespace

LocalPrinters::LocalPrinters(QString folder, QString printCommand, QString statusCommand)
    : m_folder(folder.isEmpty() ? Paths::userDataFolder() + QStringLiteral("/Impresiones")
                                : std::move(folder)),
      m_printCommand(std::move(printCommand)), m_statusCommand(std::move(statusCommand))
{
}

QStringList LocalPrinters::installed() const
{
    QStringList names = usbPrinterDevices();
    names << folderPrinterName();
    return names;
}

QString LocalPrinters::defaultPrinter() const
{
    return folderPrinterName();
}

std::unique_ptr<PrinterDevice> LocalPrinters::open(const QString &name) const
{
    if (name == folderPrinterName()) {
        return std::make_unique<FolderPrinter>(name, m_folder);
    }
    if (name.startsWith(QStringLiteral("/dev/"))) {
        return std::make_unique<EscPosPrinter>(name, m_printCommand, m_statusCommand);
    }
    // A name of neither kind gives null, so callers must check the pointer before using it.
    return nullptr;
}

} // namespace platform
