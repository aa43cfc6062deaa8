// Prints the X screen saver's state as the server's screen-saver extension reports it: "on" (the
// saver shows), "off" (it waits for its time-out) or "disabled" (no time-out set). The journeys
// read it to see whether the game holds the saver off.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

#include <cstdio>

int main() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fputs("screen_saver_state: no display\n", stderr);
        return 2;
    }
    int event = 0, error = 0;
    XScreenSaverInfo* info = XScreenSaverQueryExtension(d, &event, &error) ? XScreenSaverAllocInfo() : nullptr;
    if (!info || !XScreenSaverQueryInfo(d, DefaultRootWindow(d), info)) {
        std::fputs("screen_saver_state: the server has no screen-saver extension\n", stderr);
        return 2;
    }
    const char* state = info->state == ScreenSaverOn ? "on" : info->state == ScreenSaverOff ? "off" : "disabled";
    std::printf("%s\n", state);
    XFree(info);
    XCloseDisplay(d);
    return 0;
}
