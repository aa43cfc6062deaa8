#pragma once
// Where a score goes in a best list of ten (bestlist::einordnen enters it there).
#include <array>

namespace rules {

constexpr int places = 10;

// einordnen's answers beside a place index 0..9.
constexpr int tiedWithTheLastPlace = 10;  // a full list's last place holds the same score
constexpr int noPlace = 11;               // no score, or every place holds more

// The index 0..9 of the place score s takes in the list aop (best first): below every equal score,
// above the first lower one.
int einordnen(const std::array<int, places>& aop, int s);

}  // namespace rules
