#pragma once

#include <QPoint>
#include <QString>

// Where a screen would put the mouse pointer next to a point. The pointer itself is never moved:
// on a touch screen the operator's finger is the pointer, and a program that jumps the pointer
// (to the top-left corner on every key, as the cash hand-over once did) only gets in the way.
namespace Module2 {

// The offset of an anchor, compared without case: "T" (0, +1), "B" (0, -1), "L" (+1, 0),
// "R" (-1, 0), "LT"/"TL" (+1, +1), "LB"/"BL" (+1, -1), "RT"/"TR" (-1, +1), "RB"/"BR" (-1, -1);
// anything else (0, 0).
QPoint DesplazamientoAnclaje(const QString &anclaje);

// The screen point (pixels) for the pointer at (x, y) moved by the anchor's offset. It only
// computes the point.
QPoint PosicionarCursor(const QString &anclaje, int y, int x);

} // namespace Module2
