#pragma once

#include <QScrollArea>

// A frameless area that shows its contents whole when the window has room for them, and scrolls
// when the screen leaves less: a form taller than a small station screen keeps its buttons (set
// outside the area) in sight. It asks for the contents' own size, plus room for its vertical
// scroll bar, so nothing scrolls sideways where the screen is wide enough.
class AreaDesplazable : public QScrollArea {
    Q_OBJECT
public:
    explicit AreaDesplazable(QWidget *contenido, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
};
