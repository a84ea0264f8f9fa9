#pragma once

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
    // Prints one document, one text line per element, and ends it (a receipt printer cuts).
    virtual bool printDocument(const QStringList &lines) = 0;
    // Sends the pulse that opens the cash drawer hanging on this printer.
    virtual bool kickDrawer() = 0;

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
};

} // namespace platform
