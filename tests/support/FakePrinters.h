#pragma once

#include "support/RecordingPrinter.h"

#include "platform/Printers.h"

#include <QHash>
#include <QStringList>

// Installed printers that record what they print (RecordingPrinter), so a test reads what each
// printer printed, with its fonts; any of them can be taken offline or made to refuse jobs.
// Page documents land in the folder given. Install with platform::Printers::install.
class FakePrinters final : public platform::Printers {
public:
    FakePrinters(QString folder, QStringList names, QString defaultName);

    [[nodiscard]] QStringList installed() const override { return m_names; }
    [[nodiscard]] QString defaultPrinter() const override { return m_default; }
    [[nodiscard]] std::unique_ptr<platform::PrinterDevice> open(const QString &name) const override;
    [[nodiscard]] QString defaultPagePrinter() const override { return m_pagePrinter; }
    [[nodiscard]] QString folderPrinterFolder() const override { return m_folder; }

    // The documents a printer printed, oldest first, each as its whole text (a line and "\n" per
    // line, as the folder printer writes it).
    [[nodiscard]] QStringList documents(const QString &name) const;
    // How many documents a printer printed, and those from the one at position first on: a
    // reader that keeps its place reads each document once, however many came before.
    [[nodiscard]] qsizetype documentCount(const QString &name) const;
    [[nodiscard]] QStringList documentsSince(const QString &name, qsizetype first) const;
    // Drops the documents before the one at position `position` (positions as documentCount
    // gives them, which stay as they were): a long run keeps only what its readers have yet to
    // read, instead of every document since it began.
    void forgetBefore(const QString &name, qsizetype position);
    // The same with the fonts of the lines (the documents kept).
    [[nodiscard]] QList<platform::PrintLines> printed(const QString &name) const;
    // How many times the printer was probed.
    [[nodiscard]] int probes(const QString &name) const;
    // The profile of the printer's last document.
    [[nodiscard]] platform::PrinterProfile profile(const QString &name) const;

    void setOffline(const QString &name, bool offline = true);
    void setRefusing(const QString &name, bool refusing = true);
    // The printer fails its next probes (or refuses its next jobs), then works again.
    void setOfflineFor(const QString &name, int probes);
    void setRefusingFor(const QString &name, int jobs);
    void setPagePrinter(const QString &name) { m_pagePrinter = name; }
    // A printer plugged in while the program runs (or removed, with installed = false).
    void setInstalled(const QString &name, bool installed);
    // A document another program printed on this printer, as documents() gives it (its lines
    // each followed by "\n"): the printers of stations that run as programs of their own, read
    // in one place.
    void registrar(const QString &name, const QString &document);

private:
    std::shared_ptr<RecordingPrinter::Log> log(const QString &name) const;

    QString m_folder;
    QStringList m_names;
    QString m_default;
    QString m_pagePrinter;
    mutable QHash<QString, std::shared_ptr<RecordingPrinter::Log>> m_logs;
};
