// The grade at the ends of its range and the chart's curve at its first and last dot.
#include <gtest/gtest.h>

#include "rules/grade.h"

namespace {

using namespace rules;

// The shares from schwFor feed keitFor, so a wrong share can fail the grade checks too.
TEST(Grade, TheEasiestAndTheHardestGames) {
    const int easiest = schwFor(GradeSwitches{.blitz = true, .joker = true, .rad = true, .lampe = false});
    const int hardest = schwFor(GradeSwitches{.lampe = true});
    EXPECT_EQ(easiest, 1);
    EXPECT_EQ(hardest, 17);
    EXPECT_EQ(keitFor(10, 10, easiest), 1);
    EXPECT_EQ(keitFor(20, 8, hardest), 15);
    EXPECT_EQ(keitFor(15, 9, 3), 5);
}

// From 7 with no switch, blitz, joker and rad each take off 2 and lampe adds 10, so the three
// together give the 1 expected above.
TEST(Grade, EachSwitchMovesTheShareByItsOwnStep) {
    const GradeSwitches none{};
    EXPECT_EQ(schwFor(none), 7);
    EXPECT_EQ(schwFor(GradeSwitches{.blitz = true}), 5);
    EXPECT_EQ(schwFor(GradeSwitches{.joker = true}), 5);
    EXPECT_EQ(schwFor(GradeSwitches{.rad = true}), 5);
    EXPECT_EQ(schwFor(GradeSwitches{.lampe = true}), 17);
}

// The drop from 65 grows with the grade less one and the square of Y: at grade 15 and Y 9, 0.047 *
// 14 * 81 = 53.298 rounds to 53, leaving 12.
TEST(Grade, TheChartIsFlatAtGradeOneAndFiftyThreeUpAtGradeFifteen) {
    for (int Y = 0; Y <= 9; ++Y) EXPECT_EQ(formel(1, Y), 65) << Y;
    EXPECT_EQ(formel(15, 0), 65);
    EXPECT_EQ(formel(15, 9), 12);
    EXPECT_EQ(formel(2, 9), 61) << "0.047 * 81 = 3.807 rounds to 4";
    EXPECT_EQ(formel(3, 5), 63) << "0.047 * 50 = 2.35 rounds to 2";
}

}  // namespace
