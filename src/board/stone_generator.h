#pragma once
// The stone in hand on the play panel: the next stone the game's generator puts there (drawn at
// random, taken back for an undo, or the parked one restored), shown with its pattern.
#include "rules/game.h"

namespace board {

// The next stone into the hand; rk allows a special stone (false for a swap).
void makestein(bool rk);

// Shows what the generator just did: the cell a stone was taken back from goes black, the stone in
// hand gets its picture, and a Zeitjoker in hand its full countdown.
void showNextStone(const rules::NextStone& next);

}  // namespace board
