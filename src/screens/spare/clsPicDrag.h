#pragma once

#include "ArrastreControl.h"

#include <QLabel>

// Lets the user move a picture box with the left mouse button.
class clsPicDrag : public ArrastreControl {
public:
    explicit clsPicDrag(QObject *parent = nullptr) : ArrastreControl(parent) {}

    // Binds the object; a second call leaves the first one bound.
    void Class_Init(QLabel *PicBox) { ligar(PicBox); }
    [[nodiscard]] QLabel *mPicture() const { return static_cast<QLabel *>(ligado()); }
    // Pulls the widget back into its container when it is dropped.
    [[nodiscard]] bool LimitarArea() const { return limitarArea(); }
    void setLimitarArea(bool valor) { setLimitarAreaBase(valor); }
};
