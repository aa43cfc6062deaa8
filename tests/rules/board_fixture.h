#pragma once
// Boards for the rules' tests, built cell by cell.
#include <cstdint>

#include "rules/board_model.h"

namespace rules_test {

inline void put(rules::Gitter& g, int X, int Y, int code, int muster = 0) {
    g[X][Y] = {static_cast<std::int8_t>(code), static_cast<std::int8_t>(muster), 0};
}

// Every cell of an edge-length board holds a red stone of pattern 1.
inline rules::Gitter filled(int grsse) {
    rules::Gitter g{};
    for (int X = 0; X < grsse; ++X)
        for (int Y = 0; Y < grsse; ++Y) put(g, X, Y, rules::stone::rot, 1);
    return g;
}

// A stone as the hand holds it.
inline rules::aos hand(int code, int muster) {
    return rules::aos{static_cast<std::int8_t>(code), static_cast<std::int8_t>(muster)};
}

constexpr int boardSizes[] = {8, 9, 10};

}  // namespace rules_test
