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
    const QStringList entries =
        QDir(QStringLiteral("/dev/usb"))
            .entryList({QStringLiteral("lp*")}, QDir::System | QDir::Files, QDir::Name);
    for (const QString &entry : entries)
        devices << QStringLiteral("/dev/usb/") + entry;
    return devices;
}
} // namespace

SystemPrinters::SystemPrinters(QString folder, QString printCommand)
    : m_folder(folder.isEmpty() ? Paths::userDataFolder() + QStringLiteral("/Impresiones")
                                : std::move(folder)),
      m_printCommand(std::move(printCommand))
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
    if (name == folderPrinterName())
        return std::make_unique<FolderPrinter>(name, m_folder);
    if (name.startsWith(QStringLiteral("/dev/")))
        return std::make_unique<EscPosPrinter>(name, m_printCommand);
    if (!QPrinterInfo::availablePrinterNames().contains(name))
        return nullptr;
    // CUPS describes a queue without a driver as a raw printer.
    const QString model = QPrinterInfo::printerInfo(name).makeAndModel();
    if (model.contains(QStringLiteral("raw"), Qt::CaseInsensitive))
        return std::make_unique<EscPosPrinter>(name, m_printCommand);
    return std::make_unique<PainterPrinter>(name, m_printCommand);
}

} // namespace platform
