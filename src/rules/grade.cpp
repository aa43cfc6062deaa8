/*
 * Switches give a share, the share a grade, the grade a chart height.
 */
#include "rules/grade.h"

#include <cmath>
#include <initializer_list>

namespace rules {

int schwFor(const GradeSwitches& s) {
    int schw = 9;
    for (bool on : {s.blitz, s.joker, s.rad}) schw += on ? -1 : 1;
    schw += s.lampe ? 5 : -5;
    return schw;
}

int keitFor(int zeit, int grsse, int schw) { return (zeit - 10) / 5 + 2 * (10 - grsse) + 1 + schw / 2; }

int formel(int keit, int Y) {
    const int product = (keit - 1) * Y * Y;
    // Grade 15 at Y = 9: product 1134, rounded drop 53, height 12.
    return 65 - static_cast<int>(std::lround(0.047 * product));
}

}  // namespace rules
