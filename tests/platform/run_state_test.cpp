// State that lives for the run comes back to its start-of-program value at one call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/run_state.h"

namespace {

struct Counters {
    int n = 7;
    std::vector<std::string> seen{"start"};
};

platform::RunState<Counters> first;
platform::RunState<int> second;

}  // namespace

TEST(RunState, EveryRunStateReturnsToItsStartValueAtOneReset) {
    first->n = 42;
    first->seen.push_back("changed");
    *second = -3;
    platform::resetRunStates();
    EXPECT_EQ(first->n, 7);
    EXPECT_EQ(first->seen, std::vector<std::string>{"start"});
    EXPECT_EQ(*second, 0);
}

TEST(RunState, OneStateCanBeResetAlone) {
    first->n = 1;
    *second = 5;
    first.reset();
    EXPECT_EQ(first->n, 7);
    EXPECT_EQ(*second, 5);
    platform::resetRunStates();
}
