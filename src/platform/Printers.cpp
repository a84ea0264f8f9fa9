/*
 * Holds the process's one Printers object in a function-local static. current() fills it on first
 * use, from the function given to setStationPrinters() or with LocalPrinters, and marks it as the
 * station's own. install() puts another object in its place and clears that mark.
 */
#include "Printers.h"

#include "LocalPrinters.h"

namespace platform {

namespace {
struct Installed {
    std::shared_ptr<Printers> printers;
    // The printers were made as the station's, not installed.
    bool station = false;
    Printers::Maker make;
};

Installed &installedPrinters()
{
    static Installed installed;
    return installed;
}
} // namespace

QString Printers::nameOrDefault(const QString &name) const
{
    // The settings may name a printer since removed, so only a name still in installed() is kept.
    if (!name.isEmpty() && installed().contains(name, Qt::CaseSensitive)) {
        return name;
    }
    return defaultPrinter();
}

Printers &Printers::current()
{
    Installed &installed = installedPrinters();
    if (!installed.printers) {
        installed.printers = installed.make ? installed.make() : std::make_shared<LocalPrinters>();
        installed.station = true;
    }
    // The reference holds only while the object lives: install() or setStationPrinters() may
    // release it, so ask again rather than keep it.
    return *installed.printers;
}

std::shared_ptr<Printers> Printers::install(std::shared_ptr<Printers> printers)
{
    Installed &installed = installedPrinters();
    std::shared_ptr<Printers> previous = std::move(installed.printers);
    installed.printers = std::move(printers);
    installed.station = false;
    return previous;
}

void Printers::setStationPrinters(Maker make)
{
    Installed &installed = installedPrinters();
    installed.make = std::move(make);
    // Station printers made the old way give way to the new; installed ones stay.
    if (installed.station) {
        installed.printers.reset();
        installed.station = false;
    }
}

} // namespace platform
