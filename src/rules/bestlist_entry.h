#pragma once
// A game's score entered into the loaded best list: the rows from its place on move down by one,
// the last falls off, and the place's row waits for the name the player types.
#include <array>
#include <string>

#include "rules/bestlist_rows.h"
#include "rules/ranking.h"

namespace rules {

using Scores = std::array<int, places>;  // place 1 first

struct RankedList {
    int index;      // as einordnen: the new place counted from 0, or tiedWithTheLastPlace or noPlace
    RowTexts rows;  // as given when the score gets no place
    Scores aop;
};

// Ranks score s into the list `rows` with the scores `aop`. The rows below the new place keep
// their text after the place number and take their new number; the new place's row is its number
// and the score in five digits, without a name yet.
RankedList rankIntoList(const RowTexts& rows, const Scores& aop, int s);

// " 1 00120 Ilse" for place 1, score 120 and the name "Ilse", taken as typed.
std::string finishedRow(int place, int score, const std::string& name);

}  // namespace rules
