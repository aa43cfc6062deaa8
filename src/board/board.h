#pragma once
// The board as the player sees it: the pixel geometry of the board image and the drawing into it.
// What lies in the cells, the stone in hand and the last accepted cell are the game value's
// (game_state/game_model.h); the board reads them there.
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

// The active board size (the settings' grsse).
int grsse();

// Top-left pixel of cell (X, Y) in the board image.
constexpr ui::Point zellpunkt(int X, int Y) { return ui::Point{X * mmm + cellOffset, Y * mmm + cellOffset}; }
// The cell a pixel of the board image belongs to: the gap left of and above a stone is its cell's.
constexpr int zelle(int pixel) { return pixel / mmm; }

// The stone code in cell (X, Y) of the game in play.
int code(int X, int Y);
// The top-left pixel of a cell of the rules.
constexpr ui::Point zellpunkt(rules::Cell c) { return zellpunkt(c.X, c.Y); }

// Paints the 50 x 50 square with top-left pixel p of the board image black.
void paintBlack(ui::Point p);
// Draws a picture onto the board image with its top-left corner at p, leaving out its transparent
// colour when the picture is marked transparent.
void drawOnBoard(ui::Point p, const ui::Picture& picture);

}  // namespace board
