// The difficulty grade from game length, board size and special stones, and the chart's dots.
#include <gtest/gtest.h>

#include "menu/grade.h"
#include "settings/settings.h"

namespace {

// Builds settings from a bit mask: 1 blitz, 2 joker, 4 rad, 8 lampe, 16 wanderer. A masked value
// that is not zero converts to true, so no shift is needed. Fields not set here keep their
// defaults.
settings::Settings with(int zeit, int grsse, unsigned switches) {
    settings::Settings s;
    s.zeit = zeit;
    s.grsse = grsse;
    s.blitz = switches & 1;
    s.joker = switches & 2;
    s.rad = switches & 4;
    s.lampe = switches & 8;
    s.wanderer = switches & 16;
    return s;
}

// Takes the same two steps as the menu: the switches are first condensed into schw, then combined
// with length and size.
int grade(const settings::Settings& s) { return menu::keitFor(s.zeit, s.grsse, menu::schwFor(s)); }

// Goes through all 3 * 3 * 32 settings. The ends of the range are 0 + 0 + 4 - 3 = 1 with the three
// helping stones, and 2 + 4 + 4 + 5 = 15 with lampe alone on the smallest board. The wanderer is
// switched as well but has no term in the rule.
TEST(GradeTest, EveryCombinationFollowsTheRuleAndStaysInOneToFifteen) {
    for (int zeit : {10, 15, 20}) {
        for (int grsse : {8, 9, 10}) {
            for (unsigned sw = 0; sw < 32; ++sw) {
                const settings::Settings s = with(zeit, grsse, sw);
                const int n = s.blitz + s.joker + s.rad;
                const int expected = (zeit - 10) / 5 + 2 * (10 - grsse) + 4 - n + (s.lampe ? 5 : 0);
                const int g = grade(s);
                EXPECT_EQ(g, expected) << zeit << " min, " << grsse << " cells, switches " << sw;
                EXPECT_GE(g, 1);
                EXPECT_LE(g, 15);
            }
        }
    }
}

// Without lampe the values run from 1 to 7, with it from 11 to 17, so the two groups cannot meet.
// The defaults, blitz and joker, give 3.
TEST(GradeTest, ShareTakesOnlyOddValues) {
    for (unsigned sw = 0; sw < 32; ++sw) {
        const int schw = menu::schwFor(with(15, 10, sw));
        EXPECT_EQ(schw % 2, 1);
        EXPECT_TRUE((schw >= 1 && schw <= 7) || (schw >= 11 && schw <= 17)) << schw;
    }
}

TEST(GradeTest, NamedSettings) {
    EXPECT_EQ(grade(settings::Settings{}), 3) << "defaults";
    EXPECT_EQ(menu::schwFor(settings::Settings{}), 3);
    EXPECT_EQ(grade(with(10, 10, 1 | 2 | 4)), 1) << "easiest";
    EXPECT_EQ(grade(with(20, 8, 8)), 15) << "hardest";
}

TEST(GradeTest, WarnlampeCountsFiveAndWandersteinNothing) {
    for (int zeit : {10, 15, 20}) {
        for (int grsse : {8, 9, 10}) {
            // Stopping below 8 keeps lampe and wanderer out of the base, so each mask added below
            // switches on exactly one more stone.
            for (unsigned sw = 0; sw < 8; ++sw) {
                const int base = grade(with(zeit, grsse, sw));
                EXPECT_EQ(grade(with(zeit, grsse, sw | 8)), base + 5);
                EXPECT_EQ(grade(with(zeit, grsse, sw | 16)), base);
            }
        }
    }
}

struct DotCase {
    int keit, Y, y;
};

class FormelTest : public ::testing::TestWithParam<DotCase> {};

// The expected heights follow 65 - 0.047 * (keit - 1) * Y * Y, rounded. For grade 3 and Y 9 that
// is 65 - 7.614 = 57.386, so 57; for grade 1 the factor is 0 and the line stays flat at 65.
TEST_P(FormelTest, DotHeight) {
    // formel takes the grade from the shared state, not as an argument, so the state is reset
    // before the case's grade goes in.
    settings::resetState();
    settings::state().keit = GetParam().keit;
    EXPECT_EQ(menu::formel(GetParam().Y), GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(Dots, FormelTest,
                         ::testing::Values(DotCase{1, 0, 65}, DotCase{1, 9, 65}, DotCase{3, 0, 65}, DotCase{3, 9, 57},
                                           DotCase{3, 5, 63},                       // 0.047 * 50 = 2.35
                                           DotCase{15, 9, 12}, DotCase{15, 1, 64},  // 0.66 rounds up
                                           DotCase{8, 7, 49},                       // 0.047 * 343 = 16.121
                                           DotCase{10, 4, 58}));                    // 0.047 * 144 = 6.768

// Smaller y is higher on the chart, so a curve that rises to the right has y falling or level. The
// steepest one, grade 15, ends at 65 - 53.298 = 11.702, rounded to the limit of 12.
TEST(FormelTest, DotsNeverRiseAboveTheChartNorFallBelowTheFlatLine) {
    settings::resetState();
    for (int keit = 1; keit <= 15; ++keit) {
        settings::state().keit = keit;
        int previous = 65;
        for (int Y = 0; Y <= 9; ++Y) {
            const int y = menu::formel(Y);
            EXPECT_LE(y, previous);
            EXPECT_GE(y, 12);
            previous = y;
        }
    }
}

}  // namespace
