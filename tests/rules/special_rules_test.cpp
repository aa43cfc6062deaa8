// Where the Wanderstein may step, at the board's edges of every size, and what a Blitz costs.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "rules/special_rules.h"

namespace {

using namespace rules;
using rules_test::boardSizes;
using rules_test::put;

TEST(Wanderstein, ItStaysInsideTheBoardAtEveryEdgeOfEverySize) {
    for (int n : boardSizes) {
        const int last = n - 1;
        const Gitter g{};
        // Draw 0 tries up, left, down; 1 down, right, up; 2 right, left, down; 3 left, right, up.
        EXPECT_EQ(schrittZiel(g, n, Cell{0, 0}, 0), (Cell{0, 1})) << n;
        EXPECT_EQ(schrittZiel(g, n, Cell{last, last}, 1), (Cell{last, last - 1})) << n;
        EXPECT_EQ(schrittZiel(g, n, Cell{last, 0}, 2), (Cell{last - 1, 0})) << n;
        EXPECT_EQ(schrittZiel(g, n, Cell{0, last}, 3), (Cell{1, last})) << n;
        EXPECT_EQ(schrittZiel(g, n, Cell{last, last}, 2), (Cell{last - 1, last})) << n;
        EXPECT_FALSE(offenFuerWanderstein(g, n, Cell{n, 0}));
        EXPECT_FALSE(offenFuerWanderstein(g, n, Cell{0, n}));
        EXPECT_FALSE(offenFuerWanderstein(g, n, Cell{-1, 0}));
        EXPECT_FALSE(offenFuerWanderstein(g, n, Cell{0, -1}));
        EXPECT_TRUE(offenFuerWanderstein(g, n, Cell{last, last}));
    }
}

TEST(Wanderstein, RegularStonesAreEatenAndSpecialStonesBarTheWay) {
    struct Case {
        int code;
        bool open;
    };
    for (const Case c :
         {Case{stone::leer, true}, Case{stone::rot, true}, Case{stone::braun, true}, Case{stone::Joker, false},
          Case{stone::Zeitjoker, false}, Case{stone::Warnlampe, false}, Case{stone::Blitz, false}}) {
        Gitter g{};
        put(g, 5, 4, c.code);
        EXPECT_EQ(offenFuerWanderstein(g, 10, Cell{5, 4}), c.open) << c.code;
    }
    Gitter boxed{};
    for (Cell c : {Cell{4, 3}, Cell{4, 5}, Cell{3, 4}, Cell{5, 4}}) put(boxed, c.X, c.Y, stone::Warnlampe);
    for (int r = 0; r < 4; ++r) EXPECT_FALSE(schrittZiel(boxed, 10, Cell{4, 4}, r)) << r;
    put(boxed, 4, 5, stone::leer);  // only the way down is open: the fourth draw never tries it
    EXPECT_EQ(schrittZiel(boxed, 10, Cell{4, 4}, 0), (Cell{4, 5}));
    EXPECT_EQ(schrittZiel(boxed, 10, Cell{4, 4}, 2), (Cell{4, 5}));
    EXPECT_FALSE(schrittZiel(boxed, 10, Cell{4, 4}, 3));
}

TEST(Blitz, AnEmptyCellCostsThePlacementsPointAndAStoneFiveMore) {
    EXPECT_EQ(blitzKosten(stone::leer), 1);
    for (int code = stone::rot; code <= stone::braun; ++code) EXPECT_EQ(blitzKosten(code), 6) << code;
}

}  // namespace
