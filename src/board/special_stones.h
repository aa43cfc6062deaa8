#pragma once
// The special stones' lives on the board as the player sees them: the Blitz animation, the
// Zeitjoker's countdown and decay, the Joker wheels, the blinking Warnlampen and the wandering
// Wanderstein, each driven by its timer. What each stone does to the game is the game value's; the
// handlers here apply it at its tick and draw it.
#include <array>
#include <cstdint>

#include "board/board.h"
#include "rules/game.h"

namespace board {

// What the animations show and where; slots and lamps are numbered from 1 as the game counts them.
struct SpecialState {
    // Blitz
    rules::Cell pobl = rules::keineZelle;  // the cell it hit
    std::uint8_t bltzzahl = 0;             // ticks of the running animation
    bool bltz = false;                     // the skull comes next
    bool blitzRuns = false;                // its animation is under way

    std::array<std::int8_t, 4> radPhase{};  // the wheel picture 1..3 each Joker slot showed last
    bool lafa = false;                      // the Warnlampen's blink phase
    int wfase = 40;                         // the Wanderstein's next picture, 40..44
};

const SpecialState& specials();

// A new game: no animation of a special stone runs, the countdown label is hidden.
void resetSpecialStones();
// A Joker came into the hand as the welches-th in play: the wheel of that slot starts at picture 2.
void jokerDrawn(int welches);
// The animations of a stone just set start.
void startSpecialStone(const rules::Placed& placed);
// Every animation stops at once (the game is left or the program ends).
void stopSpecialStones();

// One second of game time counted down a Zeitjoker on the board: "89" down to "00".
void showCountdown(const rules::Second& s);

void Timer4Timer();  // Joker wheels, 75 ms
void Timer5Timer();  // Zeitjoker decay, 100 ms
void Timer6Timer();  // Warnlampe blinking, 750 ms
void Timer7Timer();  // Blitz animation, 70 ms
void Timer8Timer();  // Wanderstein, 250 ms

}  // namespace board
