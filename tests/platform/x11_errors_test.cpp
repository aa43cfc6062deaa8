#include "platform/x11_errors.h"

#include <vector>

#include "platform/x11_fixture.h"

#include <X11/Xproto.h>

namespace {

// The handler in place before: it records what reaches it instead of ending the test.
std::vector<XErrorEvent> passedOn;
int record(Display*, XErrorEvent* e) {
    passedOn.push_back(*e);
    return 0;
}

class X11ErrorsTest : public X11Test {
protected:
    void SetUp() override {
        X11Test::SetUp();
        if (display == nullptr) return;
        passedOn.clear();
        before_ = XSetErrorHandler(record);
        platform::ignoreSendsToVanishedWindows();
        // A window that was there and is gone, as the closed window is for SDL's wake-up.
        gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
        XDestroyWindow(display, gone);
        XSync(display, False);
    }
    void TearDown() override {
        if (display != nullptr) XSetErrorHandler(before_);
        X11Test::TearDown();
    }
    void sendTo(Window w) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = w;
        event.xclient.message_type = XInternAtom(display, "_SDL_WAKEUP", False);
        event.xclient.format = 8;
        XSendEvent(display, w, False, NoEventMask, &event);
        XSync(display, False);
    }
    Window gone = 0;

private:
    XErrorHandler before_ = nullptr;
};

TEST_F(X11ErrorsTest, AMessageToAWindowThatIsGoneEndsNothingAndOtherErrorsGoOn) {
    sendTo(gone);
    EXPECT_TRUE(passedOn.empty());

    XMapWindow(display, gone);
    XSync(display, False);
    ASSERT_EQ(passedOn.size(), 1u);
    EXPECT_EQ(passedOn[0].error_code, BadWindow);
    EXPECT_EQ(passedOn[0].request_code, X_MapWindow);
}

}  // namespace
