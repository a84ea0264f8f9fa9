#pragma once

#include "PrinterDevice.h"

#include <QByteArray>

namespace platform {

// A receipt printer spoken to in raw ESC/POS bytes, either through a device file
// (/dev/usb/lp0) or through a CUPS raw queue (`lp -d queue -o raw`).
//
// Text goes out in the printer's Windows-1252 code table (ESC t 16), which Epson, Bixolon and
// their clones share and which holds every letter of Spanish.
class EscPosPrinter final : public PrinterDevice {
public:
    // target: a device path (it begins with "/") or the name of a CUPS queue.
    explicit EscPosPrinter(QString target, QString printCommand = QStringLiteral("lp"));

    // ESC p 0 25 250: a 50 ms pulse on drawer pin 2, then 500 ms off.
    static QByteArray drawerPulse();
    // The bytes of a document: initialise, code table, the lines, feed and partial cut.
    static QByteArray documentBytes(const QStringList &lines);

    [[nodiscard]] QString name() const override { return m_target; }
    bool printDocument(const QStringList &lines) override;
    bool kickDrawer() override;
    // Sends bytes as they are.
    bool sendRaw(const QByteArray &bytes);

private:
    QString m_target;
    QString m_printCommand;
};

} // namespace platform
