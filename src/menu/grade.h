#pragma once
// The difficulty grade, derived from the game's length, the board size and the special stones, and
// its chart on the menu.
#include "settings/settings.h"

namespace menu {

// The special stones' share of the grade: 9, one less for each of Blitz, Zeitjoker and Joker that is
// on (one more when off), five more with the Warnlampe on (five less when off); the Wanderstein
// counts for nothing.
int schwFor(const settings::Settings& s);
// The grade 1..15 for a game length, board size and special-stone share.
int keitFor(int zeit, int grsse, int schw);

// Recomputes the special-stone share and shows the stones' lamps, then the grade and its chart.
void setset();
// Recomputes the grade and shows it in two digits in Label5.
void setkeit();
// Height of the chart's Y-th dot (Y = 0..9) for the current grade.
int formel(int Y);
// The grade and its chart on schwier.
void makeschwier();

}  // namespace menu
