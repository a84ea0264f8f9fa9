#pragma once

#include "platform/PrinterDevice.h"

#include <QList>

#include <memory>

// A printer that keeps every document it is given, with the font of each line, in a log shared
// with the test; it can be told not to answer (its probe fails) or to refuse jobs.
class RecordingPrinter final : public platform::PrinterDevice {
public:
    struct Log {
        QList<platform::PrintLines> documents;
        // How many documents came before the first one kept (see FakePrinters::forgetBefore).
        qsizetype forgotten = 0;
        bool offline = false;
        bool refusing = false;
        // The next probes that fail, and the next jobs that are refused, before the printer
        // works again: a printer that comes back, or one that fails in the middle of a run.
        int probesToFail = 0;
        int jobsToRefuse = 0;
        int probes = 0;
        // The profile the last document was printed with.
        platform::PrinterProfile profile;
    };

    RecordingPrinter(QString name, std::shared_ptr<Log> log);

    [[nodiscard]] QString name() const override { return m_name; }
    [[nodiscard]] bool probe() override;
    using PrinterDevice::printDocument;
    bool printDocument(const platform::PrintLines &lines) override;
    // Recorded as a document of the folder printer's drawer line.
    bool kickDrawer() override;

private:
    QString m_name;
    std::shared_ptr<Log> m_log;
};
