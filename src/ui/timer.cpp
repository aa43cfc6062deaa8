#include "timer.h"

#include "application.h"

namespace ui {

Timer::Timer() { app().addTimer(this); }

Timer::~Timer() { app().removeTimer(this); }

void Timer::setInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    restart();
}

void Timer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    restart();
}

void Timer::setOnTimer(std::function<void()> handler) {
    onTimer_ = std::move(handler);
    restart();
}

void Timer::restart() {
    if (active()) due_ = app().clock().now() + static_cast<std::uint64_t>(interval_);
}

void Timer::fire() {
    // The next tick counts from this one's due time, so the period does not drift with the
    // handler's run time; after a long stall it counts from now instead of firing to catch up.
    const std::uint64_t now = app().clock().now();
    due_ += static_cast<std::uint64_t>(interval_);
    if (due_ <= now) due_ = now + static_cast<std::uint64_t>(interval_);
    if (!onTimer_) return;
    // The handler may replace itself (setOnTimer) while it runs, so it runs from a copy.
    const std::function<void()> handler = onTimer_;
    struct InHandler {
        bool& flag;
        explicit InHandler(bool& f) : flag(f) { flag = true; }
        ~InHandler() { flag = false; }
    } guard(inHandler_);
    handler();
}

}  // namespace ui
