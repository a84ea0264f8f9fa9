/*
 * Wraps a widget in a resizable scroll area whose preferred size follows that widget.
 */
#include "AreaDesplazable.h"

#include <QScrollBar>
#include <QStyle>

AreaDesplazable::AreaDesplazable(QWidget *contenido, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(contenido);
}

QSize AreaDesplazable::sizeHint() const
{
    if (!widget()) {
        return QScrollArea::sizeHint();
    }
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Each direction takes the larger value: a hint of 300 × 200 and a minimum of 320 × 180 give
    // 320 × 200.
    const QSize contenido = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
    return {contenido.width() + barra, contenido.height()};
}
