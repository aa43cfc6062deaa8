#pragma once
// The game's keys: N and E on the menu, Escape to go back one step from anywhere, Enter to close the
// best list, and the keys that play a game without the mouse (board_keys.h). The main window sees
// every key before the focused control does.
#include "ui/input.h"

namespace game {

struct KeyboardState {
    // A key went down in the name box and has not come up yet: the Enter that finished a name must
    // not also close the list while it is held or repeats.
    bool sperre = false;
};

KeyboardState& keyboard();
void resetKeyboardState();
// A key went down in the name box (its release clears this again).
void nameKeyHeld();

// Key events of the main window; setting `key` to 0 keeps it from the focused control.
void FormKeyDown(int& key, ui::ShiftState shift);
void FormKeyUp(int& key, ui::ShiftState shift);

}  // namespace game
