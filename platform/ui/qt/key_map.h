#pragma once
// Qt key events to the toolkit's key codes, characters and shift state.

#include <QKeyEvent>

namespace platform::ui::qt {

// The key code the program sees (letters upper case, digits, 9 Tab, 13 Enter,
// 27 Escape, 112.. F1 ...); 0 for keys it has no code for.
int keyCodeOf(const QKeyEvent& e);
// Shift state: 1 Shift, 2 Ctrl, 4 Alt.
int shiftOf(Qt::KeyboardModifiers m);
// The character typed (0 for none); Enter gives 13, Backspace 8, Escape 27.
int asciiOf(const QKeyEvent& e);
// Mouse buttons as the events pass them (1 left, 2 right, 4 middle).
int buttonsOf(Qt::MouseButtons b);

} // namespace platform::ui::qt
