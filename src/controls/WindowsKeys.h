#pragma once

#include <Qt>

class QKeyEvent;

// The screens handle keys, mouse buttons and modifier keys by the Windows codes they were written
// for (Enter 13, the arrows 37 to 40, Shift 1 / Ctrl 2 / Alt 4, left button 1 / right 2 /
// middle 4). These turn Qt's events into those codes.
namespace WindowsKeys {

constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;

// The virtual-key code of a Qt key; 0 for a key without one.
int keyCode(int qtKey);
int keyCode(const QKeyEvent &event);
// Shift 1, Ctrl 2, Alt 4.
int shiftMask(Qt::KeyboardModifiers modifiers);
// Left 1, right 2, middle 4; 0 for others.
int buttonCode(Qt::MouseButton button);

} // namespace WindowsKeys
