#pragma once
// The game's keys: N and E on the menu, Escape to go back one step from anywhere, Enter to close the
// best list, F1 for the help and B for a look at the best list on the play panel, and the keys that
// play a game without the mouse (board_keys.h). The main window sees every key before the focused
// control does.
#include "ui/input.h"

namespace game {

// Key events of the main window once the title has opened the menu; setting `key` to 0 keeps it
// from the focused control.
void FormKeyDown(int& key, ui::ShiftState shift);
void FormKeyUp(int& key, ui::ShiftState shift);

}  // namespace game
