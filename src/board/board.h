#pragma once
// The board: 10 x 10 cells, each holding a stone code, a pattern number and a Joker marker; the stone
// in hand; the last accepted cell; and the pixel geometry of the board image. Only the cells below
// the board size of the settings are in play; the others stay 0.
#include <array>
#include <cstdint>

#include "rules/board_model.h"
#include "ui/geometry.h"

namespace ui {
class Picture;
}

namespace board {

// The board model and the stone codes are the rules' own; the board subsystem names them as its own.
namespace stone = rules::stone;
using rules::aos;
using rules::barsWanderstein;
using rules::forbidsNeighbours;
using rules::Gitter;
using rules::isBoardSpecial;
using rules::isRegular;
using rules::isSpecial;
using rules::kCode;
using rules::keinMuster;
using rules::kJoker;
using rules::kMuster;
using rules::maxGrsse;
using rules::staysWhenCleared;

// Geometry of the board image: cell pitch, stone edge, and the gap before the first cell.
constexpr int mmm = 53;
constexpr int mass = 50;
constexpr int cellOffset = 3;

// A position or cell that is not there.
constexpr ui::Point keine{-1, -1};

struct BoardState {
    Gitter gitter{};
    aos wert{0, 0};      // the stone in hand
    std::int8_t mx = 0;  // column of the last accepted click
    std::int8_t my = 0;  // row of the last accepted click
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
