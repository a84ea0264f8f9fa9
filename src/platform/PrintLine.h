#pragma once

#include <QList>
#include <QString>

namespace platform {

// The font a document prints a line in, as the document set it: a printer font by name ("Courier
// 14 CPI", "Courier 17 CPI"), a size in points, bold and underline. Each kind of printer renders it
// in its own way: modes of a receipt printer, a scaled fixed-pitch font on a page.
struct PrintFont {
    QString name;
    double size = 10;
    bool bold = false;
    bool underline = false;

    bool operator==(const PrintFont &) const = default;
};

// One line of a roll document: its text (blanks included, as laid out in columns) and its font.
struct PrintLine {
    QString text;
    PrintFont font;

    bool operator==(const PrintLine &) const = default;
};

using PrintLines = QList<PrintLine>;

} // namespace platform
