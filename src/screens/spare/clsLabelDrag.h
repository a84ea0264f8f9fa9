#pragma once

#include "ArrastreControl.h"

#include <QLabel>

// Lets the user move a label with the left mouse button.
class clsLabelDrag : public ArrastreControl {
public:
    explicit clsLabelDrag(QObject *parent = nullptr) : ArrastreControl(parent) {}

    // Binds the object; a second call leaves the first one bound.
    void Class_Init(QLabel *ControlLabel) { ligar(ControlLabel); }
    [[nodiscard]] QLabel *mLabel() const { return static_cast<QLabel *>(ligado()); }
    // Pulls the widget back into its container when it is dropped.
    [[nodiscard]] bool LimitarArea() const { return limitarArea(); }
    void setLimitarArea(bool valor) { setLimitarAreaBase(valor); }
};
