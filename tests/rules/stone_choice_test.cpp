// The generator's choice given its random numbers: which special stone each draw brings, and that a
// line not eligible draws nothing, so the numbers after it go to the lines below.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "rules/stone_choice.h"

namespace {

using namespace rules;

// Hands out the given numbers in order and records every range asked for.
struct Script {
    // The front number answers the next draw. Running out is no failure, so a test lists just the
    // draws whose result matters to it.
    std::deque<int> numbers;
    std::vector<int> asked;
    // The returned function holds a pointer to this Script, so the Script must outlive the Draw
    // made from it.
    Draw draw() {
        return [this](int n) {
            asked.push_back(n);
            // With no number left the draw gives the top of its range, 19 for a range of 20. A
            // special stone comes on 0, so this is a miss.
            const int v = numbers.empty() ? n - 1 : numbers.front();
            if (!numbers.empty()) numbers.pop_front();
            return v;
        };
    }
};

// The lowest count that still allows special stones: gleich is 10 here, and 9 draws nothing in the
// test below. Fields not named keep their defaults.
SpecialChances allOn() {
    return SpecialChances{
        .rk = true, .gleich = 10, .rrr = 0, .wanderer = true, .blitz = true, .lampe = true, .joker = true, .rad = true};
}

TEST(StoneChoice, EachSpecialStoneTakesItsTurnInOrder) {
    struct Case {
        std::deque<int> numbers;
        int expected;
        std::vector<int> asked;
    };
    // A 0 hits and ends the drawing. With 1, 1, 0 the ranges 10 and 15 miss and 20 hits, so 12 and
    // 13 are not asked for. The last row misses with the highest number of each range.
    const Case cases[] = {
        {{0}, stone::Wanderstein, {10}},
        {{1, 0}, stone::Blitz, {10, 15}},
        {{1, 1, 0}, stone::Warnlampe, {10, 15, 20}},
        {{1, 1, 1, 0}, stone::Zeitjoker, {10, 15, 20, 12}},
        {{1, 1, 1, 1, 0}, stone::Joker, {10, 15, 20, 12, 13}},
        {{9, 14, 19, 11, 12}, stone::leer, {10, 15, 20, 12, 13}},
    };
    for (const Case& c : cases) {
        Script s{c.numbers, {}};
        EXPECT_EQ(drawSpecial(allOn(), s.draw()), c.expected);
        EXPECT_EQ(s.asked, c.asked);
    }
}

TEST(StoneChoice, ALineThatIsNotEligibleDrawsNothing) {
    struct Case {
        const char* what;
        SpecialChances chances;
        std::vector<int> asked;
    };
    // Each change works on its own copy of allOn(), so a row differs from the full set in a single
    // condition.
    auto with = [](auto change) {
        SpecialChances c = allOn();
        change(c);
        return c;
    };
    // The first three rows block the whole choice, the later single changes at most their own
    // range. One lamp against two, and two Jokers against three, pin down where each limit starts.
    const Case cases[] = {
        {"a swap", with([](SpecialChances& c) { c.rk = false; }), {}},
        {"the first ten stones", with([](SpecialChances& c) { c.gleich = 9; }), {}},
        {"right after a special stone", with([](SpecialChances& c) { c.rrr = keinMuster; }), {}},
        {"the Wanderstein already set", with([](SpecialChances& c) { c.wada = true; }), {15, 20, 12, 13}},
        {"two lamps set", with([](SpecialChances& c) { c.anz = 2; }), {10, 15, 12, 13}},
        {"one lamp set", with([](SpecialChances& c) { c.anz = 1; }), {10, 15, 20, 12, 13}},
        {"a Zeitjoker counting", with([](SpecialChances& c) { c.a90 = true; }), {10, 15, 20, 13}},
        {"three Jokers in play", with([](SpecialChances& c) { c.welches = 3; }), {10, 15, 20, 12}},
        {"two Jokers in play", with([](SpecialChances& c) { c.welches = 2; }), {10, 15, 20, 12, 13}},
        {"all switched off", SpecialChances{.gleich = 10, .rrr = 0}, {}},
    };
    for (const Case& c : cases) {
        Script s;  // every draw misses
        EXPECT_EQ(drawSpecial(c.chances, s.draw()), stone::leer) << c.what;
        EXPECT_EQ(s.asked, c.asked) << c.what;
    }
}

TEST(StoneChoice, ARegularStoneRedrawsTheColourAndThePatternItMayNotRepeat) {
    // The colour is settled before the pattern: 1, 1, 2 go to the colour and 3, 3, 0 to the
    // pattern.
    Script s{{1, 1, 2, 3, 3, 0}, {}};
    const RegularStone st = drawRegular(stone::blau, 3, s.draw());
    EXPECT_EQ(st.colour, stone::hellblau) << "blau (1) is drawn again, then 2";
    EXPECT_EQ(st.pattern, 0) << "3 is drawn again twice, then 0";
    Script edges{{0, 5}, {}};
    // No draw equals -1, so nothing is barred and the first numbers stand, here both ends of the
    // range 0 to 5.
    const RegularStone first = drawRegular(-1, -1, edges.draw());
    EXPECT_EQ(first.colour, stone::rot);
    EXPECT_EQ(first.pattern, 5);
    EXPECT_EQ(edges.asked, (std::vector<int>{6, 6}));
}

}  // namespace
