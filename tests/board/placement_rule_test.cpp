// The rule of when a stone fits beside its neighbours, and the Warnlampe's ban on its neighbours.
#include <gtest/gtest.h>

#include "board/board.h"
#include "board/placement.h"
#include "settings/settings.h"
#include "shell/program_state.h"
#include "staged_game.h"

namespace {

using board::aos;
namespace stone = board::stone;

// One stone staged before the call: dx and dy are added to the target cell, so {1, 0} at target
// (4, 4) lands in column 5, row 4.
struct Neighbour {
    int dx, dy;  // where it lies relative to the target cell
    // Plain ints for easy table rows; the test narrows both to int8 when it stores them, so values
    // have to fit there.
    int code, muster;
};

// One row of the table: a board size, a target cell, the stone to try there and the stones around
// it. An empty list leaves the board as the reset made it.
struct FitCase {
    const char* what;
    int grsse;
    int X, Y;
    aos st;
    std::vector<Neighbour> around;
    bool fits;
};

class FreiTest : public ::testing::TestWithParam<FitCase> {
protected:
    // Cases share the program's global state, so without the reset a stone staged by one case
    // would still lie beside the target of the next.
    void SetUp() override { resetProgramState(); }
};

// Stages the neighbours one by one, then asks once whether the stone fits. The target cell itself
// is left as the reset made it.
TEST_P(FreiTest, StoneFitsExactlyWhenEverySidePasses) {
    const FitCase& c = GetParam();
    // The call to frei carries no board size, so the size of the case has to reach it through the
    // settings before the call.
    settings::state().grsse = c.grsse;
    for (const Neighbour& n : c.around) {
        // The write goes straight into the grid and ignores the active size. That lets the row for
        // a board of 8 put a stone in column 8, just outside it. The sum of target and offset must
        // still stay inside the grid array.
        stage([&](rules::Game& g) {
            g.gitter[c.X + n.dx][c.Y + n.dy] = {static_cast<std::int8_t>(n.code), static_cast<std::int8_t>(n.muster),
                                                0};
        });
    }
    EXPECT_EQ(board::frei(c.X, c.Y, c.st), c.fits) << c.what;
}

// The stone in hand for nearly every row. Blue 6 shares neither colour nor pattern with it, blue 1
// shares the pattern and red 6 the colour, which separates the two ways to match.
const aos redRing{stone::rot, 1};

// A single misfit is moved round all four sides, so a direction left out of the rule fails its own
// row. The mixed rows show that each side may pass for its own reason, an empty one included,
// while one bad side is enough to refuse. The size rows come as a pair: blue 6 in column 8 beside
// column 7 is ignored on a board of 8 but refuses the stone on a board of 10.
INSTANTIATE_TEST_SUITE_P(
    Neighbours, FreiTest,
    ::testing::Values(
        FitCase{"empty board, top-left corner", 10, 0, 0, redRing, {}, true},
        FitCase{"empty board, bottom-right corner", 10, 9, 9, redRing, {}, true},
        FitCase{"same pattern, other colour", 10, 4, 4, redRing, {{1, 0, stone::blau, 1}}, true},
        FitCase{"same colour, other pattern", 10, 4, 4, redRing, {{1, 0, stone::rot, 6}}, true},
        FitCase{"other colour and pattern on the right", 10, 4, 4, redRing, {{1, 0, stone::blau, 6}}, false},
        FitCase{"other colour and pattern on the left", 10, 4, 4, redRing, {{-1, 0, stone::blau, 6}}, false},
        FitCase{"other colour and pattern above", 10, 4, 4, redRing, {{0, -1, stone::blau, 6}}, false},
        FitCase{"other colour and pattern below", 10, 4, 4, redRing, {{0, 1, stone::blau, 6}}, false},
        FitCase{"diagonal neighbours do not count",
                10,
                4,
                4,
                redRing,
                {{1, 1, stone::blau, 6}, {-1, -1, stone::gruen, 5}},
                true},
        FitCase{"Joker beside fits everything", 10, 4, 4, redRing, {{1, 0, stone::Joker, 6}}, true},
        FitCase{"Zeitjoker beside fits everything", 10, 4, 4, redRing, {{0, 1, stone::Zeitjoker, 6}}, true},
        FitCase{"Wanderstein beside fits everything", 10, 4, 4, redRing, {{-1, 0, stone::Wanderstein, 6}}, true},
        FitCase{
            "Warnlampe with another pattern does not fit", 10, 4, 4, redRing, {{0, -1, stone::Warnlampe, 3}}, false},
        FitCase{"Warnlampe with the same pattern passes", 10, 4, 4, redRing, {{0, -1, stone::Warnlampe, 1}}, true},
        FitCase{"all four sides match in different ways",
                10,
                4,
                4,
                redRing,
                {{1, 0, stone::rot, 3}, {-1, 0, stone::braun, 1}, {0, 1, stone::Joker, 0}, {0, -1, stone::leer, 0}},
                true},
        FitCase{"three sides match, one does not",
                10,
                4,
                4,
                redRing,
                {{1, 0, stone::rot, 3}, {-1, 0, stone::braun, 1}, {0, 1, stone::Joker, 0}, {0, -1, stone::gruen, 4}},
                false},
        // The right and bottom edges are those of the active size: cells beyond it are never looked at.
        FitCase{"right edge of a board of 8", 8, 7, 3, redRing, {{1, 0, stone::blau, 6}}, true},
        FitCase{"bottom edge of a board of 9", 9, 3, 8, redRing, {{0, 1, stone::blau, 6}}, true},
        FitCase{"column 7 of a board of 10 still looks right", 10, 7, 3, redRing, {{1, 0, stone::blau, 6}}, false},
        FitCase{"pattern number of a special stone in hand is compared like any other",
                10,
                4,
                4,
                aos{stone::Blitz, 2},
                {{1, 0, stone::blau, 2}},
                true}));

// One lamp and one cell asked about. Both positions are absolute, unlike the relative offsets of
// Neighbour.
struct LampCase {
    const char* what;
    int grsse;
    int X, Y;
    int lx, ly;  // where the Warnlampe lies
    bool near;
};

class BeilpTest : public ::testing::TestWithParam<LampCase> {
protected:
    void SetUp() override { resetProgramState(); }
};

// Places a single lamp and asks about a cell that may lie beside it, so the answer depends on that
// one lamp alone.
TEST_P(BeilpTest, OnlyAnOrthogonalNeighbourInsideTheBoardCounts) {
    const LampCase& c = GetParam();
    settings::state().grsse = c.grsse;
    // Only the code entry is written; the cell's other entries keep their reset values.
    stage([&](rules::Game& g) { g.gitter[c.lx][c.ly][rules::kCode] = stone::Warnlampe; });
    EXPECT_EQ(board::beilp(c.X, c.Y), c.near) << c.what;
}

// The last two rows put the lamp in the grid right next to the cell but past the active size, for
// instance in column 8 of a board of 8, where it must not count.
INSTANTIATE_TEST_SUITE_P(
    Lamps, BeilpTest,
    ::testing::Values(LampCase{"left", 10, 4, 4, 3, 4, true}, LampCase{"right", 10, 4, 4, 5, 4, true},
                      LampCase{"above", 10, 4, 4, 4, 3, true}, LampCase{"below", 10, 4, 4, 4, 5, true},
                      LampCase{"diagonal", 10, 4, 4, 5, 5, false}, LampCase{"two cells away", 10, 4, 4, 6, 4, false},
                      LampCase{"the cell itself", 10, 4, 4, 4, 4, false},
                      LampCase{"right of the corner, inside", 10, 0, 0, 1, 0, true},
                      LampCase{"beyond a board of 8", 8, 7, 2, 8, 2, false},
                      LampCase{"below the last row of 9", 9, 2, 8, 2, 9, false}));

TEST(BeilpTest, AnyOtherStoneBesideIsNoLamp) {
    // A plain TEST does not run the SetUp of the fixture class with the same name, so the reset is
    // called by hand.
    resetProgramState();
    for (int c : {stone::Joker, stone::rot, stone::Zeitjoker, stone::Wanderstein, 21}) {
        // Each pass overwrites the same cell, the right neighbour of (4, 4), so one foreign stone
        // at a time is tested.
        stage([&](rules::Game& g) { g.gitter[5][4][rules::kCode] = static_cast<std::int8_t>(c); });
        EXPECT_FALSE(board::beilp(4, 4)) << c;
    }
}

}  // namespace
