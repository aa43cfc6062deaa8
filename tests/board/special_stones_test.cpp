// The special stones' lives on their timers: Zeitjoker countdown and decay, blinking Warnlampen,
// turning Joker wheels and the wandering Wanderstein.
#include "board_scenario.h"
#include "game/undo_swap.h"
#include "staged_game.h"

#include <set>

namespace {

namespace stone = board::stone;

class SpecialStonesTest : public BoardScenario {};

TEST_F(SpecialStonesTest, ZeitjokerCountsNinetySecondsThenDecaysIntoAnEmptyCell) {
    settings::state().joker = true;
    startGame(10, 1);
    hand(stone::Zeitjoker);
    click(6, 2);
    EXPECT_TRUE(game::model().zeitjoker.a90);

    std::vector<std::string> captions;
    // The caption is read after each second: index 79 holds second 80 and shows 10, index 89 holds
    // second 90 and shows 00.
    for (int second = 1; second <= 90; ++second) {
        // Checked before each second passes, so the decay may start with the ninetieth and no
        // earlier.
        EXPECT_EQ(form->Timer5.interval(), 0) << "no decay before the countdown is over, second " << second;
        board::showCountdown(game::gameSecond());
        captions.push_back(form->L90.caption());
    }
    EXPECT_EQ(captions.front(), "89");
    EXPECT_EQ(captions[79], "10");
    EXPECT_EQ(captions[88], "01");
    EXPECT_EQ(captions.back(), "00");
    // The countdown flag drops and the decay timer starts in the same second, while the cell keeps
    // its code.
    EXPECT_FALSE(game::model().zeitjoker.a90);
    EXPECT_EQ(form->Timer5.interval(), 100);
    EXPECT_EQ(board::code(6, 2), stone::Zeitjoker) << "it stands until its decay is over";

    std::vector<int> frames;
    // Sampling starts at 150 and goes on every 100, halfway between the ticks of the decay timer,
    // so each sample sees one finished picture.
    sampleEvery(frames, 150, 100, 6, [&] { return pictureIn(6, 2, {11, 12, 13, 14, 15, 16}); });
    runUntil([&] { return frames.size() == 6; });
    EXPECT_EQ(frames, (std::vector<int>{11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(form->Timer5.interval(), 0);
    EXPECT_EQ(board::code(6, 2), stone::leer);
    EXPECT_FALSE(form->L90.visible());
    EXPECT_TRUE(cellBlack(6, 2)) << "the last decay picture is plain black";
}

TEST_F(SpecialStonesTest, CountdownDoesNothingWithoutAZeitjokerOnTheBoard) {
    startGame(10, 2);
    // A full count is staged without a Zeitjoker on the board; a countdown that looked only at z90
    // would lower it to 89.
    stage([&](rules::Game& g) { g.zeitjoker.z90 = 90; });
    board::showCountdown(game::gameSecond());
    EXPECT_EQ(game::model().zeitjoker.z90, 90);
    EXPECT_EQ(form->Timer5.interval(), 0);
}

TEST_F(SpecialStonesTest, NextStoneWaitsForARunningZeitjokerDecay) {
    startGame(10, 3);
    hand(stone::Zeitjoker);
    // Leaves a single second on the count, so one call of the countdown is enough to start the
    // decay.
    stage([&](rules::Game& g) { g.zeitjoker.z90 = 1; });
    click(0, 0);
    board::showCountdown(game::gameSecond());
    ASSERT_EQ(form->Timer5.interval(), 100);
    hand(stone::rot, 1);
    const std::uint64_t start = clock.now();
    click(5, 5);
    // The click itself has to let the decay run out: six pictures at 100 each make 600 on the test
    // clock.
    EXPECT_GE(clock.now() - start, 600u);
    EXPECT_EQ(board::code(0, 0), stone::leer);
    EXPECT_TRUE(form->stein.visible());
}

TEST_F(SpecialStonesTest, TwoWarnlampenBlinkInOppositePhase) {
    startGame(10, 4);
    hand(stone::Warnlampe);
    click(1, 1);
    hand(stone::Warnlampe);
    click(7, 6);
    EXPECT_EQ(game::model().lampen.anz, 2);
    EXPECT_EQ(form->Timer6.interval(), 750);

    std::vector<std::pair<int, int>> shown;
    auto lamp = [&](int X, int Y) { return pictureIn(X, Y, {20, 21}); };
    // Samples fall 10 after each 750 tick. Both lamps are read in the same sample, since reading
    // them apart could hide that they share a phase.
    sampleEvery(shown, 760, 750, 4, [&] { return std::pair{lamp(1, 1), lamp(7, 6)}; });
    runUntil([&] { return shown.size() == 4; });
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{21, 20}, {20, 21}, {21, 20}, {20, 21}}));
}

TEST_F(SpecialStonesTest, JokerWheelTurnsThroughItsThreePictures) {
    settings::state().rad = true;
    startGame(10, 5);
    // The Joker is put in hand without a draw, so its count and its wheel slot are set up here
    // first.
    stage([&](rules::Game& g) { g.jokers.welches = 1; });
    board::jokerDrawn(1);
    hand(stone::Joker);
    click(4, 4);
    std::vector<int> shown;
    // The first sample at 40 still shows the copied picture; each later one is a single step of
    // the wheel further, with 1 following 3.
    sampleEvery(shown, 40, 75, 5, [&] { return pictureIn(4, 4, {1, 2, 3}); });
    runUntil([&] { return shown.size() == 5; });
    // The Joker in hand was copied into the cell; from the first tick on the wheel turns.
    EXPECT_EQ(shown, (std::vector<int>{3, 3, 1, 2, 3}));
}

// A seed after which the direction of a step, drawn after the restlessness, is r.
std::uint32_t seedFor(int r) {
    // Repeats the two draws of a beat in their order: Random(7) for the restlessness, then
    // Random(4) for the direction. If the beat drew differently, the seeds found here would no
    // longer give r. About one seed in four fits, but the loop has no other end, so r must lie
    // between 0 and 3.
    for (std::uint32_t seed = 1;; ++seed) {
        platform::RandSeed(seed);
        platform::Random(7);
        if (platform::Random(4) == r) return seed;
    }
}

// One beat of the Wanderstein: the direction drawn, where it stands, what blocks it and where it
// must end up. When to equals from, no step is possible.
struct StepCase {
    const char* what;
    int r;
    rules::Cell from;
    std::vector<rules::Cell> blocked;  // cells holding a Joker
    rules::Cell to;
};

// GoogleTest finds this by argument type and prints the case's text instead of the raw bytes of
// the struct.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.what; }

// The base fixture is not parameterized, so the parameter comes in through the second base class.
class SchrittTest : public SpecialStonesTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SchrittTest, TakesTheFirstOpenOfItsThreeDirections) {
    const StepCase& c = GetParam();
    startGame(10, 6);
    hand(stone::Wanderstein);
    click(c.from.X, c.from.Y);
    for (rules::Cell b : c.blocked) put(b.X, b.Y, stone::Joker);
    // Restless enough that this beat takes a step.
    stage([](rules::Game& g) { g.wanderstein.wazahl = rules::wandersteinUnruhe + 1; });
    // Seeded directly before the beat, because the setup above, with its click and the stone drawn
    // after it, uses up numbers as well.
    platform::RandSeed(seedFor(c.r));
    // Called directly instead of letting the clock run, so exactly one beat takes place.
    board::Timer8Timer();
    EXPECT_EQ(game::model().wanderstein.powag, c.to) << c.what;
    EXPECT_EQ(board::code(c.to.X, c.to.Y), stone::Wanderstein);
    EXPECT_TRUE(cellShows(c.to.X, c.to.Y, 40)) << "it is drawn where it stands";
    // Without a step the start cell still holds the Wanderstein, so it is checked as left behind
    // only after a real move.
    if (!(c.to == c.from)) {
        EXPECT_EQ(board::code(c.from.X, c.from.Y), stone::leer);
        EXPECT_TRUE(cellBlack(c.from.X, c.from.Y));
    }
}

// Cells outside the board are passed over just like blocked ones. For r 0 the order is up, left,
// down: from (5, 5) with up and left blocked it takes (5, 6), and with down blocked too it stays,
// although right is free.
INSTANTIATE_TEST_SUITE_P(
    Steps, SchrittTest,
    ::testing::Values(StepCase{"r 0 goes up", 0, {5, 5}, {}, {5, 4}}, StepCase{"r 1 goes down", 1, {5, 5}, {}, {5, 6}},
                      StepCase{"r 2 goes right", 2, {5, 5}, {}, {6, 5}},
                      StepCase{"r 3 goes left", 3, {5, 5}, {}, {4, 5}},
                      StepCase{"r 0, up blocked: left", 0, {5, 5}, {{5, 4}}, {4, 5}},
                      StepCase{"r 0, up and left blocked: down", 0, {5, 5}, {{5, 4}, {4, 5}}, {5, 6}},
                      StepCase{
                          "r 0, three blocked: the fourth is never tried", 0, {5, 5}, {{5, 4}, {4, 5}, {5, 6}}, {5, 5}},
                      StepCase{"r 0 in the top-left corner: up and left are outside, down", 0, {0, 0}, {}, {0, 1}},
                      StepCase{"r 3 in the top-left corner: right", 3, {0, 0}, {}, {1, 0}},
                      StepCase{"r 2 at the right edge: left", 2, {9, 4}, {}, {8, 4}},
                      StepCase{"r 1 at the bottom edge, right blocked: up", 1, {3, 9}, {{4, 9}}, {3, 8}}));

TEST_F(SpecialStonesTest, WandersteinInABlockedCornerNeverMoves) {
    startGame(10, 7);
    hand(stone::Wanderstein);
    click(0, 0);
    put(1, 0, stone::Warnlampe);
    put(0, 1, stone::Joker);
    // Time for 400 ticks, far more than the restlessness needs to make many steps due.
    runFor(250 * 400);
    EXPECT_EQ(game::model().wanderstein.powag, (rules::Cell{0, 0}));
    EXPECT_EQ(board::code(0, 0), stone::Wanderstein);
}

// The walk of one seeded game, sampled between the ticks of its timer.
std::vector<rules::Cell> walk(BoardScenario& s, std::uint32_t seed, int ticks) {
    // Starting from a fresh game also forgets the last colour and pattern, which the next draw
    // must avoid and which would otherwise differ between two walks.
    game::resume(rules::Game{});  // the stones drawn before draw from the generator too
    s.startGame(10, seed);
    // Regular stones in its way, and special stones it must go around.
    for (int X = 0; X < 10; X += 2) s.put(X, 6, stone::blau, 2);
    s.put(3, 3, stone::Zeitjoker);
    s.put(6, 4, stone::Joker);
    s.hand(stone::Wanderstein);
    s.click(4, 4);
    std::vector<rules::Cell> path;
    // The first sample at 125 and then one every 250 puts each reading in the middle between two
    // ticks, so at most one step lies between neighbours in the path.
    s.sampleEvery(path, 125, 250, static_cast<std::size_t>(ticks), [] { return game::model().wanderstein.powag; });
    s.runUntil([&] { return static_cast<int>(path.size()) == ticks; });
    return path;
}

TEST_F(SpecialStonesTest, WandersteinWalksStepByStepAroundSpecialStonesDestroyingOthers) {
    // The score expected from setting the Wanderstein itself; anything above it would have come
    // from the stones it destroys.
    const int punkte = 1;
    const std::vector<rules::Cell> path = walk(*this, 77, 600);
    EXPECT_EQ(game::model().punkte, punkte) << "destroying a stone scores nothing";
    std::set<std::pair<int, int>> visited;
    // Starts at -3 so that the first step passes the distance check whenever it comes.
    int lastStep = -3, steps = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const rules::Cell a = path[i - 1], b = path[i];
        visited.insert({b.X, b.Y});
        if (a == b) continue;
        ++steps;
        // The sum of both differences rules out a diagonal step as well as a jump.
        EXPECT_EQ(std::abs(a.X - b.X) + std::abs(a.Y - b.Y), 1) << "one cell per tick, tick " << i;
        // Random(7) gives at most 6, so two ticks reach 12 at best and only the third, with 18,
        // can pass 16.
        EXPECT_GE(static_cast<int>(i) - lastStep, 3) << "a step is due only once its restlessness passes 16";
        lastStep = static_cast<int>(i);
    }
    // A Wanderstein that hardly moved would satisfy the checks in the loop without showing
    // anything.
    EXPECT_GT(steps, 20);
    EXPECT_EQ(visited.count({3, 3}), 0u);
    EXPECT_EQ(visited.count({6, 4}), 0u);
    EXPECT_EQ(board::code(3, 3), stone::Zeitjoker);
    EXPECT_EQ(board::code(6, 4), stone::Joker);
    // Exactly one Wanderstein on the board, where it is thought to be; the stones it passed are gone.
    int count = 0;
    for (int X = 0; X < 10; ++X)
        for (int Y = 0; Y < 10; ++Y) count += board::code(X, Y) == stone::Wanderstein;
    EXPECT_EQ(count, 1);
    const rules::Cell at = game::model().wanderstein.powag;
    EXPECT_EQ(board::code(at.X, at.Y), stone::Wanderstein);
    for (int X = 0; X < 10; X += 2) {
        // Only stones on its path must be gone, and the cell it stands on now is left out because
        // it holds the Wanderstein's own code.
        if (visited.count({X, 6}) && !(at == rules::Cell{X, 6})) {
            EXPECT_EQ(board::code(X, 6), stone::leer) << X;
            EXPECT_TRUE(cellBlack(X, 6)) << X;
        }
    }
}

TEST_F(SpecialStonesTest, WandersteinWalkIsTheSameForTheSameSeed) {
    const std::vector<rules::Cell> first = walk(*this, 1234, 200);
    const std::vector<rules::Cell> second = walk(*this, 1234, 200);
    EXPECT_EQ(first, second);
}

// A way of holding the Wanderstein still, switched on and off through one function. The plain
// pointer means the lambdas in the table may not capture anything.
struct HoldCase {
    const char* what;
    void (*hold)(bool on);
};

void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.what; }

class WandersteinHoldTest : public SpecialStonesTest, public ::testing::WithParamInterface<HoldCase> {};

// The same stretch of 100 ticks runs twice, first held and then released, so the second half shows
// that it was the hold that kept the stone in place.
TEST_P(WandersteinHoldTest, HoldsStillButKeepsTurning) {
    startGame(10, 8);
    hand(stone::Wanderstein);
    click(5, 5);
    GetParam().hold(true);
    const int wfase = board::specials().wfase;
    runFor(250 * 100);
    EXPECT_EQ(game::model().wanderstein.powag, (rules::Cell{5, 5}));
    // If restlessness went on growing under the hold, a step would be due the moment it ended.
    EXPECT_EQ(game::model().wanderstein.wazahl, 0) << "no restlessness builds up";
    EXPECT_NE(board::specials().wfase, wfase) << "its arrows go on turning";
    GetParam().hold(false);
    runFor(250 * 100);
    EXPECT_FALSE(game::model().wanderstein.powag == (rules::Cell{5, 5}));
}

INSTANTIATE_TEST_SUITE_P(Holds, WandersteinHoldTest,
                         ::testing::Values(HoldCase{"during a line sweep", [](bool on) { board::holdForSweep(on); }},
                                           HoldCase{"while a click is processed",
                                                    [](bool on) { board::holdForClick(on); }}));

TEST_F(SpecialStonesTest, WandersteinPicturesCycleFromFortyThroughFortyFour) {
    startGame(10, 9);
    hand(stone::Wanderstein);
    click(5, 5);
    put(5, 4, stone::Joker);
    put(4, 5, stone::Joker);
    put(6, 5, stone::Joker);
    put(5, 6, stone::Joker);  // boxed in, so every tick draws on the same cell
    std::vector<int> shown;
    // The first sample, at 125, comes before the first tick and shows the picture copied from the
    // hand. Picture 40 appears once more on the first tick and then not again: after 44 the cycle
    // goes on with 41.
    sampleEvery(shown, 125, 250, 9, [&] { return pictureIn(5, 5, {40, 41, 42, 43, 44}); });
    runUntil([&] { return shown.size() == 9; });
    // The stone in hand was copied into the cell; then each tick draws the next picture.
    EXPECT_EQ(shown, (std::vector<int>{40, 40, 41, 42, 43, 44, 41, 42, 43}));
}

TEST_F(SpecialStonesTest, WandersteinDestroyingTheStoneSetLastWithdrawsItsUndo) {
    startGame(10, 10);
    hand(stone::Wanderstein);
    click(5, 5);
    // Three Jokers close every side but the right one, so the first step, whatever direction is
    // drawn, can lead only to the stone set next.
    put(5, 4, stone::Joker);
    put(4, 5, stone::Joker);
    put(5, 6, stone::Joker);
    hand(stone::rot, 1);
    click(6, 5);                                                // the only way out
    stage([&](rules::Game& g) { g.wert = {stone::blau, 2}; });  // a regular stone in hand: the undo is on offer
    stage([](rules::Game& g) { g.undoOffered = true; });
    // Brings the button in line with the offer just staged; it has to be visible before the step
    // for its disappearance to mean anything.
    game::showUndo();
    // Waits for the step itself and not for a number of ticks, since the restlessness that
    // triggers it is random.
    runUntil([] { return game::model().wanderstein.powag == rules::Cell{6, 5}; });
    EXPECT_FALSE(form->rck.visible()) << "the stone to take back is gone";
}

}  // namespace
