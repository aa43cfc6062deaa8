#pragma once
// The stone codes and the classes of codes the rules test. A code is also the number of the 50 x 50
// picture that shows the stone; the animation phases (1, 2, 11..16, 21, 31, 41..44) never lie in
// the board.
namespace rules {

namespace stone {
constexpr int leer = 0;   // empty cell
constexpr int Joker = 3;  // the wheel: every stone fits beside it until its line is cleared
constexpr int rot = 4;    // the six regular colours, 4..9
constexpr int blau = 5;
constexpr int hellblau = 6;
constexpr int gruen = 7;
constexpr int orange = 8;
constexpr int braun = 9;
constexpr int Zeitjoker = 10;    // every stone fits beside it for 90 game seconds
constexpr int Warnlampe = 20;    // no stone but the Blitz may be set beside it
constexpr int Blitz = 30;        // clears the cell it is set on, never rests there
constexpr int Wanderstein = 40;  // wanders and destroys regular stones
}  // namespace stone

// rrr while the stone in hand is special: it has no pattern of its own.
constexpr int keinMuster = 128;

constexpr bool isRegular(int code) { return code >= stone::rot && code <= stone::braun; }

// Special stones are never swapped, never taken back and never follow each other.
constexpr bool isSpecial(int code) {
    return code == stone::Joker || code == stone::Zeitjoker || code == stone::Warnlampe || code == stone::Blitz ||
           code == stone::Wanderstein;
}

// Special stones that lie in the board; such a cell is never the target of a click.
constexpr bool isBoardSpecial(int code) { return isSpecial(code) && code != stone::Blitz; }

// Neighbours next to which every stone fits.
constexpr bool fitsEveryStone(int code) {
    return code == stone::leer || code == stone::Joker || code == stone::Zeitjoker || code == stone::Wanderstein;
}

// Cells that keep their row or column from being complete.
constexpr bool keepsLineOpen(int code) {
    return code == stone::leer || code == stone::Warnlampe || code == stone::Wanderstein;
}

// The one stone that stays when its completed line is cleared.
constexpr bool staysWhenCleared(int code) { return code == stone::Zeitjoker; }

// Cells the Wanderstein cannot enter: every special stone but itself.
constexpr bool barsWanderstein(int code) { return isSpecial(code) && code != stone::Wanderstein; }

// The stone next to which nothing but the Blitz may be set.
constexpr bool forbidsNeighbours(int code) { return code == stone::Warnlampe; }

}  // namespace rules
