#pragma once

#include <QChar>

// A control character that no text of the program holds: PostgreSQL cannot store a NUL at all,
// and the others are keystrokes of a scanner or bytes of a pasted file, never part of a name.
// Tab, line feed and carriage return are ordinary characters of a text.
inline bool esCaracterDeControl(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0x7F;
}
