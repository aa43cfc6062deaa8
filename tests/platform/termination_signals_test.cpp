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

// The signals a session sends to end a program: each reaches the callback, none ends the process.
TEST(TerminationSignals, TerminateInterruptAndHangUpReachTheCallbackFromItsOwnThread) {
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
        for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(sig);
            const int expected = calls + 1;
            kill(getpid(), sig);  // to the process, as a session sends it
            std::unique_lock lock(mutex);
            ASSERT_TRUE(arrived.wait_for(lock, std::chrono::seconds(5), [&] { return calls == expected; }));
            EXPECT_NE(callers.back(), std::this_thread::get_id());
        }
    }
    // Ending the object stops its thread without calling again (the test would hang otherwise).
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace
