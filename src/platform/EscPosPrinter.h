#pragma once

#include "PrinterDevice.h"

#include <QByteArray>

class QFile;

namespace platform {

// A receipt printer spoken to in raw ESC/POS bytes, either through a device file
// (/dev/usb/lp0) or through a CUPS raw queue (`lp -d queue -o raw`).
//
// Text goes out in the code table of the printer's profile: Windows-1252 (ESC t 16) or PC850
// (ESC t 2), which Epson, Bixolon and their clones share and which both hold every letter of
// Spanish. A line's font becomes the printer's modes: its size a character size (up to 12
// normal, 15 double height and emphasised, 16 double height, 20 double width and height), bold
// emphasis (ESC E), underline (ESC -), and the condensed font B (ESC M 1) for the "17 CPI" fonts
// and for rolls narrower than a document.
class EscPosPrinter final : public PrinterDevice {
public:
    // target: a device path (it begins with "/") or the name of a CUPS queue.
    explicit EscPosPrinter(QString target, QString printCommand = QStringLiteral("lp"),
                           QString statusCommand = QStringLiteral("lpstat"));

    // ESC p 0 25 250: a 50 ms pulse on drawer pin 2, then 500 ms off.
    static QByteArray drawerPulse();
    // The bytes of a document: initialise (ESC @), cancel Kanji mode (FS .), code table, each
    // line in its modes, feed and partial cut.
    static QByteArray documentBytes(const PrintLines &lines, const PrinterProfile &profile = {});
    // The text in the code table; a character the table lacks becomes "?".
    static QByteArray encode(const QString &text, PrinterProfile::CodeTable table);

    [[nodiscard]] QString name() const override { return m_target; }
    [[nodiscard]] bool probe() override;
    using PrinterDevice::printDocument;
    bool printDocument(const PrintLines &lines) override;
    bool kickDrawer() override;
    // Sends bytes as they are.
    bool sendRaw(const QByteArray &bytes);

private:
    [[nodiscard]] bool isDeviceFile() const { return m_target.startsWith(QLatin1Char('/')); }
    bool openDevice(QFile &device);

    QString m_target;
    QString m_printCommand;
    QString m_statusCommand;
};

} // namespace platform
