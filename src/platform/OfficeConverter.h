#pragma once

#include <QString>

namespace platform {

// Turns office documents (a workbook) into PDF with LibreOffice run headless, so that a page
// printer or a folder can take them.
class OfficeConverter {
public:
    // Writes the PDF of input into outputFolder; its path in *pdfPath. False, with the reason in
    // *error, when the converter is missing, failed or wrote no PDF. command is `soffice` (or a
    // stand-in a test gives).
    static bool toPdf(const QString &input, const QString &outputFolder, QString *pdfPath,
                      QString *error, const QString &command = QStringLiteral("soffice"));
};

} // namespace platform
