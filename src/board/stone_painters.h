#pragma once
// The six patterns of the regular stones. Each painter draws its figure onto the 50 x 50 picture of
// the stone in hand, first a dark shadow two pixels lower right, then the figure itself in white,
// with the pen width the game start has chosen.
#include "ui/picture.h"

namespace board {

constexpr ui::Color schatten = ui::rgb(40, 40, 40);

void kreis(ui::Canvas& c);   // ring
void drei(ui::Canvas& c);    // three dots on the diagonal
void eck(ui::Canvas& c);     // triangle
void vier(ui::Canvas& c);    // square outline
void strich(ui::Canvas& c);  // three vertical bars
void kreuz(ui::Canvas& c);   // plus sign

// Paints the pattern of pattern index 0..5 (kreis .. kreuz); any other index paints nothing.
void paintPattern(ui::Canvas& c, int index);

}  // namespace board
