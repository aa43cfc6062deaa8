// The random choice of the next stone: odds, limits and the rules that keep stones from repeating.
#include <gtest/gtest.h>

#include <map>

#include "board/board.h"
#include "board/special_stones.h"
#include "board/stone_generator.h"
#include "platform/random.h"
#include "settings/settings.h"
#include "shell/program_state.h"
#include "staged_game.h"

namespace {

namespace stone = board::stone;

class StoneDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetProgramState();
        // With a fixed seed the measured shares are the same on every run, so the tolerances below
        // cannot fail now and then by chance.
        platform::RandSeed(20240601);
    }

    static void allSpecialStonesOn() {
        // This changes the settings only; a game sees them once zufallsstein copies them into its
        // setup.
        settings::Settings& s = settings::state();
        s.blitz = s.joker = s.rad = s.lampe = s.wanderer = true;
    }

    // The state in which every line of the draw is eligible: ten clicks accepted, a regular stone
    // drawn last, and no limit reached.
    static void everyLineEligible() {
        // Tests call this before a draw and then change a single field, so the line they switch
        // off is the only difference. Ten clicks is exactly the threshold, as nine still bar
        // special stones.
        stage([](rules::Game& g) {
            g.gleich = 10;
            g.rrr = 2;
            g.wanderstein.wada = false;
            g.lampen.anz = 0;
            g.zeitjoker.a90 = false;
            g.jokers.welches = 0;
        });
    }

    // The generator's draw with the options of the settings as they stand.
    static int zufallsstein(bool rk) {
        // The setup is copied again before every draw, so a case that changes a setting, such as
        // switching the Blitz off, takes effect at once.
        stage([](rules::Game& g) { g.setup = game::setupFromSettings(); });
        return game::nextStone(rk).drawn;
    }

    // The share of each code over `n` draws, each from the eligible state that `prepare` sets.
    template <typename Prepare>
    static std::map<int, double> shares(int n, Prepare prepare) {
        std::map<int, int> counts;
        for (int i = 0; i < n; ++i) {
            // Has to run before every draw, because a draw changes the state the next one depends
            // on: a special stone drawn last would bar another.
            prepare();
            const int c = zufallsstein(true);
            // All regular colours are counted together under red, which stands for the whole
            // group. Codes that were not drawn get no entry, so tests can ask for a count of 0.
            ++counts[board::isRegular(c) ? stone::rot : c];
        }
        std::map<int, double> out;
        for (auto [c, k] : counts) out[c] = static_cast<double>(k) / n;
        return out;
    }
};

TEST_F(StoneDrawTest, OddsWithEveryLineEligibleMatchTheChain) {
    allSpecialStonesOn();
    std::map<int, double> got = shares(100000, everyLineEligible);
    // Each line takes its odds from what the lines before it left over: 1 in 10, 1 in 15, 1 in 20,
    // 1 in 12, then 1 in 13. The Blitz gets 9/10 * 1/15 = 3/50 and the Warnlampe 9/10 * 14/15 *
    // 1/20 = 21/500. Whatever is left after the Joker, 4389/6500 or about 0.675, goes to regular
    // stones. Changing one line's odds therefore moves every share after it.
    const std::map<int, double> expected = {
        {stone::Wanderstein, 1.0 / 10},   {stone::Blitz, 3.0 / 50},       {stone::Warnlampe, 21.0 / 500},
        {stone::Zeitjoker, 133.0 / 2000}, {stone::Joker, 1463.0 / 26000}, {stone::rot, 4389.0 / 6500},
    };
    // Over 100000 draws a share strays by about 0.0015 at most, so 0.01 is generous. A code that
    // was not drawn reads as 0 and fails.
    for (auto [c, p] : expected) EXPECT_NEAR(got[c], p, 0.01) << "code " << c;
}

// A line that is not eligible draws no number and passes its whole share on.
TEST_F(StoneDrawTest, IneligibleLinesPassTheirShareOn) {
    allSpecialStonesOn();
    std::map<int, double> got = shares(100000, [] {
        everyLineEligible();
        stage([&](rules::Game& g) { g.wanderstein.wada = true; });  // the Wanderstein has been set already
        stage([&](rules::Game& g) { g.zeitjoker.a90 = true; });     // a Zeitjoker stands on the board
    });
    EXPECT_EQ(got.count(stone::Wanderstein), 0u);
    EXPECT_EQ(got.count(stone::Zeitjoker), 0u);
    // With the Wanderstein's line gone the Blitz is asked first and gets its full 1 in 15 instead
    // of 3/50.
    EXPECT_NEAR(got[stone::Blitz], 1.0 / 15, 0.01);
    EXPECT_NEAR(got[stone::Warnlampe], 14.0 / 15 / 20, 0.01);
    // There is no factor of 11/12 here, because the Zeitjoker's line is skipped and takes nothing.
    EXPECT_NEAR(got[stone::Joker], 14.0 / 15 * 19.0 / 20 / 13, 0.01);
}

TEST_F(StoneDrawTest, OnlyTheBlitzOnGivesItsOwnOdds) {
    settings::Settings& s = settings::state();
    s.blitz = true;
    s.joker = s.rad = s.lampe = s.wanderer = false;
    std::map<int, double> got = shares(100000, everyLineEligible);
    // One entry for the Blitz and one for all regular stones together; a third would be a special
    // stone that is switched off.
    EXPECT_EQ(got.size(), 2u);
    EXPECT_NEAR(got[stone::Blitz], 1.0 / 15, 0.01);
}

// A limit, given as the change that reaches it, and the stone that must then stay out.
struct LimitCase {
    const char* what;
    void (*reach)();
    int neverDrawn;
};

class StoneLimitTest : public StoneDrawTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(StoneLimitTest, ReachedLimitKeepsTheStoneOut) {
    allSpecialStonesOn();
    const LimitCase& c = GetParam();
    // The limit is applied after the eligible state, which would otherwise undo it. At 20000 draws
    // even the rarest stone, the Warnlampe, would turn up some 840 times, so none at all is no
    // accident.
    std::map<int, double> got = shares(20000, [&] {
        everyLineEligible();
        c.reach();
    });
    EXPECT_EQ(got.count(c.neverDrawn), 0u) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Limits, StoneLimitTest,
    ::testing::Values(LimitCase{"one Wanderstein per game",
                                [] { stage([&](rules::Game& g) { g.wanderstein.wada = true; }); }, stone::Wanderstein},
                      LimitCase{"two Warnlampen per game", [] { stage([&](rules::Game& g) { g.lampen.anz = 2; }); },
                                stone::Warnlampe},
                      LimitCase{"one Zeitjoker on the board",
                                [] { stage([&](rules::Game& g) { g.zeitjoker.a90 = true; }); }, stone::Zeitjoker},
                      LimitCase{"three Jokers in play", [] { stage([&](rules::Game& g) { g.jokers.welches = 3; }); },
                                stone::Joker},
                      LimitCase{"switched off", [] { settings::state().blitz = false; }, stone::Blitz}));

// A condition that bars every special stone at once. It comes either from the state that set
// changes or from rk, which is passed on to the draw.
struct RegularOnlyCase {
    const char* what;
    void (*set)();
    bool rk;
};

class RegularOnlyTest : public StoneDrawTest, public ::testing::WithParamInterface<RegularOnlyCase> {};

TEST_P(RegularOnlyTest, OnlyRegularStonesAreDrawn) {
    allSpecialStonesOn();
    const RegularOnlyCase& c = GetParam();
    // Almost a third of the draws in the eligible state give a special stone, so a condition that
    // did not hold would show within a few passes.
    for (int i = 0; i < 5000; ++i) {
        everyLineEligible();
        c.set();
        ASSERT_TRUE(board::isRegular(zufallsstein(c.rk))) << c.what;
    }
}

// Nine clicks is the last value below the threshold of ten. The swap changes no state and relies
// on rk alone.
INSTANTIATE_TEST_SUITE_P(Cases, RegularOnlyTest,
                         ::testing::Values(RegularOnlyCase{"fewer than ten clicks accepted",
                                                           [] { stage([&](rules::Game& g) { g.gleich = 9; }); }, true},
                                           RegularOnlyCase{
                                               "a special stone was drawn last",
                                               [] { stage([&](rules::Game& g) { g.rrr = board::keinMuster; }); }, true},
                                           RegularOnlyCase{"a swap", [] {}, false}));

TEST_F(StoneDrawTest, RegularStoneNeverRepeatsColourOrPatternOfTheStoneBefore) {
    for (int i = 0; i < 20000; ++i) {
        // Read before the draw, which overwrites both. Each stone is compared with the one just
        // before it, so the state is deliberately not reset in this loop.
        const int colourBefore = game::model().merkfarbe;
        const int patternBefore = game::model().merkwert;
        const int c = zufallsstein(false);
        ASSERT_TRUE(board::isRegular(c));
        ASSERT_NE(c, colourBefore);
        ASSERT_NE(game::model().rrr, patternBefore);
        ASSERT_GE(game::model().rrr, 0);
        ASSERT_LE(game::model().rrr, 5);
        ASSERT_EQ(game::model().wert[0], c);
    }
}

TEST_F(StoneDrawTest, AfterASpecialStoneEveryColourIsPossible) {
    std::map<int, int> colours;
    for (int i = 0; i < 6000; ++i) {
        // No regular stone has the Blitz as its colour, so nothing is excluded and all six colours
        // can come, each about 1000 times in 6000 draws.
        stage([&](rules::Game& g) { g.merkfarbe = stone::Blitz; });
        ++colours[zufallsstein(false)];
    }
    EXPECT_EQ(colours.size(), 6u);
}

TEST_F(StoneDrawTest, SpecialStoneKeepsTheLastPatternAndNoPatternIndex) {
    settings::Settings& s = settings::state();
    s.blitz = true;
    s.joker = s.rad = s.lampe = s.wanderer = false;
    int c, patternBefore, wertBefore;
    // Repeats until a Blitz comes, about once in fifteen draws. The values before are taken anew
    // on each pass, so they belong to the draw that gave the Blitz.
    do {
        everyLineEligible();
        patternBefore = game::model().merkwert;
        wertBefore = game::model().wert[1];
        c = zufallsstein(true);
    } while (c != stone::Blitz);
    // The eligible state had set rrr to 2, so this value must come from the draw itself.
    EXPECT_EQ(game::model().rrr, board::keinMuster);
    EXPECT_EQ(game::model().merkfarbe, stone::Blitz);
    EXPECT_EQ(game::model().merkwert, patternBefore);
    EXPECT_EQ(game::model().wert[1], wertBefore);
}

TEST_F(StoneDrawTest, ZeitjokerGetsItsNinetySecondsAndJokerItsWheel) {
    settings::Settings& s = settings::state();
    s.blitz = s.lampe = s.wanderer = false;
    s.joker = s.rad = true;
    bool zeitjoker = false, joker = false;
    while (!zeitjoker || !joker) {
        everyLineEligible();
        // Put back to 1 on every pass, so a Joker drawn must make it 2 and the limit of three is
        // never reached however long the loop runs.
        stage([&](rules::Game& g) { g.jokers.welches = 1; });
        const int c = zufallsstein(true);
        if (c == stone::Zeitjoker) {
            zeitjoker = true;
            EXPECT_EQ(game::model().zeitjoker.z90, 90);
            EXPECT_EQ(game::model().zeitjoker.f90, 11);
        }
        if (c == stone::Joker) {
            joker = true;
            EXPECT_EQ(game::model().jokers.welches, 2);
        }
    }
}

TEST_F(StoneDrawTest, FixedSeedDrawsTheSameStones) {
    allSpecialStonesOn();
    auto run = [] {
        // The seed alone is not enough: the draw also depends on the stone before, so the state
        // has to start out equal too.
        resetProgramState();
        platform::RandSeed(5);
        std::vector<int> codes;
        for (int i = 0; i < 200; ++i) {
            // Kept at the threshold on each pass so that special stones take part in the
            // comparison as well.
            stage([&](rules::Game& g) { g.gleich = 10; });
            // Packs the code and the last digit of the pattern index into one number, so code 3
            // with index 4 gives 34 and a difference in either shows.
            codes.push_back(zufallsstein(true) * 10 + game::model().rrr % 10);
        }
        return codes;
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
