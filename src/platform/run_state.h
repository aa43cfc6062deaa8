#pragma once
// State that lives for the whole run, kept in its owner's file. Every one is put on one list as
// the program starts, so resetProgramState() gives each its start-of-program value (a fresh T)
// with no list kept by hand: a new piece of state is reset because it is a RunState, and every
// test begins from a fresh program.
#include <functional>
#include <vector>

namespace platform {

namespace detail {
std::vector<std::function<void()>>& runStateResets();
}

template <class T>
class RunState {
public:
    RunState() {
        detail::runStateResets().push_back([this] { reset(); });
    }
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    T& operator*() { return value_; }
    T* operator->() { return &value_; }
    // Back to the start-of-program value.
    void reset() { value_ = T{}; }

private:
    T value_{};
};

// Gives every run state of the program its start-of-program value.
void resetRunStates();

}  // namespace platform
