#pragma once
// The rule of placement and the handling of a click on the board.
#include "board/board.h"
#include "ui/input.h"

namespace board {

struct PlacementState {
    bool butt = false;  // a click is being processed; further board clicks are ignored
};

PlacementState& placement();

// Whether stone st fits into cell (X, Y) by its four neighbours: each matches in colour or pattern,
// is empty, a Joker, a Zeitjoker or the Wanderstein, or is the board's edge.
bool frei(int X, int Y, const aos& st);
// Whether a neighbour of cell (X, Y) is a Warnlampe.
bool beilp(int X, int Y);

// The mouse press on the board image, with the pixel position inside it.
void feldMouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y);

}  // namespace board
