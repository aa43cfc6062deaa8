#pragma once
// The application's source of time. The real clock is SDL's millisecond counter; tests use the
// virtual clock, whose time only moves when the application waits, so a 90-second countdown
// runs in microseconds and always the same way.
#include <cstdint>

namespace ui {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start.
    virtual std::uint64_t now() const = 0;
    // True when waiting must really block (real clock), false when waiting only moves time on.
    virtual bool isReal() const = 0;
    // Let time pass up to `deadline` (virtual) or do nothing (real: the application blocks itself).
    virtual void advanceTo(std::uint64_t deadline) = 0;
};

class RealClock final : public Clock {
public:
    std::uint64_t now() const override;
    bool isReal() const override { return true; }
    void advanceTo(std::uint64_t) override {}
};

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(std::uint64_t start = 1000) : now_(start) {}
    std::uint64_t now() const override { return now_; }
    bool isReal() const override { return false; }
    void advanceTo(std::uint64_t deadline) override {
        if (deadline > now_) now_ = deadline;
    }
    void advance(std::uint64_t ms) { now_ += ms; }

private:
    std::uint64_t now_;
};

}  // namespace ui
