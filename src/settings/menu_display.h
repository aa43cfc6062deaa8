#pragma once
// Showing the board size and the game's length: the captions on the play panel, the board picture
// for the size, and the grade that both change.

namespace settings {

// The board-size caption and the board picture for grsse, then the grade.
void setgross();
// The game-length caption for zeit, then the grade.
void setzeit();

}  // namespace settings
