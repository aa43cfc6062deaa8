#pragma once
// SIGTERM, SIGINT, SIGHUP (the user logging out), SIGQUIT, SIGUSR1 and SIGUSR2 ask the game to end
// instead of killing it, so the end runs the orderly way: settings written, pointer given back.
// SIGPIPE is ignored: a write to a reader that is gone fails instead. The signals are blocked in
// the thread that makes this object, and so in every thread started after it; a thread of its own
// waits for them in the kernel and tells `onSignal`, from that thread.
// Make it first in main, before any other thread starts.
#include <atomic>
#include <functional>
#include <thread>

namespace platform {

class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void()> onSignal);
    // The signals stay blocked: one that comes during the rest of the shutdown must not cut it short.
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void waitForSignals();

    std::function<void()> onSignal_;
    std::atomic<bool> stopping_{false};
    std::thread waiter_;
};

}  // namespace platform
