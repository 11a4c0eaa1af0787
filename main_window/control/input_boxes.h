#pragma once
// The input boxes' handlers: Busy marks, checks, clamps and writes of every
// box and combo box the user edits.

namespace main_window {

class FMain;

// Hangs the handlers on the window's input boxes (once, when it is made).
void connectInputBoxes(FMain& window);

} // namespace main_window
