// Interval timers under the virtual clock: when they fire, what restarts them, and how a handler
// that runs a nested loop is kept from being re-entered.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/timer.h"

namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::app().reset();
        ui::app().setClock(&clock);
    }
    void TearDown() override { ui::app().reset(); }

    // Runs the loop until `done` holds (or a safety limit of passes is hit).
    void runUntil(const std::function<bool()>& done) {
        for (int pass = 0; pass < 10000 && !done(); ++pass) ui::app().handleMessage();
        ASSERT_TRUE(done());
    }

    ui::VirtualClock clock{1000};
};

TEST_F(TimerTest, TicksKeepTheirPeriodWhateverTheHandlerCosts) {
    ui::Timer t;
    std::vector<std::uint64_t> ticks;
    t.setOnTimer([&] {
        ticks.push_back(clock.now());
        clock.advance(30);  // the handler's own work takes time
    });
    t.setInterval(100);
    runUntil([&] { return ticks.size() == 5; });
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{1100, 1200, 1300, 1400, 1500}));
}

TEST_F(TimerTest, AfterALongStallTheTimerTicksOnceAndGoesOnFromNow) {
    ui::Timer t;
    std::vector<std::uint64_t> ticks;
    t.setOnTimer([&] {
        ticks.push_back(clock.now());
        if (ticks.size() == 2) clock.advance(350);
    });
    t.setInterval(100);
    runUntil([&] { return ticks.size() == 4; });
    // The overdue tick comes once, late, and the next one a full period after it: no burst.
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{1100, 1200, 1550, 1650}));
}

TEST_F(TimerTest, ZeroIntervalAndDisabledTimersNeverFireEnablingStartsAFreshPeriod) {
    ui::Timer probe, zero, disabled;
    int probeTicks = 0, zeroTicks = 0;
    std::vector<std::uint64_t> disabledTicks;
    probe.setOnTimer([&] { ++probeTicks; });
    probe.setInterval(50);
    zero.setOnTimer([&] { ++zeroTicks; });
    disabled.setEnabled(false);
    disabled.setOnTimer([&] { disabledTicks.push_back(clock.now()); });
    disabled.setInterval(100);

    runUntil([&] { return probeTicks == 10; });
    EXPECT_EQ(zeroTicks, 0);
    EXPECT_TRUE(disabledTicks.empty());
    EXPECT_FALSE(zero.active());

    clock.advance(30);  // t = 1530: off the old grid of 100 ms
    disabled.setEnabled(true);
    runUntil([&] { return disabledTicks.size() == 2; });
    EXPECT_EQ(disabledTicks, (std::vector<std::uint64_t>{1630, 1730}));
}

TEST_F(TimerTest, ChangesRestartThePeriodFromThatMoment) {
    using Record = std::function<void()>;
    struct Case {
        std::string change;
        std::function<void(ui::Timer&, const Record&)> apply;
        std::uint64_t firstTick;
    };
    const std::vector<Case> cases = {
        {"new interval", [](ui::Timer& t, const Record&) { t.setInterval(80); }, 1050 + 80},
        {"new tick handler", [](ui::Timer& t, const Record& r) { t.setOnTimer(r); }, 1050 + 100},
        {"disabled and enabled",
         [](ui::Timer& t, const Record&) {
             t.setEnabled(false);
             t.setEnabled(true);
         },
         1050 + 100},
        {"same interval again", [](ui::Timer& t, const Record&) { t.setInterval(100); }, 1100},
        {"enabled while enabled", [](ui::Timer& t, const Record&) { t.setEnabled(true); }, 1100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        clock = ui::VirtualClock{1000};
        ui::Timer t;
        std::vector<std::uint64_t> ticks;
        const Record record = [&] { ticks.push_back(clock.now()); };
        t.setInterval(100);
        t.setOnTimer(record);
        clock.advance(50);
        c.apply(t, record);
        runUntil([&] { return !ticks.empty(); });
        EXPECT_EQ(ticks.front(), c.firstTick);
    }
}

TEST_F(TimerTest, HandlerThatStopsItsTimerGetsNoMoreTicksWhileOthersGoOn) {
    ui::Timer t, probe;
    int ticks = 0, probeTicks = 0;
    t.setOnTimer([&] {
        if (++ticks == 3) t.setInterval(0);
    });
    t.setInterval(100);
    probe.setOnTimer([&] { ++probeTicks; });
    probe.setInterval(100);
    runUntil([&] { return probeTicks == 10; });
    EXPECT_EQ(ticks, 3);
}

TEST_F(TimerTest, NestedLoopInAHandlerIsNotReenteredByItsOwnTimerButOthersFire) {
    ui::Timer slow, fast;
    int slowEntries = 0, depth = 0, deepest = 0, fastTicks = 0, fastTicksInside = 0;
    std::uint64_t nestedEnd = 0;
    fast.setOnTimer([&] {
        ++fastTicks;
        if (depth > 0) ++fastTicksInside;
    });
    fast.setInterval(30);
    std::vector<std::uint64_t> slowTicks;
    slow.setOnTimer([&] {
        slowTicks.push_back(clock.now());
        ++slowEntries;
        ++depth;
        deepest = std::max(deepest, depth);
        if (slowEntries == 1) {
            // Waits far longer than its own period, as a line sweep does.
            const std::uint64_t until = clock.now() + 500;
            while (clock.now() < until) ui::app().handleMessage();
            nestedEnd = clock.now();
        }
        --depth;
    });
    slow.setInterval(100);

    runUntil([&] { return slowEntries == 3; });
    EXPECT_EQ(deepest, 1);
    EXPECT_GE(fastTicksInside, 500 / 30);
    // After the nested loop (ended by the fast tick at 1600) the timer fires once at once, then
    // keeps its period again.
    EXPECT_EQ(nestedEnd, 1600u);
    EXPECT_EQ(slowTicks, (std::vector<std::uint64_t>{1100, 1600, 1700}));
    EXPECT_FALSE(slow.inHandler());
}

}  // namespace
