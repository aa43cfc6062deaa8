#pragma once
// The two corrections of a running game: ZURÜCK takes the stone set last back into the hand for 5
// points, TAUSCH exchanges the stone in hand for 3 points, three times per game.
#include "game/swap_buttons.h"
#include "ui/control.h"
#include "ui/input.h"

namespace game {

// The undo button as the game offers it.
void showUndo();

void rckMouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y);
void rckMouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y);
// A click on one of the swap fields; `sender` tells which one.
void gg1Click(ui::Control* sender);

}  // namespace game
