// The difficulty chart on the menu: the grade in Label5 and the dots where formel puts them.
#include "board/board_scenario.h"
#include "menu/grade.h"

namespace {

class GradeChartTest : public BoardScenario {
public:
    // Coordinates count from the corner of the chart's own picture, not from the window or the
    // panel.
    ui::Color at(int x, int y) const { return form->schwier.picture().pixel(x, y); }
};

struct ChartCase {
    const char* what;
    int zeit, grsse;
    bool blitz, joker, rad, lampe;
    const char* caption;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is listed by its name and
// not as raw bytes.
void PrintTo(const ChartCase& c, std::ostream* os) { *os << c.what; }

class GradeChartCaseTest : public GradeChartTest, public ::testing::WithParamInterface<ChartCase> {};

// Only schw is worked out here; makeschwier has to derive the grade from it. The case "middle"
// gives 1 for 15 minutes, 2 for 9 cells, 4 - 1 for one helping stone and 5 for lampe, so "11".
TEST_P(GradeChartCaseTest, ShowsTheGradeAndItsDots) {
    const ChartCase& c = GetParam();
    settings::Settings& s = settings::state();
    s.zeit = c.zeit;
    s.grsse = c.grsse;
    s.blitz = c.blitz;
    s.joker = c.joker;
    s.rad = c.rad;
    s.lampe = c.lampe;
    s.schw = menu::schwFor(s);
    menu::makeschwier();
    EXPECT_EQ(form->Label5.caption(), c.caption);
    const ui::Picture pink = ui::Picture::fromResource("PINK");
    for (int Y = 0; Y <= 9; ++Y) {
        // formel reads the grade from the settings state, so it is asked after makeschwier has
        // drawn with that grade.
        const int top = menu::formel(Y);
        EXPECT_EQ(at(16 + 20 * Y, top + 6), pink.pixel(6, 6)) << "dot " << Y << " at y " << top;
        // Two rows above the dot must differ, or a larger pink patch over the expected spot would
        // pass too.
        EXPECT_FALSE(at(16 + 20 * Y, top - 2) == pink.pixel(6, 6)) << "nothing pink above dot " << Y;
    }
}

INSTANTIATE_TEST_SUITE_P(Grades, GradeChartCaseTest,
                         ::testing::Values(ChartCase{"defaults", 15, 10, true, true, false, false, "03"},
                                           ChartCase{"easiest", 10, 10, true, true, true, false, "01"},
                                           ChartCase{"hardest", 20, 8, false, false, false, true, "15"},
                                           ChartCase{"middle", 15, 9, false, true, false, true, "11"}));

TEST_F(GradeChartTest, GridLinesLieOverTheBlackFieldAndTheDiscInTheCorner) {
    menu::makeschwier();
    const ui::Color gitter = ui::rgb(0x00, 0xB0, 0x00);
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(at(25 * i + 7, 75), gitter) << "vertical line " << i;
    // Column 190 lies clear of the last vertical line, which is at 25 * 7 + 7 = 182.
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(at(190, 25 * i + 6), gitter) << "horizontal line " << i;
    EXPECT_FALSE(at(25 * 7 + 7, 79) == gitter) << "the lines end above y 79, outside the black field";
    EXPECT_EQ(at(200, 75), ui::colors::black);
    EXPECT_EQ(at(29, 29), ui::rgb(0x00, 0x99, 0x55));
}

// setset takes up switches changed directly in the state. The wanderer leaves the default grade at
// 3, while lampe adds 5 and makes it 8.
TEST_F(GradeChartTest, SetsetCountsTheWarnlampeButNotTheWanderstein) {
    settings::state().wanderer = true;
    menu::setset();
    EXPECT_EQ(form->Label5.caption(), "03");
    settings::state().lampe = true;
    menu::setset();
    EXPECT_EQ(form->Label5.caption(), "08");
    EXPECT_EQ(settings::state().keit, 8);
}

}  // namespace
