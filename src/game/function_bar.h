#pragma once
// The buttons of the play panel's function bar, which are regions of its background picture: START,
// ENDE, the score field that opens the best list, and the clock face with its date line; the NEU and
// ENDE buttons of the menu with their hover faces; and the best list's blinking header.
#include "ui/input.h"

namespace game {

void higMouseDown(ui::MouseButton button, ui::ShiftState shift, int X, int Y);
void higMouseUp(ui::MouseButton button, ui::ShiftState shift, int X, int Y);
void higMouseMove(ui::ShiftState shift, int X, int Y);
// The score field: a look at the best list, during which a running game waits.
void zurinfo();

// An accepted click on the board: the swap fields grey while it is handled, the undo with its
// released face as the game offers it, and START without its cover.
void showStoneAccepted();

// NEU by mouse or key: the play panel opens. The menu's hover faces go with the menu, whatever
// the pointer does meanwhile.
void openPlayPanelFromMenu();

void neuMouseMove();
void neuMouseLeave();
void neuMouseDown();
void neuMouseUp();
void endeMouseMove();
void endeMouseLeave();
void endeMouseDown();
void endeMouseUp();

}  // namespace game
