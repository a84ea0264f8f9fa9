#include "OleColor.h"

#include <QPalette>

namespace OleColor {

namespace {

// The closest palette role for each Windows system colour index; the 3D shades map onto Qt's
// own shades of the button colour.
QPalette::ColorRole roleOf(quint32 index)
{
    switch (index) {
    case 1:
        return QPalette::Window; // desktop
    case 2:
        return QPalette::Highlight; // active caption
    case 4:
        return QPalette::Window; // menu
    case 5:
        return QPalette::Base; // window
    case 6:
        return QPalette::Shadow; // window frame
    case 7:
        return QPalette::WindowText; // menu text
    case 8:
        return QPalette::Text; // window text
    case 9:
        return QPalette::HighlightedText; // caption text
    case Highlight:
        return QPalette::Highlight;
    case HighlightText:
        return QPalette::HighlightedText;
    case ButtonFace:
        return QPalette::Button;
    case ButtonShadow:
        return QPalette::Dark;
    case 17:
        return QPalette::PlaceholderText; // grey text
    case ButtonText:
        return QPalette::ButtonText;
    case Highlight3D:
        return QPalette::Light;
    case DarkShadow3D:
        return QPalette::Shadow;
    case Light3D:
        return QPalette::Midlight;
    case 23:
        return QPalette::ToolTipText;
    case 24:
        return QPalette::ToolTipBase;
    default:
        return QPalette::Button;
    }
}

} // namespace

QColor toColor(quint32 value, const QPalette &palette)
{
    if (isSystem(value)) {
        return palette.color(QPalette::Active, roleOf(value & 0xFFu));
    }
    return QColor(int(value & 0xFFu), int((value >> 8) & 0xFFu), int((value >> 16) & 0xFFu));
}

quint32 fromColor(const QColor &color)
{
    return rgb(color.red(), color.green(), color.blue());
}

} // namespace OleColor
