#pragma once
// Showing the settings on the menu: the dials' pointers and lamps, the sound selector, the mouse
// speed lamp, the special stones' lamps and the clock switch's mark; the board size and the game's
// length also show on the play panel's captions, and the board picture follows the size.
#include <array>

namespace menu {

// The values of the size dial (cells) and of the length dial (minutes), left to right.
constexpr std::array<int, 3> sizeDial{8, 9, 10};
constexpr std::array<int, 3> lengthDial{10, 15, 20};

// The size dial and the board-size caption for grsse, the board picture rebuilt, then the grade.
void setgross();
// The length dial and the game-length caption for zeit, then the grade.
void setzeit();
// The sound selector's position for musik and ton, 0 to 3 from top to bottom: silence, effects only,
// music only, both.
int selectorPosition();
// The sound selector's pointer and lamp for musik and ton.
void setmusik();
// The mouse speed lamp for gm.
void setmaus();
// The lamps of the five special stones, bright for a stone in play, dark for one left out.
void drawSwitchLamps();
// The clock switch's tick while the wall clock is on, its cross while it is off.
void showClockSwitch();

}  // namespace menu
