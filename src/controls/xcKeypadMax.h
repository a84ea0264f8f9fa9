#pragma once

#include "xcKeypad.h"

// The large on-screen numeric keypad (the login code, the number box, the quantity entry): the
// same keys, names and KeyPress values as xcKeypad, with keys of 120 × 80 px.
class xcKeypadMax : public xcKeypad {
    Q_OBJECT
public:
    explicit xcKeypadMax(QWidget *parent = nullptr);
};
