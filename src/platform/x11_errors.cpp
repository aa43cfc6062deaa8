#include "platform/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace platform {

namespace {

XErrorHandler previous = nullptr;

int dropSendToVanishedWindow(Display* d, XErrorEvent* e) {
    if (e->error_code == BadWindow && e->request_code == X_SendEvent) return 0;
    return previous(d, e);
}

}  // namespace

void ignoreSendsToVanishedWindows() {
    // Xlib hands back its default handler when no other was set, so there is always one to call.
    previous = XSetErrorHandler(dropSendToVanishedWindow);
}

}  // namespace platform
