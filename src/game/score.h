#pragma once
// The score display: five digit pictures in the PUNKTE field of the function bar.
namespace game {

// Distance of the score field's top above the function bar's anchor.
constexpr int beipunkte = 277;

// Draws the score with at least five digits.
void mpunkte();

}  // namespace game
