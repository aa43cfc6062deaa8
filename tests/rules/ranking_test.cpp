// Where a score goes in a list of ten: ties at every place, the first and last places, and none.
#include <gtest/gtest.h>

#include "rules/ranking.h"

namespace {

using namespace rules;
using Scores = std::array<int, places>;

TEST(Ranking, ATieGoesBelowTheLowestEqualScoreAtEveryPlace) {
    const Scores full = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
    for (int i = 0; i < places; ++i) {
        const int expected = i == places - 1 ? tiedWithTheLastPlace : i + 1;
        EXPECT_EQ(einordnen(full, full[i]), expected) << "equal to place " << i + 1;
    }
    const Scores runOfEquals = {50, 50, 50, 50, 50, 50, 50, 50, 50, 10};
    EXPECT_EQ(einordnen(runOfEquals, 50), 9) << "below the ninth equal one";
    const Scores allEqual = {50, 50, 50, 50, 50, 50, 50, 50, 50, 50};
    EXPECT_EQ(einordnen(allEqual, 50), tiedWithTheLastPlace);
    EXPECT_EQ(einordnen(allEqual, 51), 0);
    EXPECT_EQ(einordnen(allEqual, 49), noPlace);
}

TEST(Ranking, HigherLowerAndEmpty) {
    const Scores full = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
    EXPECT_EQ(einordnen(full, 101), 0);
    EXPECT_EQ(einordnen(full, 11), 9);
    EXPECT_EQ(einordnen(full, 9), noPlace);
    EXPECT_EQ(einordnen(Scores{}, 1), 0);
    EXPECT_EQ(einordnen(Scores{}, 0), noPlace);
    EXPECT_EQ(einordnen(Scores{5, 3}, 1), 2) << "the first empty place";
    EXPECT_EQ(einordnen(Scores{5, 3}, 3), 2) << "below the equal one";
}

// A list edited by hand with matching checksums may be out of order; a tie still goes below the
// lowest equal score from place 1 to 9, and otherwise above the first lower one.
TEST(Ranking, AListOutOfOrderRanksByTheSameSteps) {
    struct Case {
        Scores aop;
        int s, expected;
    };
    const Case cases[] = {
        {{100, 120, 80, 70, 60, 50, 40, 30, 20, 10}, 100, 1},
        {{100, 90, 80, 70, 60, 50, 40, 30, 35, 10}, 30, 8},
        {{5, 90, 80, 70, 60, 50, 40, 30, 20, 25}, 20, 0},
        {{100, 90, 80, 70, 60, 50, 40, 30, 20, 25}, 20, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(einordnen(c.aop, c.s), c.expected);
    }
}

}  // namespace
