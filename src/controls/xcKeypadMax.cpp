#include "xcKeypadMax.h"

namespace {

QFont fuenteGrande()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(20.25);
    return f;
}

} // namespace

// 5800 × 6600 twips as created, keys of 1800 × 1200 twips 120 twips apart (15 twips a pixel).
xcKeypadMax::xcKeypadMax(QWidget *parent)
    : xcKeypad(Medidas{QSize(387, 440), QSize(120, 80), 8, fuenteGrande()}, parent)
{
}
