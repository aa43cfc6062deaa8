#pragma once
// Interval timer. It fires while its interval is above 0 and it is enabled. Changing the interval,
// enabling it or installing a new tick handler restarts its period (setting the value it already
// has changes nothing). A handler that runs a nested event loop is not re-entered by its own
// timer; other timers go on firing meanwhile.
#include <cstdint>
#include <functional>

namespace ui {

class Timer {
public:
    Timer();
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    void setOnTimer(std::function<void()> handler);
    // True while the timer would fire: interval above 0 and enabled.
    bool active() const { return interval_ > 0 && enabled_; }
    bool inHandler() const { return inHandler_; }

    // Used by the application's loop.
    std::uint64_t due() const { return due_; }
    void fire();

private:
    friend class Application;  // restarts the periods when the clock is replaced
    void restart();

    int interval_ = 0;
    bool enabled_ = true;
    bool inHandler_ = false;
    std::uint64_t due_ = 0;
    std::function<void()> onTimer_;
};

}  // namespace ui
