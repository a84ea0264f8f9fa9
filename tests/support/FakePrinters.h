#pragma once

#include "platform/Printers.h"

#include <QStringList>

// Installed printers that are all folder printers, each writing into its own subfolder of one
// folder, so a test reads what each printer printed. Install with platform::Printers::install.
class FakePrinters final : public platform::Printers {
public:
    FakePrinters(QString folder, QStringList names, QString defaultName);

    [[nodiscard]] QStringList installed() const override { return m_names; }
    [[nodiscard]] QString defaultPrinter() const override { return m_default; }
    [[nodiscard]] std::unique_ptr<platform::PrinterDevice> open(const QString &name) const override;

    // The documents a printer printed, oldest first, each as its whole text.
    [[nodiscard]] QStringList documents(const QString &name) const;

private:
    QString m_folder;
    QStringList m_names;
    QString m_default;
};
