#pragma once

#include "PrintLine.h"
#include "PrinterProfile.h"

#include <QString>
#include <QStringList>

namespace platform {

// One printer ready to take documents: a folder, a raw ESC/POS device or a page printer.
// Failures are values: false, with the reason in errorString().
class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;

    // The device name the printer is known by in the printer list.
    [[nodiscard]] virtual QString name() const = 0;
    // Whether the printer can take a document now (the device opens, the queue accepts jobs and
    // is not stopped, the folder is writable), without printing anything.
    [[nodiscard]] virtual bool probe() = 0;
    // Prints one document as one job and ends it (a receipt printer cuts). False when the printer
    // did not take the whole job.
    virtual bool printDocument(const PrintLines &lines) = 0;
    // Sends the pulse that opens the cash drawer hanging on this printer.
    virtual bool kickDrawer() = 0;

    // A document of plain lines in the printer's normal font.
    bool printDocument(const QStringList &lines);

    void setProfile(const PrinterProfile &profile) { m_profile = profile; }
    [[nodiscard]] const PrinterProfile &profile() const { return m_profile; }
    [[nodiscard]] QString errorString() const { return m_error; }

protected:
    bool fail(const QString &why)
    {
        m_error = why;
        return false;
    }
    void clearError() { m_error.clear(); }

private:
    QString m_error;
    PrinterProfile m_profile;
};

} // namespace platform
