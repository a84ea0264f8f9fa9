#include "support/FakePrinters.h"

#include "platform/FolderPrinter.h"

#include <QDir>
#include <QFile>

FakePrinters::FakePrinters(QString folder, QStringList names, QString defaultName)
    : m_folder(std::move(folder)), m_names(std::move(names)), m_default(std::move(defaultName))
{
}

std::unique_ptr<platform::PrinterDevice> FakePrinters::open(const QString &name) const
{
    if (!m_names.contains(name))
        return nullptr;
    return std::make_unique<platform::FolderPrinter>(name, m_folder + QLatin1Char('/') + name);
}

QStringList FakePrinters::documents(const QString &name) const
{
    QStringList texts;
    const QDir dir(m_folder + QLatin1Char('/') + name);
    for (const QString &file : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(file));
        if (f.open(QIODevice::ReadOnly))
            texts << QString::fromUtf8(f.readAll());
    }
    return texts;
}
