#pragma once

#include "PrinterProfile.h"

#include <QByteArray>
#include <QString>

namespace platform {

// The one-byte code tables that Spanish text travels in outside the program: Windows-1252 (the
// ANSI code page of Spanish Windows, and the table of most receipt printers) and PC850. Bytes
// below 0x80 are ASCII in both.
class CodePage {
public:
    // The text in the table; a character the table lacks becomes "?".
    static QByteArray encode(const QString &text, PrinterProfile::CodeTable table);
    // The character of one byte; a byte the table leaves unassigned reads as U+FFFD.
    static QChar decodeByte(char byte, PrinterProfile::CodeTable table);
    static QString decode(const QByteArray &bytes, PrinterProfile::CodeTable table);
};

} // namespace platform
