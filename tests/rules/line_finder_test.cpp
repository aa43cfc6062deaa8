// The line finder at every board size: the last row and column count, one open cell keeps a line
// open wherever it stands, and the lowest complete line of each kind is the one taken.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "rules/line_finder.h"

namespace {

using namespace rules;
using rules_test::boardSizes;
using rules_test::put;

// Fills row `row` and column `column` of an otherwise empty board.
Gitter withLines(int grsse, int row, int column) {
    Gitter g{};
    for (int i = 0; i < grsse; ++i) {
        if (row >= 0) put(g, i, row, stone::rot, 1);
        if (column >= 0) put(g, column, i, stone::rot, 1);
    }
    return g;
}

TEST(LineFinder, TheFirstAndTheLastRowAndColumnOfEverySizeAreFound) {
    for (int n : boardSizes)
        for (int line : {0, n - 1}) {
            SCOPED_TRACE(testing::Message() << "size " << n << " line " << line);
            const Gitter g = withLines(n, line, line);
            EXPECT_EQ(waagerecht(g, n, line), line);
            EXPECT_EQ(senkrecht(g, n, line), line);
            const CompletedLines found = vollLines(g, n);
            EXPECT_EQ(found.wr, line);
            EXPECT_EQ(found.sr, line);
        }
}

TEST(LineFinder, AnOpeningCellAtEitherEndKeepsTheLineOpen) {
    for (int n : boardSizes)
        for (int gap : {0, n - 1})
            for (int opener : {int(stone::leer), int(stone::Warnlampe), int(stone::Wanderstein)}) {
                SCOPED_TRACE(testing::Message() << "size " << n << " gap " << gap << " code " << opener);
                Gitter g = withLines(n, n - 1, n - 1);
                put(g, gap, n - 1, opener);
                put(g, n - 1, gap, opener);
                EXPECT_EQ(waagerecht(g, n, n - 1), -1);
                EXPECT_EQ(senkrecht(g, n, n - 1), -1);
                const CompletedLines found = vollLines(g, n);
                EXPECT_EQ(found.wr, -1);
                EXPECT_EQ(found.sr, -1);
            }
}

TEST(LineFinder, StonesThatCloseALineAndCellsBeyondTheBoardSize) {
    for (int closer : {int(stone::Joker), int(stone::Zeitjoker), int(stone::braun)}) {
        Gitter g = withLines(10, 9, -1);
        put(g, 9, 9, closer);
        EXPECT_EQ(waagerecht(g, 10, 9), 9) << closer;
    }
    // On a board of 8 the empty ninth and tenth cells are not part of the line.
    EXPECT_EQ(waagerecht(withLines(8, 7, -1), 8, 7), 7);
    EXPECT_EQ(waagerecht(withLines(8, 7, -1), 9, 7), -1);
}

TEST(LineFinder, OfSeveralCompleteLinesTheLowestOfEachKindIsTaken) {
    for (int n : boardSizes) {
        Gitter g = rules_test::filled(n);
        put(g, 0, 0, stone::leer);  // row 0 and column 0 stay open
        const CompletedLines found = vollLines(g, n);
        EXPECT_EQ(found.wr, 1) << n;
        EXPECT_EQ(found.sr, 1) << n;
    }
    EXPECT_EQ(vollLines(Gitter{}, 10).wr, -1);
}

}  // namespace
