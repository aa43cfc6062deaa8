#pragma once
// The board: 10 x 10 cells, each holding a stone code, a pattern number and a Joker marker; the stone
// in hand; the last accepted cell; and the pixel geometry of the board image. Only the cells below
// the board size of the settings are in play; the others stay 0.
#include <array>
#include <cstdint>

#include "board/stones.h"
#include "ui/geometry.h"

namespace ui {
class Picture;
}

namespace board {

constexpr int maxGrsse = 10;

// The three values of a cell, addressed gitter[X][Y][k].
constexpr int kCode = 0;    // stone code, 0 empty
constexpr int kMuster = 1;  // pattern number 1..6 of a regular stone
constexpr int kJoker = 2;   // 1 where a Joker was set; nothing reads it

// X-major and packed: the byte of [X][Y][k] lies at X*30 + Y*3 + k, 300 bytes in all.
using Gitter = std::array<std::array<std::array<std::int8_t, 3>, maxGrsse>, maxGrsse>;

// A stone as the hand holds it: stone code and pattern number.
using aos = std::array<std::int8_t, 2>;

// Geometry of the board image: cell pitch, stone edge, and the gap before the first cell.
constexpr int mmm = 53;
constexpr int mass = 50;
constexpr int cellOffset = 3;

// A position or cell that is not there.
constexpr ui::Point keine{-1, -1};

struct BoardState {
    Gitter gitter{};
    aos wert{0, 0};        // the stone in hand
    std::int8_t mx = 0;    // column of the last accepted click
    std::int8_t my = 0;    // row of the last accepted click
};

BoardState& state();
// Fresh start-of-program values for the whole board subsystem: board, generator, placement, lines,
// special stones and the random generator.
void resetState();

// The active board size (the settings' grsse).
int grsse();

// Top-left pixel of cell (X, Y) in the board image.
constexpr ui::Point zellpunkt(int X, int Y) { return ui::Point{X * mmm + cellOffset, Y * mmm + cellOffset}; }
// The cell a pixel of the board image belongs to: the gap left of and above a stone is its cell's.
constexpr int zelle(int pixel) { return pixel / mmm; }

std::int8_t& code(int X, int Y);
// All three values of the cell to 0.
void clearCell(int X, int Y);
// All 300 values to 0, also outside the active size.
void clearGitter();

// Paints the 50 x 50 square with top-left pixel p of the board image black.
void paintBlack(ui::Point p);
// Draws a picture onto the board image with its top-left corner at p, leaving out its transparent
// colour when the picture is marked transparent.
void drawOnBoard(ui::Point p, const ui::Picture& picture);

}  // namespace board
