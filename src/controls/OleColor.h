#pragma once

#include <QColor>
#include <QtGlobal>

class QPalette;

// The controls keep their colours as the 32-bit colour values that screens store: an RGB value
// (red in the low byte, then green, then blue) or, with the top bit set, a reference to one of the
// system colours (0x80000000 plus the colour index). These helpers turn such values into the
// colours Qt paints with, resolving the system colours from the widget's palette.
namespace OleColor {

// Indexes of the system colours the controls use.
enum SystemColor : quint32 {
    Highlight = 13,
    HighlightText = 14,
    ButtonFace = 15,
    ButtonShadow = 16,
    ButtonText = 18,
    Highlight3D = 20,
    DarkShadow3D = 21,
    Light3D = 22,
};

constexpr quint32 kSystemFlag = 0x80000000u;

constexpr quint32 system(quint32 index)
{
    return kSystemFlag | index;
}
constexpr quint32 rgb(int red, int green, int blue)
{
    return quint32(red & 0xFF) | (quint32(green & 0xFF) << 8) | (quint32(blue & 0xFF) << 16);
}
constexpr bool isSystem(quint32 value)
{
    return (value & kSystemFlag) != 0;
}

// The colour a value denotes; system colours come from the palette.
QColor toColor(quint32 value, const QPalette &palette);
// The RGB value of a colour (the alpha channel is dropped).
quint32 fromColor(const QColor &color);

} // namespace OleColor
