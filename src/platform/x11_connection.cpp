#include "platform/x11_connection.h"

namespace platform {

namespace {

bool failedRequest = false;

int noteError(Display*, XErrorEvent*) {
    failedRequest = true;
    return 0;
}

}  // namespace

X11Connection::X11Connection() : display_(XOpenDisplay(nullptr)) {
    if (display_ != nullptr) previousHandler_ = XSetErrorHandler(noteError);
}

X11Connection::~X11Connection() {
    if (display_ == nullptr) return;
    XSync(display_, False);
    XSetErrorHandler(previousHandler_);
    XCloseDisplay(display_);
}

bool X11Connection::sync() {
    failedRequest = false;
    XSync(display_, False);
    return !failedRequest;
}

}  // namespace platform
