#pragma once
// The main window holds each subsystem's controls as one group (BoardControls, GameControls, ...).
// A subsystem reaches its group, and the groups below it, through the group itself while the window
// exists, so it never needs to know the window class that holds them all: the group's base records
// where it lives when the window builds it and forgets it when the window goes.
#include <cassert>

namespace main_window {

template <class Group>
class WindowPart {
public:
    // The group of the main window that exists now.
    static Group& current() {
        assert(instance != nullptr);
        return *instance;
    }
    // Whether a main window with this group exists.
    static bool exists() { return instance != nullptr; }

    WindowPart(const WindowPart&) = delete;
    WindowPart& operator=(const WindowPart&) = delete;

protected:
    WindowPart() { instance = static_cast<Group*>(this); }
    ~WindowPart() {
        if (instance == static_cast<Group*>(this)) instance = nullptr;
    }

private:
    static inline Group* instance = nullptr;
};

}  // namespace main_window
