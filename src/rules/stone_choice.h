#pragma once
// The stone generator's choice, given its random numbers (board::zufallsstein draws with it).
#include <functional>

#include "rules/board_model.h"

namespace rules {

// A uniformly drawn number 0 .. n-1. The choice draws in a fixed order and only where it must, so
// one seed gives one game.
using Draw = std::function<int(int)>;

// What decides whether a special stone may come: the kind of draw, the game so far, the switches
// of the settings and what is already in play.
struct SpecialChances {
    bool rk = true;         // false for a swap, which never brings a special stone
    int gleich = 0;         // accepted clicks of this game, up to 10: the first ten stones are regular
    int rrr = keinMuster;   // pattern of the stone drawn before; keinMuster after a special stone
    bool wanderer = false;  // the switches of the settings
    bool blitz = false;
    bool lampe = false;
    bool joker = false;  // the Zeitjoker
    bool rad = false;    // the Joker
    bool wada = false;   // the Wanderstein has been set in this game
    int anz = 0;         // Warnlampen set in this game
    bool a90 = false;    // a Zeitjoker counts down on the board
    int welches = 0;     // Jokers in play
};

// Each special stone in turn gets its chance, in this order and only when every condition of its
// line holds; the number is drawn last, so a line that is not eligible draws nothing and leaves its
// share to the lines after it. stone::leer when no special stone comes.
int drawSpecial(const SpecialChances& c, const Draw& draw);

struct RegularStone {
    int colour = stone::rot;  // stone code 4..9
    int pattern = 0;          // pattern index 0..5
};

// A regular stone differs from the stone drawn just before in colour and from the last regular
// stone in pattern, so the hand never offers the same stone twice in a row.
RegularStone drawRegular(int merkfarbe, int merkwert, const Draw& draw);

}  // namespace rules
