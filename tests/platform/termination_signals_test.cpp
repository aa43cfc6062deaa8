#include "platform/termination_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// The signals a session or a user sends to end a program: each reaches the callback, none ends the
// process; SIGPIPE is ignored.
TEST(TerminationSignals, EverySignalThatEndsAProgramReachesTheCallbackFromItsOwnThread) {
    sigset_t before;
    pthread_sigmask(SIG_SETMASK, nullptr, &before);
    {
        std::mutex mutex;
        std::condition_variable arrived;
        int calls = 0;
        std::vector<std::thread::id> callers;
        platform::TerminationSignals signals([&] {
            std::lock_guard lock(mutex);
            ++calls;
            callers.push_back(std::this_thread::get_id());
            arrived.notify_all();
        });
        for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2}) {
            SCOPED_TRACE(sig);
            const int expected = calls + 1;
            kill(getpid(), sig);  // to the process, as a session sends it
            std::unique_lock lock(mutex);
            ASSERT_TRUE(arrived.wait_for(lock, std::chrono::seconds(5), [&] { return calls == expected; }));
            EXPECT_NE(callers.back(), std::this_thread::get_id());
        }
        // A reader that went away is no reason to end: the process lives on, the callback stays quiet.
        kill(getpid(), SIGPIPE);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(calls, 6);
    }
    // Ending the object stops its thread without calling again (the test would hang otherwise).
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace
