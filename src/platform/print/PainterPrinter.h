#pragma once

#include "platform/PrinterDevice.h"

namespace platform {

// A page printer of the system: a CUPS queue with its driver, on which each document is drawn
// as DocumentPainter draws pages (the roll's lines in a font that fills the printable width,
// running on to the next page).
class PainterPrinter final : public PrinterDevice {
public:
    // A CUPS printer by its queue name.
    explicit PainterPrinter(QString printerName, QString printCommand = QStringLiteral("lp"),
                            QString statusCommand = QStringLiteral("lpstat"));

    [[nodiscard]] QString name() const override { return m_name; }
    [[nodiscard]] bool probe() override;
    using PrinterDevice::printDocument;
    bool printDocument(const PrintLines &lines) override;
    // A receipt printer behind a driver queue still takes raw jobs (CUPS passes them to the
    // device untouched), so the pulse goes out as one.
    bool kickDrawer() override;

private:
    QString m_name;
    QString m_printCommand;
    QString m_statusCommand;
};

} // namespace platform
