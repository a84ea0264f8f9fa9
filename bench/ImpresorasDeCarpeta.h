#pragma once

#include "platform/FolderPrinter.h"
#include "platform/Printers.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The temporary folder of a benchmark's printed documents, for the whole run.
inline QTemporaryDir &carpetaBench()
{
    static QTemporaryDir dir;
    return dir;
}

// The installed printers of a benchmark, each a folder printer writing into its own folder of
// carpetaBench(); the first one is the default printer.
class ImpresorasDeCarpeta final : public platform::Printers {
public:
    explicit ImpresorasDeCarpeta(QStringList nombres) : m_nombres(std::move(nombres)) {}

    QStringList installed() const override { return m_nombres; }
    QString defaultPrinter() const override { return m_nombres.value(0); }
    std::unique_ptr<platform::PrinterDevice> open(const QString &nombre) const override
    {
        return std::make_unique<platform::FolderPrinter>(nombre, carpetaBench().filePath(nombre));
    }
    QString defaultPagePrinter() const override { return {}; }
    QString folderPrinterFolder() const override { return carpetaBench().path(); }

private:
    QStringList m_nombres;
};
