#pragma once

#include "ArrastreControl.h"

#include <QWidget>

// Lets the user move a form (a window of its own) with the left mouse button.
class clsFormDrag : public ArrastreControl {
public:
    explicit clsFormDrag(QObject *parent = nullptr) : ArrastreControl(parent) {}

    // Binds the object; a second call leaves the first one bound.
    void Class_Init(QWidget *ElForm) { ligar(ElForm); }
    [[nodiscard]] QWidget *mForm() const { return static_cast<QWidget *>(ligado()); }
};
