/*
 * Translates key, modifier and button values through fixed ranges and tables, keeping no state.
 * Key events go first through the numeric pad cases and then, when none fits, through the plain
 * key table.
 */
#include "WindowsKeys.h"

#include <QKeyEvent>

namespace WindowsKeys {

int keyCode(int k)
{
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) {
        return k; // same codes
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) {
        // Qt numbers the function keys consecutively, so F1 gives 112, F5 gives 116 and F24 gives
        // 135.
        return 112 + (k - Qt::Key_F1);
    }
    switch (k) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; both give 9, and shiftMask tells them apart.
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Clear:
        return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kEnter;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return kEscape;
    case Qt::Key_Space:
        return kSpace;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return kLeft;
    case Qt::Key_Up:
        return kUp;
    case Qt::Key_Right:
        return kRight;
    case Qt::Key_Down:
        return kDown;
    case Qt::Key_Print:
        return 44;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    // The signs *, +, - and / give these codes from either part of the keyboard, since the event
    // overload singles out just digits, comma and period.
    case Qt::Key_Asterisk:
        return 106;
    case Qt::Key_Plus:
        return 107;
    case Qt::Key_Minus:
        return 109;
    case Qt::Key_Period:
        return 190;
    case Qt::Key_Comma:
        return 188;
    case Qt::Key_Slash:
        return 111;
    default:
        return 0;
    }
}

int keyCode(const QKeyEvent &event)
{
    const int k = event.key();
    // Digits of the numeric pad have their own codes (96 to 105), and so have its separator and
    // its decimal point.
    if ((event.modifiers() & Qt::KeypadModifier) && k >= Qt::Key_0 && k <= Qt::Key_9) {
        // Keypad 7 gives 103. This test must come before the plain table, which would answer 55,
        // the code of the upper row's 7.
        return 96 + (k - Qt::Key_0);
    }
    if ((event.modifiers() & Qt::KeypadModifier) && k == Qt::Key_Comma) {
        return 108;
    }
    if ((event.modifiers() & Qt::KeypadModifier) && k == Qt::Key_Period) {
        return 110;
    }
    return keyCode(k);
}

int shiftMask(Qt::KeyboardModifiers m)
{
    // The bits add up: Shift with Ctrl gives 3, all three give 7.
    return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) |
           ((m & Qt::AltModifier) ? 4 : 0);
}

int buttonCode(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

} // namespace WindowsKeys
