// The program's one random generator.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "board/random.h"

namespace {

// Reseeds before drawing, so the result depends on the arguments alone and not on earlier draws.
std::vector<int> draws(std::uint32_t seed, int n, int count) {
    board::RandSeed(seed);
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(board::Random(n));
    return out;
}

TEST(RandomTest, FixedSeedGivesTheSameSequenceEveryTime) {
    EXPECT_EQ(draws(12345, 1000, 50), draws(12345, 1000, 50));
    EXPECT_NE(draws(12345, 1000, 50), draws(12346, 1000, 50));
}

TEST(RandomTest, ReseedingInTheMiddleStartsTheSequenceAgain) {
    const std::vector<int> first = draws(7, 100, 10);
    // The ten draws above have moved the generator on; the same seed must bring it back to the
    // start.
    board::RandSeed(7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(board::Random(100), first[i]);
}

TEST(RandomTest, ValuesStayInRangeAndCoverItEvenly) {
    board::RandSeed(99);
    for (int n : {1, 2, 4, 6, 7, 10, 13, 600}) {
        std::vector<int> seen(n, 0);
        // Scaling by n makes 6000 the expected count of every value, whatever the range.
        const int count = 6000 * n;
        for (int i = 0; i < count; ++i) {
            const int r = board::Random(n);
            // An assertion that stops the test, because r is used as an index into seen right
            // after.
            ASSERT_GE(r, 0);
            ASSERT_LT(r, n);
            ++seen[r];
        }
        // The spread of such a count is about 77, so a tolerance of 600 leaves chance almost no
        // room.
        for (int v = 0; v < n; ++v) EXPECT_NEAR(seen[v], 6000, 6000 * 0.1) << "n " << n << " value " << v;
    }
}

TEST(RandomTest, EmptyRangeGivesZero) {
    EXPECT_EQ(board::Random(0), 0);
    EXPECT_EQ(board::Random(-3), 0);
}

}  // namespace
