/*
 * Sets properties on the X11 windows behind SDL windows by calling Xlib directly. Each public
 * function first gets the display connection and window id from SDL and returns without effect if
 * there are none. It then queues its property changes on that connection and flushes them; nothing
 * is kept between calls.
 */
#include "x11_window_internal.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <optional>
#include <vector>

#include "program_icon_internal.h"

namespace ui {

namespace {

struct X11Window {
    Display* display;
    ::Window window;
};

std::optional<X11Window> x11Window(SDL_Window* w) {
    SDL_SysWMinfo info;
    // SDL reads this version to learn which layout of info the caller was built with, so it must
    // be set before the query.
    SDL_VERSION(&info.version);
    if (!w || !SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return X11Window{info.info.x11.display, info.info.x11.window};
}

// False makes the server create the atom if nobody has used the name yet.
Atom atom(Display* d, const char* name) { return XInternAtom(d, name, False); }

// Latin-1 has a byte for every code point below 256; the others become '?'.
std::string latin1(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
        unsigned long code = length == 1 ? lead : lead & (0x3Fu >> length);
        // The bound on i + k keeps a sequence cut off at the end of the text from being read past
        // it.
        for (int k = 1; k < length && i + k < utf8.size(); ++k) code = (code << 6) | (utf8[i + k] & 0x3F);
        out += code < 0x100 ? static_cast<char>(code) : '?';
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Format 8 means the length counts bytes; no terminating zero is sent.
void setText(const X11Window& x, Atom name, Atom type, const std::string& text) {
    XChangeProperty(x.display, x.window, name, type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
}

}  // namespace

void nameWindow(SDL_Window* window, const std::string& utf8Caption) {
    const auto x = x11Window(window);
    if (!x) return;
    Display* d = x->display;
    setText(*x, atom(d, "_NET_WM_NAME"), atom(d, "UTF8_STRING"), utf8Caption);
    setText(*x, XA_WM_NAME, XA_STRING, latin1(utf8Caption));
    // Xlib only buffers the requests; without the flush they could wait there until a later call
    // sends them.
    XFlush(d);
}

void giveProgramIcon(SDL_Window* window) {
    const auto x = x11Window(window);
    if (!x) return;
    // The first part replaces an icon already set and later parts are appended, so they join into
    // one property; replacing each time would leave only the last.
    int mode = PropModeReplace;
    netWmIcon([&](std::span<const long> part) {
        // For format 32 Xlib expects an array of long even where long has 64 bits, and the count
        // is in elements.
        XChangeProperty(x->display, x->window, atom(x->display, "_NET_WM_ICON"), XA_CARDINAL, 32, mode,
                        reinterpret_cast<const unsigned char*>(part.data()), static_cast<int>(part.size()));
        mode = PropModeAppend;
    });
    XFlush(x->display);
}

void makeDialogOf(SDL_Window* dialog, SDL_Window* owner) {
    const auto x = x11Window(dialog), parent = x11Window(owner);
    if (!x || !parent) return;
    Display* d = x->display;
    XSetTransientForHint(d, x->window, parent->window);
    const Atom type = atom(d, "_NET_WM_WINDOW_TYPE_DIALOG");
    XChangeProperty(d, x->window, atom(d, "_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&type), 1);
    XFlush(d);
}

}  // namespace ui
