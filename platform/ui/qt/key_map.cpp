/*
 * Translates Qt key and mouse events into the plain integers the model's handlers take: a key
 * code, a typed character, and bit sets for modifiers and buttons. Each function reads only its
 * argument.
 */
#include "platform/ui/qt/key_map.h"

namespace platform::ui::qt {

int keyCodeOf(const QKeyEvent& e) {
    int k = e.key();
    // Qt numbers letters, digits and F-keys in unbroken runs, so one subtraction maps each run:
    // Key_C gives 'A' + 2, F3 gives 112 + 2 = 114.
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return '0' + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_End:
        return 35;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Minus:
        return 189;
    case Qt::Key_Period:
        return 190;
    case Qt::Key_Comma:
        return 188;
    default:
        return 0;
    }
}

int shiftOf(Qt::KeyboardModifiers m) {
    // The bits add up: Shift with Ctrl gives 3.
    int s = 0;
    if (m & Qt::ShiftModifier)
        s |= 1;
    if (m & Qt::ControlModifier)
        s |= 2;
    if (m & Qt::AltModifier)
        s |= 4;
    return s;
}

int asciiOf(const QKeyEvent& e) {
    // Enter, Backspace and Escape are answered by key because their text is a control character,
    // which the check below would turn into 0.
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 0;
    default:
        break;
    }
    QString t = e.text();
    // Empty text, or more than one UTF-16 unit (a surrogate pair or composed input), gives 0; only
    // codes 32 to 255 pass.
    if (t.size() != 1)
        return 0;
    QChar c = t.at(0);
    if (c.unicode() > 255 || (c.unicode() < 32))
        return 0;
    return c.unicode();
}

int buttonsOf(Qt::MouseButtons b) {
    // The buttons held together add up: left with right gives 3.
    int r = 0;
    if (b & Qt::LeftButton)
        r |= 1;
    if (b & Qt::RightButton)
        r |= 2;
    if (b & Qt::MiddleButton)
        r |= 4;
    return r;
}

} // namespace platform::ui::qt
