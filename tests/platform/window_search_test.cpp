#include "platform/window_search.h"

#include <string>
#include <vector>

#include "platform/x11_fixture.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace {

// The main window's caption: "ZELMO", a space and a no-break space.
const std::string caption = "ZELMO \xC2\xA0";

class WindowSearchTest : public X11Test {
protected:
    void TearDown() override {
        if (display != nullptr) {
            for (Window w : windows) XDestroyWindow(display, w);
            XSync(display, False);
        }
        X11Test::TearDown();
    }
    Window makeWindow(int x, int y) {
        Window w = XCreateSimpleWindow(display, DefaultRootWindow(display), x, y, 100, 80, 0, 0, 0);
        windows.push_back(w);
        XMapWindow(display, w);
        XSync(display, False);
        return w;
    }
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
    Window topmostChildOfRoot() {
        Window root, parent, *children = nullptr;
        unsigned int count = 0;
        XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
        Window top = count > 0 ? children[count - 1] : 0;
        if (children != nullptr) XFree(children);
        return top;
    }
    std::vector<Window> windows;
};

TEST_F(WindowSearchTest, FindsTheWindowWhoseCaptionIsExactlyTheOneAskedFor) {
    Window other = makeWindow(0, 0);
    setUtf8Caption(other, "ZELMO ");
    Window ours = makeWindow(50, 50);
    setUtf8Caption(ours, caption);

    EXPECT_EQ(platform::findWindowByCaption(caption), ours);
    EXPECT_EQ(platform::findWindowByCaption("ZELMO "), other);
    EXPECT_EQ(platform::findWindowByCaption("ZELMO"), 0u);
    EXPECT_EQ(platform::findWindowByCaption("zelmo \xC2\xA0"), 0u);
}

TEST_F(WindowSearchTest, FindsAWindowThatHasOnlyALatin1WmName) {
    Window w = makeWindow(0, 0);
    setLatin1Caption(w, "ZELMO \xA0");
    EXPECT_EQ(platform::findWindowByCaption(caption), w);
}

TEST_F(WindowSearchTest, TellsAMinimisedWindowApart) {
    Window w = makeWindow(0, 0);
    EXPECT_FALSE(platform::isMinimised(w));
    Atom wmState = XInternAtom(display, "WM_STATE", False);
    long iconic[2] = {IconicState, 0};
    XChangeProperty(display, w, wmState, wmState, 32, PropModeReplace, reinterpret_cast<unsigned char*>(iconic), 2);
    XSync(display, False);
    EXPECT_TRUE(platform::isMinimised(w));
}

TEST_F(WindowSearchTest, RestoringMapsTheWindowAgain) {
    Window w = makeWindow(0, 0);
    XUnmapWindow(display, w);
    XSync(display, False);
    platform::restoreWindow(w);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, w, &attributes);
    EXPECT_EQ(attributes.map_state, IsViewable);
}

TEST_F(WindowSearchTest, BringingToForegroundRaisesTheWindowAboveTheOthers) {
    Window first = makeWindow(0, 0);
    makeWindow(20, 20);
    ASSERT_NE(topmostChildOfRoot(), first);
    platform::bringToForeground(first);
    EXPECT_EQ(topmostChildOfRoot(), first);
}

TEST_F(WindowSearchTest, AWindowThatIsGoneIsHandledQuietly) {
    Window w = makeWindow(0, 0);
    XDestroyWindow(display, w);
    windows.clear();
    XSync(display, False);
    EXPECT_FALSE(platform::isMinimised(w));
    platform::restoreWindow(w);
    platform::bringToForeground(w);
    EXPECT_EQ(platform::findWindowByCaption(caption), 0u);
}

}  // namespace
