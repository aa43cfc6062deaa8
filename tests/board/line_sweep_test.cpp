// Completed rows and columns on the real main window: the star wave on Timer2, the score, the
// clearing, and the stones that stay or go with a line.
#include "board_scenario.h"
#include "staged_game.h"

#include <algorithm>

namespace {

namespace stone = board::stone;

// Rows and columns are completed on a real window, and the sweep is judged by its clock time, its
// pictures, the score and the cells left behind. The helpers lay red stones straight into the
// model and the image, leaving out the cells in `except`; a click on the last gap then completes
// the line. That click returns only once the sweep is over, because the virtual clock moves while
// the game waits inside it. Whatever is true only in mid sweep must therefore be read by a probe
// scheduled before the click.
class LineSweepTest : public BoardScenario {
public:
    // Red stones with changing patterns: every one fits beside every other by colour.
    void fillRow(int Y, std::initializer_list<int> except) {
        // The patterns run from 1 to 6 and start again, so cell 5 gets 6 and cell 6 gets 1.
        // startGame has to come first, since it begins a new empty board.
        for (int X = 0; X < board::grsse(); ++X)
            if (std::find(except.begin(), except.end(), X) == except.end()) put(X, Y, stone::rot, 1 + X % 6);
    }
    // Works as fillRow does, with the pattern following Y. It overwrites what a row laid before,
    // so where a row and a column cross, both calls must leave the crossing cell out.
    void fillColumn(int X, std::initializer_list<int> except) {
        for (int Y = 0; Y < board::grsse(); ++Y)
            if (std::find(except.begin(), except.end(), Y) == except.end()) put(X, Y, stone::rot, 1 + Y % 6);
    }
};

TEST_F(LineSweepTest, FullRowOnEightCellsSweepsInSixteenTicksScoresFiftyAndIsCleared) {
    startGame(8, 1);
    fillRow(2, {7});
    hand(stone::rot, 1);
    // The flags start at the opposite of what is expected, so a probe that never runs fails the
    // test.
    bool reiheDuring = false, steinDuring = true, rckDuring = true;
    int cursorDuring = 0;
    bool cell0 = false, cell1 = false, cell7Untouched = false;
    // Copied before the click, because the click ends with the next stone's picture in
    // form->stein.
    const ui::Picture lastStone = form->stein.picture();
    // After the seventh tick cell 0 has run through phases 0..6 and cell 1 through 0..5.
    probeAt(150 + 7 * 80 + 40, [&] {
        // The probe runs at 750 ms, halfway between the seventh tick at 710 and the eighth at 790.
        reiheDuring = board::lines().reihe;
        steinDuring = form->stein.visible();
        rckDuring = form->rck.visible();
        cursorDuring = form->Panel2.cursor;
        // The picture number is 101 plus the phase: cell 0 is at phase 6 and shows 107, cell 1 is
        // one tick behind and shows 106.
        cell0 = cellShows(0, 2, 107);
        cell1 = cellShows(1, 2, 106);
        // Each cell joins one tick after its neighbour, so cell 7 starts with the eighth tick and
        // still shows the stone just set.
        cell7Untouched = cellShows(7, 2, lastStone);
    });
    const std::uint64_t start = clock.now();
    click(7, 2);

    // Cell 7 joins at tick 8 and needs eight more to reach black, hence 16 ticks and 1430 ms in
    // all.
    EXPECT_EQ(clock.now() - start, 150u + 16 * 80) << "150 ms pause, then 16 ticks of 80 ms";
    EXPECT_EQ(board::lines().fase, 16);
    // One point for the stone set and 50 for the row.
    EXPECT_EQ(game::model().punkte, 51);
    EXPECT_EQ(form->Timer2.interval(), 0);
    for (int X = 0; X < 8; ++X) {
        EXPECT_EQ(game::model().gitter[X][2], (std::array<std::int8_t, 3>{0, 0, 0})) << X;
        EXPECT_TRUE(cellBlack(X, 2)) << "the last phase is plain black, cell " << X;
    }
    EXPECT_TRUE(reiheDuring);
    EXPECT_FALSE(steinDuring) << "the next stone comes after the sweep";
    EXPECT_FALSE(rckDuring);
    EXPECT_EQ(cursorDuring, ui::cursor::none);
    EXPECT_TRUE(cell0);
    EXPECT_TRUE(cell1);
    EXPECT_TRUE(cell7Untouched);
    // Afterwards: the next stone, no undo for a stone that completed a line, clicks allowed again.
    EXPECT_FALSE(board::lines().reihe);
    EXPECT_FALSE(game::state().aktion);
    EXPECT_TRUE(form->stein.visible());
    EXPECT_FALSE(form->rck.visible());
    EXPECT_EQ(form->Panel2.cursor, pointer::playPanel);
    // -1 is also what board::waagerecht answers when no row is complete.
    EXPECT_EQ(game::model().linien.wr, -1);
}

// `ticks` is the board size plus 8: the last cell joins at tick `grsse` and runs eight ticks
// longer.
struct SizeCase {
    int grsse, ticks;
};

// WithParamInterface adds only the parameter, so the test keeps the one fixture base and its fill
// helpers.
class SweepLengthTest : public LineSweepTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SweepLengthTest, ColumnSweepLastsEightTicksMoreThanTheBoardHasCells) {
    startGame(GetParam().grsse, 2);
    fillColumn(1, {0});
    hand(stone::rot, 2);
    const std::uint64_t start = clock.now();
    click(1, 0);
    // A column pauses 120 ms before its wave where a row pauses 150. For nine cells that makes 120
    // + 17 * 80 = 1480 ms.
    EXPECT_EQ(clock.now() - start, 120u + GetParam().ticks * 80u);
    EXPECT_EQ(game::model().punkte, 51);
    for (int Y = 0; Y < GetParam().grsse; ++Y) EXPECT_EQ(board::code(1, Y), stone::leer);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SweepLengthTest, ::testing::Values(SizeCase{8, 16}, SizeCase{9, 17}, SizeCase{10, 18}));

TEST_F(LineSweepTest, RowAndColumnThroughOneStoneScoreTwiceAndTheCrossingShowsTheSingleStar) {
    startGame(8, 3);
    // Both fills leave out (4, 3), so a single click completes the row and the column together.
    fillRow(3, {4});
    fillColumn(4, {3});
    hand(stone::rot, 5);
    const ui::Picture placed = form->stein.picture();
    bool starShown = false, stoneAroundStar = false, column4Waiting = false;
    // 670 ms lies between the sixth tick at 630 and the seventh at 710. The wave has passed cell 4
    // by then, as that cell's turn came with tick 5.
    probeAt(150 + 6 * 80 + 40, [&] {
        const ui::Point P = board::zellpunkt(4, 3);
        const ui::Picture& f = form->feld.picture();
        // The star is drawn 5 pixels inside the cell, so its pixel (20, 20) lies at (25, 25) of
        // the cell, while pixel (1, 1) is outside it and must still come from the stone.
        starShown = f.pixel(P.x + 5 + 20, P.y + 5 + 20) == form->stern.pixel(20, 20);
        stoneAroundStar = f.pixel(P.x + 1, P.y + 1) == placed.pixel(1, 1);
        column4Waiting = board::code(4, 0) == stone::rot;
    });
    const std::uint64_t start = clock.now();
    click(4, 3);
    EXPECT_EQ(game::model().punkte, 1 + 50 + 50);
    // The sweeps run one after the other, the row first: 1430 ms and then 1400 ms. This is why
    // column 4 still has its stones at the probe.
    EXPECT_EQ(clock.now() - start, 150u + 16 * 80 + 120 + 16 * 80);
    EXPECT_TRUE(starShown);
    EXPECT_TRUE(stoneAroundStar) << "the crossing cell gets no phase of the row's wave";
    EXPECT_TRUE(column4Waiting);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(board::code(i, 3), stone::leer);
        EXPECT_EQ(board::code(4, i), stone::leer);
    }
}

TEST_F(LineSweepTest, ZeitjokerInAFullRowStaysKeepsCountingAndDecaysAtItsOwnTime) {
    startGame(8, 4);
    fillRow(5, {3, 7});
    hand(stone::Zeitjoker);
    click(3, 5);
    // The seconds are counted by direct calls, without moving the clock: ten here and 80 after the
    // sweep use up the 90.
    for (int i = 0; i < 10; ++i) board::showCountdown(game::gameSecond());
    hand(stone::rot, 1);
    click(7, 5);

    // Two stones set by clicks give a point each; those laid by fillRow give none.
    EXPECT_EQ(game::model().punkte, 2 + 50);
    EXPECT_EQ(board::code(3, 5), stone::Zeitjoker);
    // The countdown is a label of its own, so the board image beneath it can equal the plain
    // picture.
    EXPECT_TRUE(cellShows(3, 5, stone::Zeitjoker)) << "the wave passes over it";
    EXPECT_TRUE(game::model().zeitjoker.a90);
    EXPECT_TRUE(form->L90.visible());
    for (int X : {0, 1, 2, 4, 5, 6, 7}) EXPECT_EQ(board::code(X, 5), stone::leer) << X;

    for (int i = 0; i < 80; ++i) board::showCountdown(game::gameSecond());
    EXPECT_EQ(form->L90.caption(), "00");
    // The decay runs on Timer5, and the cell is read only after that timer has stopped.
    runUntil([&] { return form->Timer5.interval() == 0; });
    EXPECT_EQ(board::code(3, 5), stone::leer);
}

TEST_F(LineSweepTest, JokerInAFullRowIsClearedAndItsWheelSlotFreed) {
    settings::state().rad = true;
    startGame(8, 5);
    fillRow(1, {2, 7});
    // hand() does not count drawn Jokers, so the counter is staged to match the two set below.
    stage([](rules::Game& g) { g.jokers.welches = 2; });  // two Jokers drawn so far
    hand(stone::Joker);
    click(2, 1);
    hand(stone::Joker);
    click(6, 6);
    EXPECT_EQ(form->Timer4.interval(), 75);
    hand(stone::rot, 1);
    click(7, 1);

    // `j` refers into the model, so the last check sees the slot as the third Joker left it.
    const rules::JokerState& j = game::model().jokers;
    EXPECT_EQ(game::model().gitter[2][1], (std::array<std::int8_t, 3>{0, 0, 0}));
    EXPECT_FALSE(j.welches3[1]);
    EXPECT_EQ(j.welches, 1);
    EXPECT_TRUE(j.welches3[2]) << "the other Joker keeps its slot";
    EXPECT_EQ(form->Timer4.interval(), 75) << "the wheels turn while a Joker is in play";
    hand(stone::Joker);
    click(4, 4);
    EXPECT_EQ(j.pora[1], (rules::Cell{4, 4})) << "the freed slot is handed out again";
}

TEST_F(LineSweepTest, WheelTimerStopsWithTheLastJoker) {
    settings::state().rad = true;
    startGame(8, 6);
    fillColumn(0, {4, 7});
    // With one Joker counted, clearing it brings the counter to 0, which is when Timer4 must stop.
    stage([](rules::Game& g) { g.jokers.welches = 1; });
    hand(stone::Joker);
    click(0, 4);
    hand(stone::rot, 3);
    click(0, 7);
    EXPECT_EQ(game::model().jokers.welches, 0);
    EXPECT_EQ(form->Timer4.interval(), 0);
}

struct BlockerCase {
    const char* what;
    int code;
};

// googletest finds this by argument-dependent lookup and prints the name in place of the raw
// bytes.
void PrintTo(const BlockerCase& c, std::ostream* os) { *os << c.what; }

class LineBlockerTest : public LineSweepTest, public ::testing::WithParamInterface<BlockerCase> {};

TEST_P(LineBlockerTest, RowWithItIsNeverComplete) {
    startGame(8, 7);
    fillRow(0, {7});
    // Replaces the red stone of cell 2. The cell is far from the click at (7, 0), so a Warnlampe
    // there does not refuse the stone.
    put(2, 0, GetParam().code);
    hand(stone::rot, 1);
    const std::uint64_t start = clock.now();
    click(7, 0);
    EXPECT_EQ(game::model().punkte, 1);
    // The clock moves only while the game waits, so no elapsed time means that no sweep began.
    EXPECT_EQ(clock.now() - start, 0u) << "no sweep";
    EXPECT_EQ(board::code(7, 0), stone::rot);
    EXPECT_EQ(board::code(2, 0), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Blockers, LineBlockerTest,
                         ::testing::Values(BlockerCase{"Warnlampe", stone::Warnlampe},
                                           BlockerCase{"Wanderstein", stone::Wanderstein}));

TEST_F(LineSweepTest, LowestRowAndColumnAreTakenOnePerCheck) {
    startGame(8, 8);
    // Rows 2 and 5 both complete already (as a stone the Wanderstein left could make them) and a third
    // row completed now: the check takes the lowest one.
    fillRow(2, {});
    fillRow(5, {3});
    hand(stone::rot, 1);
    click(3, 5);
    EXPECT_EQ(board::code(0, 2), stone::leer) << "row 2 was the lowest complete row";
    EXPECT_EQ(board::code(0, 5), stone::rot) << "row 5 waits for the next check";
    // Two rows are complete, but only one is paid: 1 + 50.
    EXPECT_EQ(game::model().punkte, 51);
}

}  // namespace
