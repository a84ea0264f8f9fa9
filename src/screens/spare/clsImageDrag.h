#pragma once

#include "ArrastreControl.h"

#include <QLabel>

// Lets the user move an image with the left mouse button.
class clsImageDrag : public ArrastreControl {
public:
    explicit clsImageDrag(QObject *parent = nullptr) : ArrastreControl(parent) {}

    // Binds the object; a second call leaves the first one bound.
    void Class_Init(QLabel *ElImage) { ligar(ElImage); }
    [[nodiscard]] QLabel *mImage() const { return static_cast<QLabel *>(ligado()); }
    // Pulls the widget back into its container when it is dropped.
    [[nodiscard]] bool LimitarArea() const { return limitarArea(); }
    void setLimitarArea(bool valor) { setLimitarAreaBase(valor); }
};
