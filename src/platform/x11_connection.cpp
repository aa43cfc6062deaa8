/*
 * Swaps Xlib's error handler for a silent one while a display is open; without a display the
 * handler stays untouched.
 */
#include "platform/x11_connection.h"

namespace platform {

namespace {

int ignoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

X11Connection::X11Connection() : display_(XOpenDisplay(nullptr)) {
    if (display_ != nullptr) previousHandler_ = XSetErrorHandler(ignoreError);
}

X11Connection::~X11Connection() {
    if (display_ == nullptr) return;
    // Outstanding errors must arrive while ignoreError is still installed.
    XSync(display_, False);
    XSetErrorHandler(previousHandler_);
    XCloseDisplay(display_);
}

void X11Connection::sync() { XSync(display_, False); }

}  // namespace platform
