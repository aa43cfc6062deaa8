#pragma once
// The menu without the mouse: Tab and Shift+Tab, Up and Down move a gold frame over the menu's
// controls in reading order (Left and Right too, where the control has no steps of its own); Space
// or Enter does what a click on the framed control does; Left and Right turn a dial, the sound
// selector and the mouse speed one step. F1 opens the help as the question mark does, and F switches
// the colour aid, on the menu and on the play panel. The first key only brings the frame up; a move
// of the mouse over the menu takes it away again.
#include "ui/input.h"

namespace shell {

struct MenuFocusState {
    bool shown = false;  // the frame is on the menu
    int stop = 0;        // the framed control, in reading order
};
const MenuFocusState& menuFocus();

// The number of controls the frame goes over.
int menuStops();

// Key events of the main window once the title has opened the menu; true when the key was used
// here, so the game's own keys do not see it.
bool menuKeyDown(int key, ui::ShiftState shift);
bool menuKeyUp(int key, ui::ShiftState shift);

// The player has taken the mouse again.
void hideMenuFocus();
// Every move of the mouse over the menu takes the frame away, whatever control it is over.
void hideMenuFocusOnMouseMove();

}  // namespace shell
