/*
 * Draws receipt lines with QPainter, either on a system print queue or into a PDF shaped like a
 * roll. A non-empty m_pdfPath selects the PDF branch in each method. printDocument() sets up the
 * output, fits one font to the line width, sizes the PDF page, then draws line by line, scaling
 * the painter for larger sizes. The drawer pulse bypasses drawing and goes through EscPosPrinter.
 */
#include "PainterPrinter.h"

#include "CupsQueue.h"
#include "EscPosPrinter.h"
#include "Paths.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace platform {

namespace {
constexpr qreal kRollWidthMm = 80.0;
constexpr qreal kRollMarginMm = 4.0;

// How much taller and wider than the normal font a line's size prints, as a receipt printer's
// character sizes do.
struct Scale {
    qreal x = 1;
    qreal y = 1;
};

// Only these thresholds use the point size: under 15 prints normal, 15 up to 20 double height, 20
// and over doubles both ways. A "17" font at size 20 gets x = 2 * 14 / 17, about 1.65. Nothing
// wraps the text, so a line scaled to x = 2 has room for half the columns.
Scale scaleOf(const PrintFont &font)
{
    Scale s;
    if (font.size >= 20) {
        s = {2, 2};
    } else if (font.size >= 15) {
        s = {1, 2};
    }
    // The 17 characters per inch fonts are narrower than the 14 of the documents' grid.
    if (font.name.contains(QStringLiteral("17")))
        s.x *= 14.0 / 17.0;
    return s;
}

QFont baseFont()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setKerning(false);
    font.setPointSizeF(10);
    return font;
}

// The font whose characters make `columns` of them fill `width` device pixels.
QFont fontForWidth(QPaintDevice *device, qreal width, int columns)
{
    // Measures M at 10 points on the target device and scales in proportion. With an advance of
    // 100, a width of 3400 and 40 columns, the size becomes 10 * 3400 / 4000 = 8.5 points. A zero
    // advance keeps 10 points and avoids the division.
    QFont font = baseFont();
    const qreal advance = QFontMetricsF(font, device).horizontalAdvance(QLatin1Char('M'));
    if (advance > 0)
        font.setPointSizeF(font.pointSizeF() * width / (advance * columns));
    return font;
}
} // namespace

PainterPrinter::PainterPrinter(QString printerName, QString printCommand, QString statusCommand)
    : m_name(std::move(printerName)), m_printCommand(std::move(printCommand)),
      m_statusCommand(std::move(statusCommand))
{
}

// The path must not be empty, since an empty m_pdfPath means a print queue. The commands stay
// empty because the PDF branches return before using them.
PainterPrinter PainterPrinter::toPdf(const QString &pdfPath)
{
    PainterPrinter printer;
    printer.m_name = pdfPath;
    printer.m_pdfPath = pdfPath;
    return printer;
}

bool PainterPrinter::probe()
{
    clearError();
    if (!m_pdfPath.isEmpty()) {
        const QString folder = QFileInfo(m_pdfPath).absolutePath();
        if (!Paths::isWritableFolder(folder))
            return fail(QStringLiteral("No se puede escribir en la carpeta %1").arg(folder));
        return true;
    }
    QString why;
    if (!CupsQueue::ready(m_name, m_statusCommand, &why))
        return fail(why);
    return true;
}

bool PainterPrinter::printDocument(const PrintLines &lines)
{
    clearError();
    // Fonts and painting need a QGuiApplication; a console program gets an error here instead of
    // an abort inside Qt.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return fail(QStringLiteral("No se puede imprimir en %1 sin sesión gráfica").arg(m_name));

    QPrinter printer(QPrinter::HighResolution);
    if (m_pdfPath.isEmpty()) {
        printer.setPrinterName(m_name);
        // Qt falls back to PDF output for a name it does not know.
        if (!printer.isValid() || printer.printerName() != m_name ||
            printer.outputFormat() != QPrinter::NativeFormat)
            return fail(QStringLiteral("La impresora %1 no está instalada").arg(m_name));
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_pdfPath);
        printer.setFullPage(true);
    }

    // A profile with fewer columns than the documents' grid still gets the full grid, so the font
    // shrinks to fit and whole lines stay on the paper.
    const int columns = std::max(profile().columns, PrinterProfile::kDocumentColumns);
    const qreal dotsPerMm = printer.resolution() / 25.4;
    qreal left = 0;
    qreal width = printer.pageLayout().paintRectPixels(printer.resolution()).width();
    // A queue's origin is already the corner of its printable area, so left stays 0. The full-page
    // PDF has no margins of its own, so 4 mm are kept on each side, leaving 72 mm for text.
    if (!m_pdfPath.isEmpty()) {
        left = kRollMarginMm * dotsPerMm;
        width = (kRollWidthMm - 2 * kRollMarginMm) * dotsPerMm;
    }
    const QFont font = fontForWidth(&printer, width, columns);
    const qreal lineHeight = QFontMetricsF(font, &printer).lineSpacing();

    if (!m_pdfPath.isEmpty()) {
        // One page as long as the roll it stands for.
        qreal height = 2 * kRollMarginMm * dotsPerMm;
        for (const PrintLine &line : lines)
            height += lineHeight * scaleOf(line.font).y;
        // The length must be known before painting begins, hence the separate pass over the lines.
        // Short documents still get a page 20 mm long.
        printer.setPageSize(QPageSize(QSizeF(kRollWidthMm, std::max(height / dotsPerMm, 20.0)),
                                      QPageSize::Millimeter, QStringLiteral("Rollo")));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    }

    QPainter painter;
    if (!painter.begin(&printer))
        return fail(QStringLiteral("La impresora %1 no acepta el documento").arg(m_name));

    const qreal top = m_pdfPath.isEmpty() ? 0 : kRollMarginMm * dotsPerMm;
    const qreal pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    qreal y = top;
    for (const PrintLine &line : lines) {
        const Scale scale = scaleOf(line.font);
        const qreal height = lineHeight * scale.y;
        // The y > top test lets a line taller than the page print on a fresh page without a blank
        // one before it.
        if (y + height > pageHeight && y > top) {
            if (!printer.newPage()) {
                painter.end();
                return fail(QStringLiteral("La impresora %1 no aceptó otra página").arg(m_name));
            }
            y = top;
        }
        QFont lineFont = font;
        lineFont.setBold(line.font.bold);
        lineFont.setUnderline(line.font.underline);
        painter.setFont(lineFont);
        // save() and restore() keep one line's offset and scale from adding to the next line's.
        painter.save();
        painter.translate(left, y);
        painter.scale(scale.x, scale.y);
        // drawText() places the baseline, so the ascent moves the top of the text to y. The
        // painter scales that offset too, which keeps double-height lines inside their own height.
        painter.drawText(QPointF(0, QFontMetricsF(lineFont, &printer).ascent()), line.text);
        painter.restore();
        y += height;
    }
    // The job is complete only once end() succeeds, so a failure here fails the whole document.
    if (!painter.end())
        return fail(QStringLiteral("La impresora %1 no terminó el documento").arg(m_name));
    return true;
}

bool PainterPrinter::kickDrawer()
{
    clearError();
    if (!m_pdfPath.isEmpty())
        return fail(QStringLiteral("%1 es un archivo PDF y no tiene cajón").arg(m_name));
    EscPosPrinter raw(m_name, m_printCommand);
    if (!raw.kickDrawer())
        return fail(raw.errorString());
    return true;
}

} // namespace platform
