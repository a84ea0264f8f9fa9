#include "Printers.h"

#include "SystemPrinters.h"

namespace platform {

namespace {
std::shared_ptr<Printers> &installedPrinters()
{
    static std::shared_ptr<Printers> printers;
    return printers;
}
} // namespace

QString Printers::nameOrDefault(const QString &name) const
{
    if (!name.isEmpty() && installed().contains(name, Qt::CaseSensitive))
        return name;
    return defaultPrinter();
}

Printers &Printers::current()
{
    if (!installedPrinters())
        installedPrinters() = std::make_shared<SystemPrinters>();
    return *installedPrinters();
}

std::shared_ptr<Printers> Printers::install(std::shared_ptr<Printers> printers)
{
    std::shared_ptr<Printers> previous = std::move(installedPrinters());
    installedPrinters() = std::move(printers);
    return previous;
}

} // namespace platform
