// The program's one random generator.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <vector>

#include "platform/random.h"

namespace {

// Seeds the shared generator anew on each call, so a result depends only on the arguments and not
// on earlier tests.
std::vector<int> draws(std::uint32_t seed, int n, int count) {
    platform::RandSeed(seed);
    std::vector<int> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) out.push_back(platform::Random(n));
    return out;
}

TEST(RandomTest, FixedSeedGivesTheSameSequenceEveryTime) {
    EXPECT_EQ(draws(12345, 1000, 50), draws(12345, 1000, 50));
    EXPECT_NE(draws(12345, 1000, 50), draws(12346, 1000, 50));
}

TEST(RandomTest, ReseedingInTheMiddleStartsTheSequenceAgain) {
    const std::vector<int> first = draws(7, 100, 10);
    platform::RandSeed(7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(platform::Random(100), first[i]);
}

TEST(RandomTest, ValuesStayInRangeAndCoverItEvenly) {
    platform::RandSeed(99);
    for (int n : {1, 2, 4, 6, 7, 10, 13, 600}) {
        std::vector<int> seen(n, 0);
        // Gives each value 6000 expected draws whatever n is, so one tolerance of 600 serves all
        // ranges. Chance alone strays by about 77, and the fixed seed makes the outcome the same
        // on every run.
        const int count = 6000 * n;
        for (int i = 0; i < count; ++i) {
            const int r = platform::Random(n);
            ASSERT_GE(r, 0);
            // Stops the test before a stray value could index outside seen.
            ASSERT_LT(r, n);
            ++seen[r];
        }
        for (int v = 0; v < n; ++v) EXPECT_NEAR(seen[v], 6000, 6000 * 0.1) << "n " << n << " value " << v;
    }
}

TEST(RandomTest, EmptyRangeGivesZero) {
    EXPECT_EQ(platform::Random(0), 0);
    EXPECT_EQ(platform::Random(-3), 0);
}

}  // namespace
