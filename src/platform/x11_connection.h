#pragma once
// A short-lived connection to the X server for the platform services. While it is open, X protocol
// errors (a window that vanished between listing and asking, a value the server refuses) are noted
// instead of ending the process, which is what Xlib's default handler would do.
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
    // Waits for the server to handle every request so far; true when none of them failed.
    bool sync();

private:
    Display* display_ = nullptr;
    XErrorHandler previousHandler_ = nullptr;
};

}  // namespace platform
