#include "rules/bestlist_entry.h"

#include <algorithm>
#include <cstdio>

#include "rules/utf8_text.h"

namespace rules {

namespace {

// The place number in two characters, a space before 1 to 9.
std::string placeNumber(int place) {
    char text[12];  // room for any int, so the optimiser sees no possible truncation
    std::snprintf(text, sizeof text, "%2d", place);
    return text;
}

// The row without its place number; the number is two characters, not two bytes.
std::string afterPlaceNumber(const std::string& row) {
    const std::u32string text = fromUtf8(row);
    return toUtf8(text.substr(std::min<std::size_t>(2, text.size())));
}

}  // namespace

RankedList rankIntoList(const RowTexts& rows, const Scores& aop, int s) {
    RankedList ranked{einordnen(aop, s), rows, aop};
    if (ranked.index >= places) return ranked;
    const int p = ranked.index + 1;
    for (int i = places; i > p; --i) {
        ranked.rows[i - 1] = placeNumber(i) + afterPlaceNumber(rows[i - 2]);
        ranked.aop[i - 1] = aop[i - 2];
    }
    char score[16];
    std::snprintf(score, sizeof score, " %.5d", s);
    ranked.rows[p - 1] = placeNumber(p) + score;
    ranked.aop[p - 1] = s;
    return ranked;
}

std::string finishedRow(int place, int score, const std::string& name) {
    char row[32];
    std::snprintf(row, sizeof row, "%2d %.5d ", place, score);
    return row + name;
}

}  // namespace rules
