#pragma once

#include <QString>

namespace platform {

// Plain-text clipboard. Without a GUI application (a command-line tool, a data test without
// widgets) the text is kept in memory so that callers still see what they put there.
class Clipboard {
public:
    static void setText(const QString &text);
    static QString text();
    static void clear();
};

} // namespace platform
