#pragma once

#include "platform/FolderPrinter.h"
#include "platform/Printers.h"

#include <memory>

// The one printer of a station started by a test, under the given name, writing each document
// as a file of its folder.
class ImpresoraDeCarpeta final : public platform::Printers {
public:
    ImpresoraDeCarpeta(QString nombre, QString carpeta)
        : m_nombre(std::move(nombre)), m_carpeta(std::move(carpeta))
    {
    }
    QStringList installed() const override { return {m_nombre}; }
    QString defaultPrinter() const override { return m_nombre; }
    std::unique_ptr<platform::PrinterDevice> open(const QString &nombre) const override
    {
        return nombre == m_nombre ? std::make_unique<platform::FolderPrinter>(nombre, m_carpeta)
                                  : nullptr;
    }
    QString defaultPagePrinter() const override { return {}; }
    QString folderPrinterFolder() const override { return m_carpeta; }

private:
    QString m_nombre;
    QString m_carpeta;
};
