// The column and row numbers along the board's edges.
#include "board_scenario.h"

namespace {

// Lays out the edge numbers for each board size and checks their places against the board image.
class NumberLabelsTest : public BoardScenario, public ::testing::WithParamInterface<int> {};

TEST_P(NumberLabelsTest, NumbersStandAboveAndLeftOfTheirCells) {
    startGame(GetParam(), 1);
    board::makewaag();
    board::makesenk();
    const int L = form->feld.left(), T = form->feld.top();
    for (int i = 0; i < GetParam(); ++i) {
        // Cells are 53 pixels apart, so the label of column index 2 stands at L + 126.
        EXPECT_EQ(form->waagl[i].left(), L + 20 + i * 53);
        EXPECT_EQ(form->waagl[i].top(), T - 27);
        EXPECT_EQ(form->senkl[i].left(), L - 25);
        EXPECT_EQ(form->senkl[i].top(), T + 20 + i * 53);
        char text[16];
        // Numbers below 10 are padded with a space to two characters.
        std::snprintf(text, sizeof text, "%2d", i + 1);
        EXPECT_EQ(form->waagl[i].caption(), text);
        EXPECT_EQ(form->senkl[i].caption(), text);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, NumberLabelsTest, ::testing::Values(8, 9, 10));

}  // namespace
