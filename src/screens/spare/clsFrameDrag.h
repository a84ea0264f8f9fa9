#pragma once

#include "ArrastreControl.h"

#include <QFrame>

// Lets the user move a frame with the left mouse button.
class clsFrameDrag : public ArrastreControl {
public:
    explicit clsFrameDrag(QObject *parent = nullptr) : ArrastreControl(parent) {}

    // Binds the object; a second call leaves the first one bound.
    void Class_Init(QFrame *ControlFrame) { ligar(ControlFrame); }
    [[nodiscard]] QFrame *mFrame() const { return static_cast<QFrame *>(ligado()); }
    // Pulls the widget back into its container when it is dropped.
    [[nodiscard]] bool LimitarArea() const { return limitarArea(); }
    void setLimitarArea(bool valor) { setLimitarAreaBase(valor); }
};
