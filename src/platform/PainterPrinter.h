#pragma once

#include "PrinterDevice.h"

namespace platform {

// A page printer of the system (a CUPS queue with its driver), or a PDF file, on which each
// document is drawn with QPainter in a fixed-pitch font, so columns laid out by character count
// stay aligned.
class PainterPrinter final : public PrinterDevice {
public:
    // A CUPS printer by its queue name.
    explicit PainterPrinter(QString printerName, QString printCommand = QStringLiteral("lp"));
    // Every document overwrites the PDF file at pdfPath.
    static PainterPrinter toPdf(const QString &pdfPath);

    [[nodiscard]] QString name() const override { return m_name; }
    bool printDocument(const QStringList &lines) override;
    // A receipt printer behind a driver queue still takes raw jobs (CUPS passes them to the
    // device untouched), so the pulse goes out as one; a PDF file has no drawer.
    bool kickDrawer() override;

private:
    PainterPrinter() = default;

    QString m_name;
    QString m_pdfPath;
    QString m_printCommand;
};

} // namespace platform
