#pragma once
// A game played from the keyboard: the arrow keys move a frame over the board's cells, Space (or the
// keypad's Enter) sets the stone in hand into the framed cell as a click there would, S swaps with
// the first swap still available, Backspace takes the last stone back and P is START. None of them
// acts while anything else holds the game: the exit confirmation, the best list, the help viewer,
// the title, a click still being handled or a line being swept.
#include "ui/controls.h"
#include "ui/input.h"

namespace game {

struct BoardCursorState {
    bool shown = false;  // the frame is on the board; the first arrow key only brings it up
    int X = 0, Y = 0;    // the framed cell
};

BoardCursorState& boardCursor();

// Draws the frame's picture: gold edged with the board's brown around a see-through cell.
void paintBoardCursor(ui::Image& frame);
// The same frame of any size, around the control the menu's keys have reached.
void paintFocusFrame(ui::Image& frame, int width, int height);
// Takes the frame off the board (a mouse move over it, the end of a game).
void hideBoardCursor();

// Whether the play panel's keys may act: it is shown and nothing else holds the game's attention.
bool playKeysMayAct();

// The keys of the main window; true when the key was used here.
bool boardKeyDown(int key, ui::ShiftState shift);
bool boardKeyUp(int key, ui::ShiftState shift);

}  // namespace game
