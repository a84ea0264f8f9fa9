#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace platform {

class PrinterDevice;

// The printers of this station: their device names, the default one, and a device to print on.
// The program goes through current(), so tests install printers that write into a folder.
class Printers {
public:
    virtual ~Printers() = default;

    // Device names in the platform's order.
    [[nodiscard]] virtual QStringList installed() const = 0;
    [[nodiscard]] virtual QString defaultPrinter() const = 0;
    // The device of an installed printer; nullptr when no printer has that name.
    [[nodiscard]] virtual std::unique_ptr<PrinterDevice> open(const QString &name) const = 0;
    // The printer that takes page documents (a PDF of a workbook): the default printer when it
    // draws pages; empty when the station has none.
    [[nodiscard]] virtual QString defaultPagePrinter() const = 0;
    // The folder printer's folder: page documents land there on a station without a page
    // printer.
    [[nodiscard]] virtual QString folderPrinterFolder() const = 0;

    // The installed printer of exactly that name (case included), else the default printer: how
    // a printer named in the settings is found.
    [[nodiscard]] QString nameOrDefault(const QString &name) const;

    // The installed printers; with none installed, the station's printers (made when first
    // asked for).
    static Printers &current();
    // Installs printers (nullptr goes back to the station's); returns the ones it replaces.
    static std::shared_ptr<Printers> install(std::shared_ptr<Printers> printers);

    // How the station's printers are made: by default the printers a program reaches without
    // the print service (LocalPrinters: USB receipt printers and the folder printer); the
    // programs that link the print service install its queues once at start
    // (SystemPrinters::installForStation). An empty function goes back to the default.
    using Maker = std::function<std::shared_ptr<Printers>()>;
    static void setStationPrinters(Maker make);
};

} // namespace platform
