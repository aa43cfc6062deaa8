#pragma once
// The handling of a click on the board: the game decides whether the stone in hand may go there;
// an accepted stone is drawn into its cell, its lines are swept, and the next stone comes.
#include "board/board.h"
#include "ui/input.h"

namespace board {

struct PlacementState {
    bool butt = false;  // a click is being processed; further board clicks are ignored
};

const PlacementState& placement();
// Further board clicks wait while one is processed.
void holdForClick(bool held);

// Whether stone st fits into cell (X, Y) of the game in play by its four neighbours.
bool frei(int X, int Y, const aos& st);
// Whether a neighbour of cell (X, Y) is a Warnlampe.
bool beilp(int X, int Y);

// The mouse press on the board image, with the pixel position inside it.
void feldMouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y);

}  // namespace board
