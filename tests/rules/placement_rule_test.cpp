// The placement rule at the board's far edges: the last row and column of every board size, where
// an off-by-one in the neighbour tests hides.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "rules/placement_rule.h"

namespace {

using namespace rules;
using rules_test::boardSizes;
using rules_test::put;

const aos redRing{stone::rot, 1};
const aos blueStar{stone::blau, 6};

// One neighbour of cell (X, Y) that matches neither colour nor pattern of the red ring.
struct Side {
    const char* what;
    int dx, dy;
};
constexpr Side sides[] = {{"left", -1, 0}, {"right", 1, 0}, {"above", 0, -1}, {"below", 0, 1}};

TEST(PlacementRule, EachSideThatClashesRefusesAlsoBesideTheLastRowAndColumn) {
    for (int n : boardSizes) {
        const int last = n - 1;
        // The cells next to the far edges, and the inner corner before them, for every side.
        for (int X : {last - 1, last})
            for (int Y : {last - 1, last})
                for (const Side& s : sides) {
                    const int nx = X + s.dx, ny = Y + s.dy;
                    if (nx < 0 || ny < 0 || nx > last || ny > last) continue;
                    Gitter g{};
                    put(g, nx, ny, blueStar[0], blueStar[1]);
                    SCOPED_TRACE(testing::Message() << "size " << n << " cell " << X << "," << Y << " " << s.what);
                    EXPECT_FALSE(frei(g, n, X, Y, redRing));
                    put(g, nx, ny, stone::blau, 1);
                    EXPECT_TRUE(frei(g, n, X, Y, redRing)) << "the same pattern passes";
                }
    }
}

TEST(PlacementRule, TheEdgePassesAndWhatLiesBeyondTheBoardSizeIsNotLookedAt) {
    for (int n : {8, 9}) {
        const int last = n - 1;
        Gitter g{};
        // Stones outside the active board size never count as neighbours.
        for (int i = 0; i < maxGrsse; ++i) {
            put(g, n, i, blueStar[0], blueStar[1]);
            put(g, i, n, blueStar[0], blueStar[1]);
        }
        SCOPED_TRACE(n);
        EXPECT_TRUE(frei(g, n, last, 0, redRing));
        EXPECT_TRUE(frei(g, n, 0, last, redRing));
        EXPECT_TRUE(frei(g, n, last, last, redRing));
    }
    EXPECT_TRUE(frei(Gitter{}, 10, 9, 9, redRing));
    EXPECT_TRUE(frei(Gitter{}, 10, 0, 0, redRing));
}

TEST(PlacementRule, NeighboursThatLetEveryStoneLieBesideThem) {
    struct Case {
        int code;
        bool passes;
    };
    for (const Case c : {Case{stone::leer, true}, Case{stone::Joker, true}, Case{stone::Zeitjoker, true},
                         Case{stone::Wanderstein, true}, Case{stone::Warnlampe, false}, Case{stone::blau, false}}) {
        Gitter g{};
        put(g, 3, 3, c.code, 6);
        EXPECT_EQ(passt(g, 3, 3, redRing), c.passes) << "code " << c.code;
    }
}

TEST(WarnlampeBan, ALampOnAnySideBansTheCellUpToTheLastRowAndColumn) {
    for (int n : boardSizes) {
        const int last = n - 1;
        for (const Side& s : sides) {
            for (int X : {0, last})
                for (int Y : {0, last}) {
                    const int lx = X + s.dx, ly = Y + s.dy;
                    if (lx < 0 || ly < 0 || lx > last || ly > last) continue;
                    Gitter g{};
                    put(g, lx, ly, stone::Warnlampe);
                    SCOPED_TRACE(testing::Message() << "size " << n << " cell " << X << "," << Y << " " << s.what);
                    EXPECT_TRUE(beilp(g, n, X, Y));
                }
        }
        // A lamp just beyond the active board does not ban the last column or row.
        if (n < maxGrsse) {
            Gitter g{};
            put(g, n, 0, stone::Warnlampe);
            put(g, 0, n, stone::Warnlampe);
            EXPECT_FALSE(beilp(g, n, last, 0)) << n;
            EXPECT_FALSE(beilp(g, n, 0, last)) << n;
        }
        // The cells one before the last row and column, with the lamp in the last.
        Gitter g{};
        put(g, last, 4, stone::Warnlampe);
        put(g, 4, last, stone::Warnlampe);
        EXPECT_TRUE(beilp(g, n, last - 1, 4)) << n;
        EXPECT_TRUE(beilp(g, n, 4, last - 1)) << n;
        Gitter diagonal{};
        put(diagonal, 1, 1, stone::Warnlampe);
        EXPECT_FALSE(beilp(diagonal, n, 0, 0)) << "a diagonal lamp bans nothing";
        // The last cell of the column before does not lie above the top cell of the next.
        Gitter previousColumn{};
        put(previousColumn, 2, last, stone::Warnlampe);
        EXPECT_FALSE(beilp(previousColumn, n, 3, 0)) << n;
    }
}

// A board with lamps in the memory just before it, so a look beyond the left edge would see one.
struct GuardedBoard {
    std::array<std::int8_t, 3 * maxGrsse> before;
    Gitter gitter{};
    GuardedBoard() { before.fill(stone::Warnlampe); }
};

TEST(WarnlampeBan, NothingBeyondTheLeftEdgeIsLookedAt) {
    static_assert(sizeof(GuardedBoard) == 3 * maxGrsse + sizeof(Gitter), "no padding between guard and board");
    const GuardedBoard b;
    for (int n : boardSizes)
        for (int Y = 0; Y < n; ++Y) EXPECT_FALSE(beilp(b.gitter, n, 0, Y)) << n << " " << Y;
}

TEST(ClickRefusal, WhatEachStoneInHandMayHitInTheLastCell) {
    struct Case {
        const char* what;
        int target;       // what lies in cell (9, 9)
        bool besideLamp;  // a Warnlampe in (8, 9)
        bool clash;       // a green star above, matching the red ring in nothing
        aos hand;
        bool refused;
    };
    const aos blitz{stone::Blitz, 0};
    const Case cases[] = {
        {"regular stone on a free cell", stone::leer, false, false, redRing, false},
        {"regular stone beside a clash", stone::leer, false, true, redRing, true},
        {"regular stone on a taken cell", stone::blau, false, false, redRing, true},
        {"regular stone beside a lamp", stone::leer, true, false, redRing, true},
        {"Blitz on a taken cell", stone::blau, false, true, blitz, false},
        {"Blitz beside a lamp", stone::leer, true, false, blitz, false},
        {"Blitz on a Joker", stone::Joker, false, false, blitz, true},
        {"Blitz on the Wanderstein", stone::Wanderstein, false, false, blitz, true},
        {"Zeitjoker beside a clash", stone::leer, false, true, {stone::Zeitjoker, 0}, false},
        {"Zeitjoker beside a lamp", stone::leer, true, false, {stone::Zeitjoker, 0}, true},
        {"Warnlampe on a taken cell", stone::rot, false, false, {stone::Warnlampe, 0}, true},
    };
    for (const Case& c : cases) {
        Gitter g{};
        put(g, 9, 9, c.target, 6);
        if (c.clash) put(g, 9, 8, stone::gruen, 5);
        if (c.besideLamp) put(g, 8, 9, stone::Warnlampe);
        EXPECT_EQ(refusedAt(g, 10, 9, 9, c.hand), c.refused) << c.what;
    }
}

}  // namespace
