#pragma once

#include "PrinterDevice.h"

namespace platform {

// A page printer of the system (a CUPS queue with its driver), or a PDF file, on which each
// document is drawn with QPainter in a fixed-pitch font scaled so that a line of the roll fills
// the printable width; columns laid out by character count stay aligned. A PDF is one page as
// wide as an 80 mm roll and as long as the document.
class PainterPrinter final : public PrinterDevice {
public:
    // A CUPS printer by its queue name.
    explicit PainterPrinter(QString printerName, QString printCommand = QStringLiteral("lp"),
                            QString statusCommand = QStringLiteral("lpstat"));
    // Every document overwrites the PDF file at pdfPath.
    static PainterPrinter toPdf(const QString &pdfPath);

    [[nodiscard]] QString name() const override { return m_name; }
    [[nodiscard]] bool probe() override;
    using PrinterDevice::printDocument;
    bool printDocument(const PrintLines &lines) override;
    // A receipt printer behind a driver queue still takes raw jobs (CUPS passes them to the
    // device untouched), so the pulse goes out as one; a PDF file has no drawer.
    bool kickDrawer() override;

private:
    PainterPrinter() = default;

    QString m_name;
    QString m_pdfPath;
    QString m_printCommand;
    QString m_statusCommand;
};

} // namespace platform
