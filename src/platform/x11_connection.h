#pragma once
// A short-lived connection to the X server for the platform services. While it is open, X protocol
// errors (a window that vanished between listing and asking, a value the server refuses) are
// ignored instead of ending the process, which is what Xlib's default handler would do: each service
// is a courtesy to the desktop that the game can do without.
#include <X11/Xlib.h>

namespace platform {

class X11Connection {
public:
    X11Connection();
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    // nullptr when there is no X display (no DISPLAY, or a server that does not answer).
    Display* display() const { return display_; }
    explicit operator bool() const { return display_ != nullptr; }
    // Waits until the server has handled every request so far.
    void sync();

private:
    Display* display_ = nullptr;
    XErrorHandler previousHandler_ = nullptr;
};

}  // namespace platform
