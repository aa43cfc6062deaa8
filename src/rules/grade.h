#pragma once
// The difficulty grade, derived from the game's length, the board size and the special stones
// (menu::setset, setkeit and makeschwier use it).
namespace rules {

// The special stones that count for the grade; the Wanderstein counts for nothing.
struct GradeSwitches {
    bool blitz = false;
    bool joker = false;  // the Zeitjoker
    bool rad = false;    // the Joker
    bool lampe = false;
};

// The special stones' share of the grade: 9, one less for each of Blitz, Zeitjoker and Joker that is
// on (one more when off), five more with the Warnlampe on (five less when off).
int schwFor(const GradeSwitches& s);
// The grade 1..15 for a game length, board size and special-stone share.
int keitFor(int zeit, int grsse, int schw);
// Height of the chart's Y-th dot (Y = 0..9) for grade keit: flat at grade 1, steepest at 15.
int formel(int keit, int Y);

}  // namespace rules
