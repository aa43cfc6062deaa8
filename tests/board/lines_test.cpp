// When a row or a column counts as complete.
#include <gtest/gtest.h>

#include "board/board.h"
#include "board/lines.h"
#include "settings/settings.h"
#include "shell/program_state.h"
#include "staged_game.h"

namespace {

namespace stone = board::stone;

// Asks board::waagerecht and board::senkrecht about lines written straight into the model, with no
// window involved. Each case gives the codes of a line from its start, and the same case is tried
// as row 3 and as column 6. The answer must be the index of the complete line, or -1 for none. The
// board size of the case decides how many cells have to be filled.
struct LineCase {
    const char* what;
    int grsse;
    std::vector<int> codes;  // the cells of the line from its start; the rest stay empty
    bool complete;
};

class LineTest : public ::testing::TestWithParam<LineCase> {
protected:
    // The reset comes first, so that nothing it does can undo the size set for the case.
    void SetUp() override {
        resetProgramState();
        settings::state().grsse = GetParam().grsse;
    }
};

TEST_P(LineTest, RowIsCompleteWithoutEmptyCellWarnlampeOrWanderstein) {
    const LineCase& c = GetParam();
    const int row = 3;
    // Only the code of a cell is written, so the result cannot hang on patterns.
    for (int X = 0; X < static_cast<int>(c.codes.size()); ++X)
        stage([&](rules::Game& g) { g.gitter[X][row][rules::kCode] = static_cast<std::int8_t>(c.codes[X]); });
    EXPECT_EQ(board::waagerecht(row), c.complete ? row : -1) << c.what;
    // The row puts just one stone into each column, far too few to fill one.
    EXPECT_EQ(board::senkrecht(row), -1) << "a full row fills no column";
}

TEST_P(LineTest, ColumnIsCompleteWithoutEmptyCellWarnlampeOrWanderstein) {
    const LineCase& c = GetParam();
    // Column 6 exists on the smallest board tested too, whose cells run from 0 to 7.
    const int column = 6;
    for (int Y = 0; Y < static_cast<int>(c.codes.size()); ++Y)
        stage([&](rules::Game& g) { g.gitter[column][Y][rules::kCode] = static_cast<std::int8_t>(c.codes[Y]); });
    EXPECT_EQ(board::senkrecht(column), c.complete ? column : -1) << c.what;
    EXPECT_EQ(board::waagerecht(column), -1) << "a full column fills no row";
}

// Builds n regular stones whose codes cycle through six values from stone::rot on, then puts
// `code` at index `at`. In with(10, 0, stone::rot) the replacement equals what was there, which
// gives a line of regular stones only.
std::vector<int> with(int n, int at, int code) {
    std::vector<int> v(n, stone::rot);
    for (int i = 0; i < n; ++i) v[i] = stone::rot + i % 6;
    v[at] = code;
    return v;
}

// Where `codes` is shorter than the board, the rest stays empty: eight codes on a board of 9 leave
// cell 8 open, so the line is incomplete.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineTest,
    ::testing::Values(LineCase{"ten regular stones", 10, with(10, 0, stone::rot), true},
                      LineCase{"nine stones and a gap at the end", 10, with(10, 9, stone::leer), false},
                      LineCase{"a gap at the start", 10, with(10, 0, stone::leer), false},
                      LineCase{"a Warnlampe in it", 10, with(10, 4, stone::Warnlampe), false},
                      LineCase{"the Wanderstein in it", 10, with(10, 5, stone::Wanderstein), false},
                      LineCase{"a Joker counts as filled", 10, with(10, 2, stone::Joker), true},
                      LineCase{"a Zeitjoker counts as filled", 10, with(10, 7, stone::Zeitjoker), true},
                      LineCase{"eight stones fill a board of 8", 8, with(8, 0, stone::rot), true},
                      LineCase{"eight stones do not fill a board of 9", 9, with(8, 0, stone::rot), false},
                      LineCase{"nine stones fill a board of 9", 9, with(9, 0, stone::braun), true}));

}  // namespace
