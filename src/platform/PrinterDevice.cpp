/*
 * Wraps plain lines in the default font and passes them to the subclass's PrintLines overload.
 */
#include "PrinterDevice.h"

namespace platform {

bool PrinterDevice::printDocument(const QStringList &lines)
{
    PrintLines document;
    document.reserve(lines.size());
    for (const QString &line : lines) {
        document.append({line, {}});
    }
    return printDocument(document);
}

} // namespace platform
