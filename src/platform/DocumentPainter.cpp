/*
 * Paints print lines top to bottom on a paged device, in a monospaced font sized so that a full
 * row of columns fills the width. The font is measured first; for a roll, the summed line heights
 * then set the page length before painting starts. Each line is drawn through its own scale, and a
 * new page begins when the next line would not fit. Failures come back as a message and an empty
 * string means success.
 */
#include "DocumentPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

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

// Size 20 and up doubles both directions, 15 up to 20 doubles only the height. A size 20 font with
// "17" in its name gets x = 2 * 14 / 17, about 1.65, and y = 2.
Scale scaleOf(const PrintFont &font)
{
    Scale s;
    if (font.size >= 20) {
        s = {2, 2};
    } else if (font.size >= 15) {
        s = {1, 2};
    }
    // The 17 characters per inch fonts are narrower than the 14 of the documents' grid.
    if (font.name.contains(QStringLiteral("17"))) {
        s.x *= 14.0 / 17.0;
    }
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
    QFont font = baseFont();
    // Measures at 10 points on the target device and scales in proportion: with an advance of 20
    // pixels, 40 columns and a width of 1200, the size becomes 10 * 1200 / 800 = 15 points.
    const qreal advance = QFontMetricsF(font, device).horizontalAdvance(QLatin1Char('M'));
    if (advance > 0) {
        font.setPointSizeF(font.pointSizeF() * width / (advance * columns));
    }
    return font;
}
} // namespace

QString DocumentPainter::cannotDraw(const QString &name)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        return QStringLiteral("No se puede imprimir en %1 sin sesión gráfica").arg(name);
    }
    return {};
}

QString DocumentPainter::draw(QPagedPaintDevice &device, int dotsPerInch, Paper paper,
                              const PrintLines &lines, const PrinterProfile &profile,
                              const QString &name)
{
    // Comes before any font is measured, since font metrics need the GUI application.
    const QString why = cannotDraw(name);
    if (!why.isEmpty()) {
        return why;
    }
    const bool roll = paper == Paper::Roll;
    const int columns = std::max(profile.columns, PrinterProfile::kDocumentColumns);
    // Millimetres to device dots: at 203 dpi this is about 8 per mm, so the 72 mm between the
    // roll's margins are about 575 dots.
    const qreal dotsPerMm = dotsPerInch / 25.4;
    qreal left = 0;
    qreal width = device.pageLayout().paintRectPixels(dotsPerInch).width();
    if (roll) {
        left = kRollMarginMm * dotsPerMm;
        width = (kRollWidthMm - 2 * kRollMarginMm) * dotsPerMm;
    }
    const QFont font = fontForWidth(&device, width, columns);
    const qreal lineHeight = QFontMetricsF(font, &device).lineSpacing();

    if (roll) {
        // One page as long as the roll it stands for.
        qreal height = 2 * kRollMarginMm * dotsPerMm;
        // Adds up the same scaled heights that the painting loop advances by; if the two differ,
        // the roll comes out too long or breaks onto a second page.
        for (const PrintLine &line : lines) {
            height += lineHeight * scaleOf(line.font).y;
        }
        // The page size has to be set before the painter begins for it to apply to the first page.
        // Short documents still get a page 20 mm long.
        device.setPageSize(QPageSize(QSizeF(kRollWidthMm, std::max(height / dotsPerMm, 20.0)),
                                     QPageSize::Millimeter, QStringLiteral("Rollo")));
        device.setPageMargins(QMarginsF(0, 0, 0, 0));
    }

    QPainter painter;
    if (!painter.begin(&device)) {
        return QStringLiteral("La impresora %1 no acepta el documento").arg(name);
    }

    const qreal top = roll ? kRollMarginMm * dotsPerMm : 0;
    // Read again here because the roll's page size was changed above.
    const qreal pageHeight = device.pageLayout().paintRectPixels(dotsPerInch).height();
    qreal y = top;
    for (const PrintLine &line : lines) {
        const Scale scale = scaleOf(line.font);
        const qreal height = lineHeight * scale.y;
        // The second condition keeps a line taller than the page from leaving a blank page before
        // it: at the top it is drawn anyway.
        if (y + height > pageHeight && y > top) {
            if (!device.newPage()) {
                painter.end();
                return QStringLiteral("La impresora %1 no aceptó otra página").arg(name);
            }
            y = top;
        }
        QFont lineFont = font;
        lineFont.setBold(line.font.bold);
        lineFont.setUnderline(line.font.underline);
        painter.setFont(lineFont);
        // Saving and restoring keeps one line's offset and scale from adding to the next one's.
        painter.save();
        painter.translate(left, y);
        painter.scale(scale.x, scale.y);
        // drawText positions the baseline, so moving down by the ascent puts the top of the
        // characters at y; the painter's scale stretches that offset too.
        painter.drawText(QPointF(0, QFontMetricsF(lineFont, &device).ascent()), line.text);
        painter.restore();
        y += height;
    }
    // Ending the painter completes the document, so a failure here is reported even though every
    // line was drawn.
    if (!painter.end()) {
        return QStringLiteral("La impresora %1 no terminó el documento").arg(name);
    }
    return {};
}

} // namespace platform
