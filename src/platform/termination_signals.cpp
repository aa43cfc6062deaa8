#include "platform/termination_signals.h"

#include <pthread.h>
#include <signal.h>

namespace platform {

namespace {

sigset_t terminationSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    sigaddset(&set, SIGQUIT);
    sigaddset(&set, SIGUSR1);
    sigaddset(&set, SIGUSR2);
    return set;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal) : onSignal_(std::move(onSignal)) {
    // A reader that went away (a closed terminal, a pipe) is no reason to stop the game.
    signal(SIGPIPE, SIG_IGN);
    const sigset_t set = terminationSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    waiter_ = std::thread([this] { waitForSignals(); });
}

TerminationSignals::~TerminationSignals() {
    stopping_ = true;
    // Wakes the waiter with one of its own signals, meant for it alone.
    pthread_kill(waiter_.native_handle(), SIGHUP);
    waiter_.join();
}

void TerminationSignals::waitForSignals() {
    const sigset_t set = terminationSet();
    for (;;) {
        int signal = 0;
        if (sigwait(&set, &signal) != 0) continue;
        if (stopping_) return;
        onSignal_();
    }
}

}  // namespace platform
