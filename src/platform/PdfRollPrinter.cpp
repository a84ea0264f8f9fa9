/*
 * Writes a document as a PDF at one fixed path, leaving the layout to DocumentPainter. Its two
 * calls answer with a reason, and empty text means success; printDocument() turns that into the
 * bool and errorString() of a printer device.
 */
#include "PdfRollPrinter.h"

#include "DocumentPainter.h"
#include "Paths.h"

#include <QFileInfo>
#include <QPdfWriter>

namespace platform {

namespace {
// The resolution a page printer draws at (QPrinter::HighResolution), so that a PDF and the paper
// lay out the same.
constexpr int kDotsPerInch = 1200;
} // namespace

PdfRollPrinter::PdfRollPrinter(QString pdfPath) : m_pdfPath(std::move(pdfPath)) {}

bool PdfRollPrinter::probe()
{
    clearError();
    const QString folder = QFileInfo(m_pdfPath).absolutePath();
    if (!Paths::isWritableFolder(folder)) {
        return fail(QStringLiteral("No se puede escribir en la carpeta %1").arg(folder));
    }
    return true;
}

bool PdfRollPrinter::printDocument(const PrintLines &lines)
{
    clearError();
    const QString cannot = DocumentPainter::cannotDraw(m_pdfPath);
    if (!cannot.isEmpty()) {
        return fail(cannot);
    }
    QPdfWriter pdf(m_pdfPath);
    // Set before drawing, because draw() is given this resolution to lay the document out by.
    pdf.setResolution(kDotsPerInch);
    const QString why = DocumentPainter::draw(pdf, pdf.resolution(), DocumentPainter::Paper::Roll,
                                              lines, profile(), m_pdfPath);
    if (!why.isEmpty()) {
        return fail(why);
    }
    return true;
}

// Fails every time, with a reason, so a caller cannot take the drawer for opened.
bool PdfRollPrinter::kickDrawer()
{
    clearError();
    return fail(QStringLiteral("%1 es un archivo PDF y no tiene cajón").arg(m_pdfPath));
}

} // namespace platform
