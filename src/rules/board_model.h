#pragma once
// The board as the rules see it: 10 x 10 cells of three values each, of which only the cells below
// the active board size are in play, and the stone in hand.
#include <array>
#include <cstdint>

#include "rules/stones.h"

namespace rules {

constexpr int maxGrsse = 10;

// The three values of a cell, addressed gitter[X][Y][k].
constexpr int kCode = 0;    // stone code, 0 empty
constexpr int kMuster = 1;  // pattern number 1..6 of a regular stone
constexpr int kJoker = 2;   // 1 where a Joker was set; nothing reads it

// X-major and packed: the byte of [X][Y][k] lies at X*30 + Y*3 + k, 300 bytes in all.
using Gitter = std::array<std::array<std::array<std::int8_t, 3>, maxGrsse>, maxGrsse>;

// A stone as the hand holds it: stone code and pattern number.
using aos = std::array<std::int8_t, 2>;

// A cell by column X and row Y.
struct Cell {
    int X = 0;
    int Y = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// Whether cell c lies on a board of edge length grsse.
constexpr bool inside(int grsse, Cell c) { return c.X >= 0 && c.Y >= 0 && c.X < grsse && c.Y < grsse; }

}  // namespace rules
