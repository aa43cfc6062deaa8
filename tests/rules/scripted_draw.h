#pragma once
// Random numbers for a rule of change, scripted by the test.
#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <utility>

#include "rules/stone_choice.h"

namespace rules_test {

// Hands out the scripted numbers in order, each for the range it was meant for; a draw that was not
// scripted, or one for another range, fails the test.
class ScriptedDraw {
public:
    ScriptedDraw(std::initializer_list<std::pair<int, int>> steps) : steps_(steps) {}
    rules::Draw draw() {
        return [this](int n) {
            if (steps_.empty()) {
                ADD_FAILURE() << "an unscripted draw of " << n;
                return 0;
            }
            const auto [bound, value] = steps_.front();
            steps_.pop_front();
            EXPECT_EQ(n, bound) << "the draw scripted as " << value;
            return value;
        };
    }
    bool used() const { return steps_.empty(); }

private:
    std::deque<std::pair<int, int>> steps_;
};

}  // namespace rules_test
