#pragma once

#include "PrintLine.h"
#include "PrinterProfile.h"

#include <QString>

class QPagedPaintDevice;

namespace platform {

// How a document of roll lines is drawn with QPainter on a paged device (a PDF file, a CUPS
// driver's paper): in a fixed-pitch font scaled so that a line of the roll fills the printable
// width, so that columns laid out by character count stay aligned; a line's size prints taller
// and wider as a receipt printer's character sizes do. The PDF copy of the folder printer and
// the page printers of the print service draw through this one function, so that a PDF shows
// what the paper shows.
class DocumentPainter {
public:
    enum class Paper {
        // One page as wide as an 80 mm roll and as long as the document (the page size of the
        // device is set here).
        Roll,
        // The device's own pages, the lines running on to the next page at the foot of one.
        Pages,
    };

    // Why nothing can be drawn on the printer `name` in this process (fonts need a graphical
    // session, even an offscreen one); empty when drawing can start. Asked before a device is
    // made: a printer device needs the session too.
    static QString cannotDraw(const QString &name);

    // Draws the lines on `device`, whose resolution is `dotsPerInch`; the wider of the
    // profile's columns and the documents' 40 fills the width. Empty when the whole document
    // was drawn, else why not, naming the printer `name`.
    static QString draw(QPagedPaintDevice &device, int dotsPerInch, Paper paper,
                        const PrintLines &lines, const PrinterProfile &profile,
                        const QString &name);
};

} // namespace platform
