#pragma once
// The stone generator: puts the next stone into the player's hand, drawn at random with small odds
// for an enabled special stone, or taken back from the board for an undo and afterwards restored.
#include <cstdint>

#include "board/board.h"

namespace board {

struct GeneratorState {
    int rrr = keinMuster;        // pattern index 0..5 of the stone in hand, 128 while it is special
    std::int8_t merkfarbe = -1;  // code of the stone drawn last; during an undo the parked stone's
    int merkwert = -1;           // pattern index of the regular stone drawn last (or the parked one)
    std::uint8_t gleich = 0;     // accepted clicks of this game, counted up to 10
    std::uint8_t rcksetzer = 0;  // undo: 0 normal, 1 take back the last stone, 2 it is in hand
};

GeneratorState& generator();

// The next stone into the hand; rk allows a special stone (false for a swap).
void makestein(bool rk);

// The random choice of makestein alone: sets wert, rrr, merkfarbe, merkwert and the bookkeeping of a
// drawn Zeitjoker or Joker. Returns the code drawn.
int zufallsstein(bool rk);

// A new game counts its accepted clicks from 0 again (the first ten stones are regular).
void beginGame();
// The undo: the next makestein takes the stone set last back into the hand.
void takeBackNext();

}  // namespace board
