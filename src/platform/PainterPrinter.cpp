#include "PainterPrinter.h"

#include "EscPosPrinter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

namespace platform {

PainterPrinter::PainterPrinter(QString printerName, QString printCommand)
    : m_name(std::move(printerName)), m_printCommand(std::move(printCommand))
{
}

PainterPrinter PainterPrinter::toPdf(const QString &pdfPath)
{
    PainterPrinter printer;
    printer.m_name = pdfPath;
    printer.m_pdfPath = pdfPath;
    return printer;
}

bool PainterPrinter::printDocument(const QStringList &lines)
{
    clearError();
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
    }

    QPainter painter;
    if (!painter.begin(&printer))
        return fail(QStringLiteral("La impresora %1 no acepta el documento").arg(m_name));

    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(9);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    const qreal pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();

    qreal y = metrics.ascent();
    for (const QString &line : lines) {
        if (y + metrics.descent() > pageHeight) {
            if (!printer.newPage()) {
                painter.end();
                return fail(QStringLiteral("La impresora %1 no aceptó otra página").arg(m_name));
            }
            y = metrics.ascent();
        }
        painter.drawText(QPointF(0, y), line);
        y += metrics.lineSpacing();
    }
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
