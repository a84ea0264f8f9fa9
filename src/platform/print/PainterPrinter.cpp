/*
 * Prints documents on a CUPS queue by drawing them through QPrinter, and opens the cash drawer
 * with a raw job to the same queue. Each operation first clears the error left by an earlier one,
 * then reports its own through fail().
 */
#include "PainterPrinter.h"

#include "platform/CupsQueue.h"
#include "platform/DocumentPainter.h"
#include "platform/EscPosPrinter.h"

#include <QPrinter>

namespace platform {

PainterPrinter::PainterPrinter(QString printerName, QString printCommand, QString statusCommand)
    : m_name(std::move(printerName)), m_printCommand(std::move(printCommand)),
      m_statusCommand(std::move(statusCommand))
{
}

bool PainterPrinter::probe()
{
    clearError();
    QString why;
    if (!CupsQueue::ready(m_name, m_statusCommand, &why)) {
        return fail(why);
    }
    return true;
}

bool PainterPrinter::printDocument(const PrintLines &lines)
{
    clearError();
    // Checked before any QPrinter exists, so a refusal here starts no print job.
    const QString cannot = DocumentPainter::cannotDraw(m_name);
    if (!cannot.isEmpty()) {
        return fail(cannot);
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(m_name);
    // Qt falls back to PDF output for a name it does not know.
    if (!printer.isValid() || printer.printerName() != m_name ||
        printer.outputFormat() != QPrinter::NativeFormat) {
        return fail(QStringLiteral("La impresora %1 no está instalada").arg(m_name));
    }
    // An empty text means the drawing succeeded; any other is the reason it failed.
    const QString why = DocumentPainter::draw(
        printer, printer.resolution(), DocumentPainter::Paper::Pages, lines, profile(), m_name);
    if (!why.isEmpty()) {
        return fail(why);
    }
    return true;
}

bool PainterPrinter::kickDrawer()
{
    clearError();
    EscPosPrinter raw(m_name, m_printCommand);
    if (!raw.kickDrawer()) {
        // The raw device is local to this call, so its error text is carried over to this one.
        return fail(raw.errorString());
    }
    return true;
}

} // namespace platform
