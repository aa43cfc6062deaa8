/*
 * Exercises caption lookup, minimising, restoring and raising on real X windows, and the
 * comparison of display names without any server. The fixture creates windows over its own
 * connection and remembers them, both to destroy them at the end and to pick them out of the
 * stacking order. Each test changes a window through Xlib, calls the platform function with only a
 * caption or window id, and then polls the server for the outcome.
 */
#include "platform/window_search.h"

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/x11_fixture.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace {

// The main window's caption: "ZELMO", a space and a no-break space. The tests of this file may run
// at the same time on one X server, so each process marks its windows' captions as its own.
const std::string mark = " " + std::to_string(getpid());
// The mark brings its own leading space: for process 123 the caption is "ZELMO", a space, a
// no-break space, a space and "123". C2 A0 is the no-break space in UTF-8.
const std::string caption = "ZELMO \xC2\xA0" + mark;

// Works on a bare X server and under a window manager alike; a window manager answers requests in
// its own time, so the tests wait (bounded) for the state they expect.
class WindowSearchTest : public X11Test {
protected:
    // Runs even when SetUp skipped the test, hence the check for a null display. The windows go
    // first, because the base class closes the connection they are destroyed through.
    void TearDown() override {
        if (display != nullptr) {
            for (Window w : windows) XDestroyWindow(display, w);
            XSync(display, False);
        }
        X11Test::TearDown();
    }
    // Polls 300 times at 10 ms, about three seconds at most, and looks once more after the last
    // sleep.
    static bool waitFor(const std::function<bool()>& condition) {
        for (int i = 0; i < 300; ++i) {
            if (condition()) return true;
            usleep(10000);
        }
        return condition();
    }
    // The sync lets the server handle earlier requests before the question. IsViewable also
    // requires every ancestor to be mapped, so a window inside an unmapped frame does not count.
    bool viewable(Window w) {
        XWindowAttributes attributes{};
        XSync(display, False);
        return XGetWindowAttributes(display, w, &attributes) != 0 && attributes.map_state == IsViewable;
    }
    // A window manager that follows the EWMH convention keeps one window id in this property of
    // the root window.
    bool windowManagerRuns() {
        return property(DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).size() == 1;
    }
    // Returns an empty list when the property is missing or has another type or format, so callers
    // can take empty as "not there".
    std::vector<Window> property(Window w, const char* name, Atom type) {
        Atom actualType;
        int format;
        unsigned long count, remaining;
        unsigned char* data = nullptr;
        std::vector<Window> items;
        if (XGetWindowProperty(display, w, XInternAtom(display, name, False), 0, 4096, False, type, &actualType,
                               &format, &count, &remaining, &data) == Success &&
            data != nullptr && format == 32) {
            // Xlib hands out 32-bit items as an array of long, which is 8 bytes wide on 64-bit
            // Linux; reading them as 32-bit integers would split the values.
            const long* values = reinterpret_cast<const long*>(data);
            items.assign(values, values + count);
        }
        if (data != nullptr) XFree(data);
        return items;
    }
    Window makeWindow(int x, int y) {
        Window w = XCreateSimpleWindow(display, DefaultRootWindow(display), x, y, 100, 80, 0, 0, 0);
        // Recorded before the wait, so TearDown destroys the window even if it never becomes
        // viewable.
        windows.push_back(w);
        XMapWindow(display, w);
        EXPECT_TRUE(waitFor([&] { return viewable(w); }));
        return w;
    }
    // What the desktop does when the player minimises the window: a window manager is asked to
    // iconify it; on a bare server the test plays the window manager's part.
    void minimise(Window w) {
        if (windowManagerRuns()) {
            XIconifyWindow(display, w, DefaultScreen(display));
        } else {
            XUnmapWindow(display, w);
            // Unmapping alone does not say that a window is iconified; WM_STATE does. Its two
            // items are the state and the icon window, 0 for none, passed as long because the
            // format is 32.
            Atom wmState = XInternAtom(display, "WM_STATE", False);
            long iconic[2] = {IconicState, 0};
            XChangeProperty(display, w, wmState, wmState, 32, PropModeReplace, reinterpret_cast<unsigned char*>(iconic),
                            2);
        }
        XSync(display, False);
    }
    // Sets _NET_WM_NAME only and leaves WM_NAME alone, so a lookup has to read the UTF-8 property
    // to find the window.
    void setUtf8Caption(Window w, const std::string& text) {
        XChangeProperty(display, w, XInternAtom(display, "_NET_WM_NAME", False),
                        XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
        XSync(display, False);
    }
    // WM_NAME alone, in Latin-1 as older programs set it.
    void setLatin1Caption(Window w, const std::string& latin1) {
        XStoreName(display, w, latin1.c_str());
        XSync(display, False);
    }
    // The topmost of our windows: the window manager's stacking list, or the server's own order.
    Window topmost() {
        XSync(display, False);
        std::vector<Window> order = property(DefaultRootWindow(display), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
        // Without a window manager the list is empty, and the root's children are our windows
        // themselves.
        if (order.empty()) {
            Window root, parent, *children = nullptr;
            unsigned int count = 0;
            XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
            order.assign(children, children + count);
            if (children != nullptr) XFree(children);
        }
        // Both lists run from bottom to top, so the first of our windows met from the back is the
        // topmost; windows of other programs are passed over.
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            if (std::find(windows.begin(), windows.end(), *it) != windows.end()) return *it;
        }
        return 0;
    }
    std::vector<Window> windows;
};

TEST_F(WindowSearchTest, FindsTheWindowWhoseCaptionIsExactlyTheOneAskedFor) {
    Window other = makeWindow(0, 0);
    // Two ordinary spaces here against a space and a no-break space in our caption: the two
    // windows differ in that one character.
    setUtf8Caption(other, "ZELMO " + mark);
    Window ours = makeWindow(50, 50);
    setUtf8Caption(ours, caption);

    EXPECT_EQ(platform::findWindowByCaption(caption), ours);
    EXPECT_EQ(platform::findWindowByCaption("ZELMO " + mark), other);
    EXPECT_EQ(platform::findWindowByCaption("ZELMO" + mark), 0u);
    EXPECT_EQ(platform::findWindowByCaption("zelmo \xC2\xA0" + mark), 0u);
}

TEST_F(WindowSearchTest, FindsAWindowThatHasOnlyALatin1WmName) {
    Window w = makeWindow(0, 0);
    // A0 is the no-break space in Latin-1 and C2 A0 in UTF-8, so the match needs a conversion, not
    // a comparison of bytes.
    setLatin1Caption(w, "ZELMO \xA0" + mark);
    EXPECT_EQ(platform::findWindowByCaption(caption), w);
}

TEST_F(WindowSearchTest, TellsAMinimisedWindowApart) {
    Window w = makeWindow(0, 0);
    EXPECT_FALSE(platform::isMinimised(w));
    minimise(w);
    EXPECT_TRUE(waitFor([&] { return platform::isMinimised(w); }));
}

TEST_F(WindowSearchTest, RestoringShowsAMinimisedWindowAgain) {
    Window w = makeWindow(0, 0);
    minimise(w);
    // Without this wait the last check could pass on the state from before the minimising took
    // effect.
    ASSERT_TRUE(waitFor([&] { return !viewable(w); }));
    platform::restoreWindow(w);
    EXPECT_TRUE(waitFor([&] { return viewable(w); }));
}

TEST_F(WindowSearchTest, BringingToForegroundRaisesTheWindowAboveTheOthers) {
    Window first = makeWindow(0, 0);
    Window second = makeWindow(20, 20);
    // Settles the starting order first; otherwise the first window might be on top without having
    // been raised.
    ASSERT_TRUE(waitFor([&] { return topmost() == second; }));
    platform::bringToForeground(first);
    EXPECT_TRUE(waitFor([&] { return topmost() == first; }));
}

TEST_F(WindowSearchTest, AWindowThatIsGoneIsHandledQuietly) {
    Window w = makeWindow(0, 0);
    XDestroyWindow(display, w);
    // Keeps TearDown from destroying the window a second time, which would raise a BadWindow
    // error.
    windows.clear();
    XSync(display, False);
    EXPECT_FALSE(platform::isMinimised(w));
    // These two calls return nothing to check. Xlib's default error handler ends the process, so
    // getting past them is part of the test.
    platform::restoreWindow(w);
    platform::bringToForeground(w);
    EXPECT_EQ(platform::findWindowByCaption(caption), 0u);
}

}  // namespace

namespace {

TEST(DisplayNames, NamesOfOneDisplayAreTheSameDisplay) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // The screen number after the dot does not count, and "unix" and "localhost" mean the local
    // machine. The pair ":1" and ":10" catches a comparison that stops at a common prefix.
    const Case cases[] = {
        {":0", ":0", true},     {":0", ":0.0", true},          {":0.1", ":0", true},
        {"unix:0", ":0", true}, {"localhost:0.0", ":0", true}, {":0", ":1", false},
        {":1", ":10", false},   {"otherhost:0", ":0", false},  {"", ":0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(platform::sameDisplay(c.a, c.b), c.same);
        // Asked in both orders, as the answer must not depend on which name comes first.
        EXPECT_EQ(platform::sameDisplay(c.b, c.a), c.same);
    }
}

}  // namespace
