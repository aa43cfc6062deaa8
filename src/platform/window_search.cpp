#include "platform/window_search.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/x11_connection.h"

namespace platform {

namespace {

// ICCCM window states.
constexpr long iconicState = 3;
// Frames of reparenting window managers put the client one or two levels below the root.
constexpr int treeDepth = 3;

Atom atom(Display* d, const char* name) { return XInternAtom(d, name, False); }

// The items of a window property of the given type and format, empty when it is absent.
template <typename Item>
std::vector<Item> property(Display* d, Window w, Atom name, Atom type, int format) {
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::vector<Item> items;
    if (XGetWindowProperty(d, w, name, 0, 1 << 20, False, type, &actualType, &actualFormat, &count, &remaining,
                           &data) != Success) {
        return items;
    }
    if (data != nullptr && actualType == type && actualFormat == format) {
        // Xlib hands 32-bit items over as longs, 8-bit items as bytes.
        using Stored = std::conditional_t<sizeof(Item) == 1, unsigned char, long>;
        const Stored* stored = reinterpret_cast<const Stored*>(data);
        for (unsigned long i = 0; i < count; ++i) items.push_back(static_cast<Item>(stored[i]));
    }
    if (data != nullptr) XFree(data);
    return items;
}

std::optional<std::string> caption(Display* d, Window w) {
    auto utf8 = property<char>(d, w, atom(d, "_NET_WM_NAME"), atom(d, "UTF8_STRING"), 8);
    if (!utf8.empty()) return std::string(utf8.begin(), utf8.end());
    XTextProperty text{};
    if (XGetWMName(d, w, &text) == 0 || text.value == nullptr) return std::nullopt;
    std::optional<std::string> result;
    char** list = nullptr;
    int count = 0;
    if (Xutf8TextPropertyToTextList(d, &text, &list, &count) >= Success && list != nullptr) {
        if (count > 0) result = list[0];
        XFreeStringList(list);
    }
    XFree(text.value);
    return result;
}

std::vector<Window> managedWindows(Display* d) {
    auto list = property<long>(d, DefaultRootWindow(d), atom(d, "_NET_CLIENT_LIST"), XA_WINDOW, 32);
    return std::vector<Window>(list.begin(), list.end());
}

std::vector<Window> childrenOf(Display* d, Window w) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> result;
    if (XQueryTree(d, w, &root, &parent, &children, &count) == 0) return result;
    result.assign(children, children + count);
    if (children != nullptr) XFree(children);
    return result;
}

WindowId searchTree(Display* d, Window w, const std::string& wanted, int depth) {
    for (Window child : childrenOf(d, w)) {
        if (caption(d, child) == wanted) return child;
        if (depth > 1) {
            if (WindowId found = searchTree(d, child, wanted, depth - 1)) return found;
        }
    }
    return 0;
}

void sendActivation(Display* d, Window w) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = atom(d, "_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // source: a pager, which window managers obey without a focus check
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

// ":0", "unix:0" and "localhost:0.0" are the same display of this machine.
std::string displayKey(const std::string& name) {
    const auto colon = name.rfind(':');
    if (colon == std::string::npos) return name;
    std::string host = name.substr(0, colon), number = name.substr(colon + 1);
    if (host == "unix" || host == "localhost") host.clear();
    if (const auto dot = number.find('.'); dot != std::string::npos) number.erase(dot);
    return host + ":" + number;
}

}  // namespace

std::string displayName() {
    const char* name = std::getenv("DISPLAY");
    return name ? name : "";
}

bool sameDisplay(const std::string& a, const std::string& b) { return displayKey(a) == displayKey(b); }

WindowId findWindowByCaption(const std::string& utf8Caption) {
    X11Connection x;
    if (!x) return 0;
    Display* d = x.display();
    // The window manager's list knows the real top-level windows; the tree covers desktops without one.
    for (Window w : managedWindows(d)) {
        if (caption(d, w) == utf8Caption) return w;
    }
    return searchTree(d, DefaultRootWindow(d), utf8Caption, treeDepth);
}

bool isMinimised(WindowId window) {
    X11Connection x;
    if (!x || window == 0) return false;
    Display* d = x.display();
    Atom wmState = atom(d, "WM_STATE");
    auto state = property<long>(d, window, wmState, wmState, 32);
    if (!state.empty() && state[0] == iconicState) return true;
    Atom hidden = atom(d, "_NET_WM_STATE_HIDDEN");
    for (long s : property<long>(d, window, atom(d, "_NET_WM_STATE"), XA_ATOM, 32)) {
        if (static_cast<Atom>(s) == hidden) return true;
    }
    return false;
}

void restoreWindow(WindowId window) {
    X11Connection x;
    if (!x || window == 0) return;
    // Mapping an iconic window asks the window manager to show it in its normal state again.
    XMapWindow(x.display(), window);
    x.sync();
}

void bringToForeground(WindowId window) {
    X11Connection x;
    if (!x || window == 0) return;
    sendActivation(x.display(), window);
    XMapRaised(x.display(), window);
    x.sync();
}

}  // namespace platform
