#pragma once

#include <QPixmap>
#include <QString>

// The pictures of the order screen's menu strip, one per option, found by the option's caption
// without its blanks ("Trasladar toda la mesa" is "Trasladartodalamesa"). Drawn from the
// program's own SVG pictures.
class ImagenesMenuPedido {
public:
    // The picture of a caption at that side; an empty picture for a caption without one.
    static QPixmap imagen(const QString &caption, int lado = 40);
    // The key of a caption: the caption without blanks.
    static QString clave(const QString &caption);
};
