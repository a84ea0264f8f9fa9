#pragma once

#include "PrinterDevice.h"

namespace platform {

// A PDF file that stands for a roll: each document overwrites it with one page as wide as an
// 80 mm roll and as long as the document, drawn as a page printer draws it (DocumentPainter).
// The folder printer's PDF copy is one; it needs no print service.
class PdfRollPrinter final : public PrinterDevice {
public:
    explicit PdfRollPrinter(QString pdfPath);

    [[nodiscard]] QString name() const override { return m_pdfPath; }
    [[nodiscard]] bool probe() override;
    using PrinterDevice::printDocument;
    bool printDocument(const PrintLines &lines) override;
    // A PDF file has no drawer.
    bool kickDrawer() override;

private:
    QString m_pdfPath;
};

} // namespace platform
