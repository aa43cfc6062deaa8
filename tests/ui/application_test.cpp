// The event loop: waiting without spinning, virtual time, posted work from other threads, and
// failures that leave handlers.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ui/application.h"
#include "ui/form.h"
#include "ui/input.h"
#include "ui/timer.h"
#include "ui/window_internal.h"

namespace {

// Tests give ui::app() the addresses of locals such as the clock and the main form, and callbacks
// that capture locals. Those are gone once the test body returns, before TearDown runs, so the
// shared application is reset at both ends and no test starts with what another one left.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { ui::app().reset(); }
    void TearDown() override { ui::app().reset(); }
};

// One call of handleMessage advances the clock to the earliest due time and fires that timer. From
// 1000, soon is due at 1250 and 1500 and later at 1400, so three calls give exactly these three
// entries in this order.
TEST_F(ApplicationTest, HandleMessageMovesVirtualTimeToTheNextDueTimer) {
    ui::VirtualClock clock{1000};
    ui::app().setClock(&clock);
    ui::Timer soon, later;
    std::vector<std::string> fired;
    soon.setOnTimer([&] { fired.push_back("soon@" + std::to_string(clock.now())); });
    soon.setInterval(250);
    later.setOnTimer([&] { fired.push_back("later@" + std::to_string(clock.now())); });
    later.setInterval(400);

    ui::app().handleMessage();
    EXPECT_EQ(clock.now(), 1250u);
    ui::app().handleMessage();
    ui::app().handleMessage();
    EXPECT_EQ(fired, (std::vector<std::string>{"soon@1250", "later@1400", "soon@1500"}));
}

// Work already waiting is done first and ends the call. The timer is due at 1100, so a clock still
// at 1000 shows that the loop did not go on to it.
TEST_F(ApplicationTest, PendingWorkRunsWithoutMovingVirtualTime) {
    ui::VirtualClock clock{1000};
    ui::app().setClock(&clock);
    ui::Timer t;
    int ticks = 0, posted = 0;
    t.setOnTimer([&] { ++ticks; });
    t.setInterval(100);
    ui::app().post([&] { ++posted; });

    ui::app().handleMessage();
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(clock.now(), 1000u);
}

// An interval of 0 leaves the timer stopped, so there is no due time to jump to and virtual time
// could never advance by itself. The loop throws, and leaves the clock where it was.
TEST_F(ApplicationTest, UnderVirtualTimeALoopWaitingForNothingFailsInsteadOfHanging) {
    ui::VirtualClock clock{1000};
    ui::app().setClock(&clock);
    ui::Timer stopped;
    stopped.setInterval(0);
    EXPECT_THROW(ui::app().handleMessage(), std::runtime_error);
    EXPECT_EQ(clock.now(), 1000u);
}

TEST_F(ApplicationTest, SleepMovesVirtualTimeWithoutHandlingAnything) {
    ui::VirtualClock clock{1000};
    ui::app().setClock(&clock);
    ui::Timer t;
    int ticks = 0;
    t.setOnTimer([&] { ++ticks; });
    t.setInterval(100);

    // The sleep passes the due times 1100, 1200 and 1300, yet no handler may run inside it.
    ui::app().sleep(350);
    EXPECT_EQ(clock.now(), 1350u);
    EXPECT_EQ(ticks, 0);
    // The missed ticks are not made up in a burst.
    ui::app().processMessages();
    // This second pass at the same 1350 must find nothing due: the first one fired a single tick
    // for the three missed periods.
    ui::app().processMessages();
    EXPECT_EQ(ticks, 1);
}

TEST_F(ApplicationTest, PostFromAnotherThreadWakesTheBlockedLoopWithoutSpinning) {
    // Real clock and no timer: the loop has nothing to do but wait.
    bool ran = false;
    std::thread::id ranOn;
    std::thread poster([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The closure writes ran and ranOn without a lock. That holds because it runs inside
        // handleMessage on the test's thread, not on the thread that posts it, which the thread id
        // check below confirms.
        ui::app().post([&] {
            ran = true;
            ranOn = std::this_thread::get_id();
        });
    });
    const auto wallStart = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    ui::app().handleMessage();
    // std::clock counts the processor time of the process, not elapsed time. A loop that polled
    // through the 300 ms wait would use up to about 300 ms here, while a blocked one stays far
    // under the limit of 50.
    const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const auto wallMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - wallStart).count();
    // The thread holds references to locals of this test, so it has to end before they go out of
    // scope.
    poster.join();

    EXPECT_TRUE(ran);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    // The bound is lower than the 300 ms sleep because the thread may already have slept for a
    // while when wallStart is read.
    EXPECT_GE(wallMs, 250);
    EXPECT_LT(cpuMs, 50.0) << "the wait burnt CPU";
}

// The same demand on the real clock: the wait for a timer has to block, and must not end early.
TEST_F(ApplicationTest, RealTimerWaitBlocksUntilItIsDue) {
    ui::Timer t;
    int ticks = 0;
    t.setOnTimer([&] { ++ticks; });
    // Read before the timer starts, so a busy machine pausing the test between the two cannot make
    // the wait look shorter than the period.
    const std::uint64_t start = ui::app().tickCount();
    const std::clock_t cpuStart = std::clock();
    t.setInterval(200);
    while (ticks == 0) ui::app().handleMessage();
    const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    // One millisecond less than the period allows for the rounding of a counter that ticks in
    // whole milliseconds.
    EXPECT_GE(ui::app().tickCount() - start, 199u);
    EXPECT_LT(cpuMs, 50.0) << "the wait burnt CPU";
}

// Posted work runs in the order of posting and before the first tick at 1100, which fixes the
// order of the three messages. The thrown 42 is no std::exception and has no text, so it is
// reported under a general message.
TEST_F(ApplicationTest, FailuresInHandlersReachTheFailureHandlerAndTheLoopGoesOn) {
    ui::VirtualClock clock{1000};
    ui::app().setClock(&clock);
    std::vector<std::string> failures;
    ui::app().onException = [&](const std::exception& e) { failures.push_back(e.what()); };
    ui::Timer t;
    int ticks = 0;
    t.setOnTimer([&] {
        // Only the first tick throws. Reaching three ticks shows that the timer keeps running
        // after its handler failed.
        if (++ticks == 1) throw std::runtime_error("tick failed");
    });
    t.setInterval(100);
    ui::app().post([] { throw std::logic_error("posted failed"); });
    ui::app().post([] { throw 42; });

    while (ticks < 3) ui::app().handleMessage();
    EXPECT_EQ(failures, (std::vector<std::string>{"posted failed", "Unbekannter Fehler", "tick failed"}));
    // The mark for a running handler must be cleared even when the handler is left by an
    // exception.
    EXPECT_FALSE(t.inHandler());
}

// The ticks fall at 2000, 3000 and 4000. A final clock of 4000 shows that run returns after the
// handler that terminated, without waiting for another period.
TEST_F(ApplicationTest, RunEndsWhenAHandlerTerminates) {
    ui::VirtualClock clock{1000};
    ui::app().setClock(&clock);
    ui::Timer t;
    int ticks = 0;
    t.setOnTimer([&] {
        if (++ticks == 3) ui::app().terminate();
    });
    t.setInterval(1000);
    ui::app().run();
    EXPECT_TRUE(ui::app().terminated());
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(clock.now(), 4000u);
}

TEST_F(ApplicationTest, ClosingTheMainFormEndsTheProgram) {
    ui::VirtualClock clock{1000};
    ui::app().setClock(&clock);
    ui::Form main;
    main.setBounds(0, 0, 100, 100);
    // The application learns through this pointer which form ends the program when it closes.
    // Nothing here calls terminate, so run would not return without it.
    ui::app().mainForm = &main;
    main.show();
    ui::Timer t;
    t.setOnTimer([&] { main.close(); });
    t.setInterval(500);
    ui::app().run();
    EXPECT_FALSE(main.visible());
    EXPECT_EQ(clock.now(), 1500u);
}

// No display is opened in this test, so there is nothing to press a button on. The call has to
// return by itself after writing caption and text as one line.
TEST_F(ApplicationTest, MessageBoxWithoutADisplayGoesToTheLogAndDoesNotWait) {
    testing::internal::CaptureStderr();
    ui::messageBox("ZELMO", "Bildschirm zu klein");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ZELMO: Bildschirm zu klein\n");
}

TEST_F(ApplicationTest, MessageBoxWaitsForItsButtonOrTheEndOfTheProgram) {
    ASSERT_TRUE(ui::app().initVideo());  // SDL's dummy display in the tests
    ui::VirtualClock clock;
    ui::app().setClock(&clock);
    std::string caption;
    bool modal = false;
    ui::Timer t;
    t.setOnTimer([&] {
        // Stopping the timer first makes this a single shot, so it cannot fire again during the
        // second box below.
        t.setInterval(0);
        ui::Form* box = ui::modalForm();
        ASSERT_NE(box, nullptr);
        caption = box->caption();
        modal = box->modal();
        // messageBox has not returned yet: its own loop runs this handler, and the key pressed
        // here is what lets it return.
        box->keyDown(ui::key::enter, ui::shiftNone);
    });
    t.setInterval(200);
    const std::uint64_t start = clock.now();
    ui::messageBox("ZELMO", "Ein Fehler");
    EXPECT_EQ(caption, "ZELMO");
    EXPECT_TRUE(modal);
    EXPECT_EQ(clock.now() - start, 200u) << "the box waited for Enter";

    // Asked to end from another thread, as a signal from the session does: the box gives way.
    std::thread session([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ui::app().post([] { ui::app().terminate(); });
    });
    ui::messageBox("ZELMO", "Ein Fehler");
    session.join();
    // The request to end outlives the box, and the box is no longer registered as the modal form.
    EXPECT_TRUE(ui::app().terminated());
    EXPECT_EQ(ui::modalForm(), nullptr);
    // Once the program ends, a box only goes to the log.
    testing::internal::CaptureStderr();
    ui::messageBox("ZELMO", "noch einer");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ZELMO: noch einer\n");
}

TEST_F(ApplicationTest, RestoreHandlerRunsWhenTheMainWindowComesBack) {
    ASSERT_TRUE(ui::app().initVideo());  // SDL's dummy display in the tests
    ui::Form main;
    main.setBounds(0, 0, 64, 48);
    ui::app().mainForm = &main;
    main.show();
    int restores = 0;
    ui::app().onRestore = [&] { ++restores; };
    ui::app().minimize();
    ASSERT_TRUE(ui::app().minimized());

    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    // The event names its window by SDL's id, so the loop can tell that it concerns the main form.
    // It is pushed by hand in place of a window manager.
    e.window.windowID = SDL_GetWindowID(main.native()->window);
    SDL_PushEvent(&e);
    ui::app().processMessages();
    EXPECT_EQ(restores, 1);
    EXPECT_FALSE(ui::app().minimized());
}

}  // namespace
