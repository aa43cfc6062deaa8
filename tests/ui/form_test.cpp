// Forms: keys and their preview, the modal loop, dragging, composition of the control tree, and the
// SDL window side on SDL's dummy display (presenting only what changed, input from SDL events).
#include <gtest/gtest.h>

#include <SDL.h>

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "resources/resources.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture.h"
#include "ui/program_icon_internal.h"
#include "ui/screen.h"
#include "ui/timer.h"
#include "ui/window_internal.h"

namespace {

using ui::Control;
using ui::MouseButton;

// A control that takes the keyboard and logs what reaches it.
struct KeyBox : Control {
    using Control::Control;
    // A press moves the keyboard to this control, and setFocus works on it, because it says it is
    // focusable.
    bool focusable() const override { return true; }
};

// A control that paints a filled square far larger than itself; the form must clip it.
struct Blot : Control {
    // The colour is fixed at construction; the tests tell the controls apart by it in the composed
    // pixels.
    Blot(Control* parent, ui::Color c) : Control(parent), colour(c) {}
    void paint(ui::Canvas& target, int x, int y) override {
        target.brush.color = colour;
        target.brush.clear = false;
        // The fill runs from 50 pixels before the origin to 200 after it, a square of 250 that is
        // larger than the whole 120 x 80 form of the fixture. Any pixel of this colour outside the
        // control's bounds therefore shows that the clipping failed.
        target.fillRect(ui::Rect{x - 50, y - 50, x + 200, y + 200});
        // The children come after the fill, or it would cover them.
        paintChildren(target, x, y);
    }
    ui::Color colour;
};

// Resets the one application object before and after each test, so handlers, timers and forms of
// one test don't reach into the next. Time comes from a virtual clock that starts at 1000, which
// lets tests expect exact times. TearDown runs before the members are destroyed, so the
// application is reset while the clock and the form still exist.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::app().reset();
        ui::app().setClock(&clock);
        form.setBounds(0, 0, 120, 80);
        // A colour that no control in these tests uses, so a pixel of it means that the bare form
        // shows there.
        form.color = ui::rgb(10, 20, 30);
    }
    void TearDown() override { ui::app().reset(); }

    // Hooks all three key handlers of a control and writes each call to the shared log, in order
    // of arrival, as "box down 69" or "box press e". With swallow, the handler changes its
    // reference argument, the key to 0 or the text to empty, which keeps the event from going
    // further. Releases are logged but not swallowed.
    void logKeys(Control& c, const std::string& who, bool swallow = false) {
        c.onKeyDown = [this, who, swallow](int& key, ui::ShiftState) {
            // Logged before the key is set to 0, so the entry holds the number that arrived.
            log.push_back(who + " down " + std::to_string(key));
            if (swallow) key = 0;
        };
        c.onKeyUp = [this, who](int& key, ui::ShiftState) { log.push_back(who + " up " + std::to_string(key)); };
        c.onKeyPress = [this, who, swallow](std::string& text) {
            log.push_back(who + " press " + text);
            if (swallow) text.clear();
        };
    }

    ui::VirtualClock clock{1000};
    ui::Form form;
    std::vector<std::string> log;
};

// Sends one keystroke as three calls, key down, text and key up, through four set-ups and compares
// the whole log. This checks the order as well as the receivers: with preview the form comes
// before the box at each step, and a form that swallows stops the down and the press but not the
// release.
TEST_F(FormTest, KeyPreviewGivesTheFormEveryKeyBeforeTheFocusedControl) {
    struct Case {
        const char* what;
        bool preview, formSwallows, focusBox;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"preview",
         true,
         false,
         true,
         {"form down 69", "box down 69", "form press e", "box press e", "form up 69", "box up 69"}},
        {"preview swallows", true, true, true, {"form down 69", "form press e", "form up 69", "box up 69"}},
        {"no preview", false, false, true, {"box down 69", "box press e", "box up 69"}},
        {"no preview, nothing focused", false, false, false, {"form down 69", "form press e", "form up 69"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has a form of its own, so neither focus nor handlers carry over from the case
        // before.
        ui::Form f;
        f.keyPreview = c.preview;
        KeyBox box(&f);
        logKeys(f, "form", c.formSwallows);
        // The key-up handler of the form never swallows here, so the box sees every release.
        f.onKeyUp = [this](int& key, ui::ShiftState) { log.push_back("form up " + std::to_string(key)); };
        logKeys(box, "box");
        f.show();
        // In the last case the box exists but has no focus, so the form gets the keys itself even
        // without preview.
        if (c.focusBox) box.setFocus();
        // Drops whatever showing and focusing may have logged; only the keystroke below is
        // compared.
        log.clear();
        // 'E' is 69, the number in the expected entries.
        f.keyDown('E', ui::shiftNone);
        f.textInput("e");
        f.keyUp('E', ui::shiftNone);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(FormTest, APressFocusesAFocusableControlAndHiddenControlsLoseTheKeyboard) {
    KeyBox box(&form);
    box.setBounds(10, 10, 30, 20);
    logKeys(box, "box");
    logKeys(form, "form");
    form.show();
    int entered = 0;
    box.onEnter = [&] { ++entered; };
    // The box covers 10 to 39 across and 10 to 29 down, so (15, 15) lies inside it and the press
    // gives it the keyboard.
    form.mouseDown(MouseButton::left, ui::shiftNone, 15, 15);
    form.mouseUp(MouseButton::left, ui::shiftNone, 15, 15);
    EXPECT_TRUE(box.focused());
    EXPECT_EQ(entered, 1);
    // Hiding takes the focus away at once, so the Enter key below goes to the form and leaves no
    // entry from the box.
    box.hide();
    EXPECT_EQ(form.focusedControl(), nullptr);
    log.clear();
    form.keyDown(ui::key::enter, ui::shiftNone);
    EXPECT_EQ(log, (std::vector<std::string>{"form down 13"}));
}

// showModal returns only when the dialog is closed, so the closing has to come from within its
// loop, here from a timer. From 1000 the ticks fall at 1100, 1200 and 1300, and the third one
// closes the dialog.
TEST_F(FormTest, ShowModalRunsUntilCloseAndOtherTimersGoOnMeanwhile) {
    ui::Form dialog;
    dialog.setBounds(10, 10, 50, 50);
    int closes = 0, ticks = 0;
    dialog.onClose = [&] { ++closes; };
    ui::Timer t;
    t.setOnTimer([&] {
        // The handler runs inside the modal loop, so the dialog must report itself modal here and
        // no longer do so after showModal returns.
        EXPECT_TRUE(dialog.modal());
        if (++ticks == 3) dialog.close();
    });
    t.setInterval(100);

    dialog.showModal();
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(closes, 1);
    // Three intervals of 100 after the start at 1000: the loop ended with the third tick and did
    // not wait for a further one.
    EXPECT_EQ(clock.now(), 1300u);
    EXPECT_FALSE(dialog.visible());
    EXPECT_FALSE(dialog.modal());
    EXPECT_FALSE(ui::app().terminated()) << "only the main form's closing ends the program";
}

// Nothing closes the dialog here. The single tick at 1000 + 250 terminates the application, and
// that alone must end the loop and hide the dialog.
TEST_F(FormTest, ShowModalEndsWhenTheApplicationTerminates) {
    ui::Form dialog;
    dialog.setBounds(10, 10, 50, 50);
    ui::Timer t;
    t.setOnTimer([] { ui::app().terminate(); });
    t.setInterval(250);
    dialog.showModal();
    EXPECT_EQ(clock.now(), 1250u);
    EXPECT_FALSE(dialog.visible());
}

// Mouse positions are relative to the window, which itself moves during the drag. Each move
// therefore shifts the window by the distance between the pointer and the point where it was
// gripped, (30, 20) here.
TEST_F(FormTest, DraggingMovesTheWindowWithThePointerUntilTheLeftRelease) {
    form.setPosition(100, 100);
    // The drag starts from inside the press handler, and the point of that press becomes the grip.
    form.onMouseDown = [&](MouseButton, ui::ShiftState, int, int) { form.beginDrag(); };
    int ups = 0;
    form.onMouseUp = [&](MouseButton, ui::ShiftState, int, int) { ++ups; };
    form.show();
    form.mouseDown(MouseButton::left, ui::shiftLeft, 30, 20);
    form.mouseMove(ui::shiftLeft, 40, 25);  // the pointer moved by (10, 5)
    EXPECT_EQ(form.bounds().left, 110);
    // From (100, 100) the pointer's offset of (10, 5) leads to (110, 105).
    EXPECT_EQ(form.bounds().top, 105);
    form.mouseMove(ui::shiftLeft, 30, 20);  // the window caught up: the pointer is at its grip again
    EXPECT_EQ(form.left(), 110);
    form.mouseUp(MouseButton::left, ui::shiftNone, 30, 20);
    // With the drag still on, this move would shift the window by 30 to a left edge of 140.
    form.mouseMove(ui::shiftNone, 60, 60);
    EXPECT_EQ(form.left(), 110);
    EXPECT_EQ(ups, 0) << "the drag swallows its release";
}

// The bounds are left, top, width and height, relative to the parent. The lower square covers 10
// to 49 in both directions and the upper one 30 to 69. The nested one starts at 30 + 35 = 65 and
// would reach 84, but its parent ends at 69.
TEST_F(FormTest, CompositionPaintsChildrenInZOrderEachClippedToItsBounds) {
    Blot lower(&form, ui::colors::red);
    lower.setBounds(10, 10, 40, 40);
    Blot upper(&form, ui::colors::yellow);
    upper.setBounds(30, 30, 40, 40);
    Blot nested(&upper, ui::colors::white);
    nested.setBounds(35, 35, 20, 20);  // sticks out of its parent
    form.show();

    const ui::Picture& p = form.render();
    ASSERT_EQ(p.width(), 120);
    ASSERT_EQ(p.height(), 80);
    // The lower square's fill starts at 10 - 50 = -40, so only clipping keeps this pixel in the
    // form's colour.
    EXPECT_EQ(p.pixel(9, 9), form.color);
    EXPECT_EQ(p.pixel(10, 10), ui::colors::red);
    EXPECT_EQ(p.pixel(29, 29), ui::colors::red);
    EXPECT_EQ(p.pixel(30, 30), ui::colors::yellow) << "the later child lies above";
    EXPECT_EQ(p.pixel(64, 64), ui::colors::yellow);
    EXPECT_EQ(p.pixel(65, 65), ui::colors::white);
    EXPECT_EQ(p.pixel(69, 69), ui::colors::white);
    EXPECT_EQ(p.pixel(70, 70), form.color) << "the grandchild is cut at its parent's edge";
    // Left of both squares and below the lower one, yet within the reach of the unclipped fills.
    EXPECT_EQ(p.pixel(5, 60), form.color);
    // Rendering uses up the marked areas, so nothing is left to compose until the next change.
    EXPECT_FALSE(form.dirty());

    upper.hide();
    // Pixel (40, 40) belongs to both squares; with the upper one hidden the red one below it must
    // be composed again.
    EXPECT_EQ(form.render().pixel(40, 40), ui::colors::red);
}

// Counts paint calls to show which controls a partial repaint visits. Marking the first square, 0
// to 19, also repaints the one at 10 to 29, since they share 10 to 19, but leaves alone the one
// that starts at (60, 40).
TEST_F(FormTest, OnlyTheMarkedAreaIsPaintedAgain) {
    struct Counted : Blot {
        using Blot::Blot;
        void paint(ui::Canvas& target, int x, int y) override {
            ++paints;
            Blot::paint(target, x, y);
        }
        int paints = 0;
    };
    Counted a(&form, ui::colors::red), overlapping(&form, ui::colors::yellow), apart(&form, ui::colors::white);
    a.setBounds(0, 0, 20, 20);
    overlapping.setBounds(10, 10, 20, 20);
    apart.setBounds(60, 40, 20, 20);
    form.show();
    form.render();
    // The first render paints everything once; the counts below build on that.
    ASSERT_EQ(apart.paints, 1);

    a.invalidate();
    const ui::Picture& p = form.render();
    EXPECT_EQ(a.paints, 2);
    EXPECT_EQ(overlapping.paints, 2) << "it lies over part of the marked area";
    EXPECT_EQ(apart.paints, 1);
    EXPECT_EQ(p.pixel(70, 50), ui::colors::white) << "what was not painted again is kept";
    // In the shared corner the overlapping square must come out on top again, so the repaint keeps
    // the z-order.
    EXPECT_EQ(p.pixel(15, 15), ui::colors::yellow);

    apart.setSize(10, 10);  // shrinking uncovers the form behind it
    // The square now ends at 69 across and 49 down. Pixel (75, 55) was part of it before, so its
    // old area has to be marked, not just the new one.
    EXPECT_EQ(form.render().pixel(75, 55), form.color);
}

TEST_F(FormTest, ScreenPointerTableRefusesAMissingPointerResource) {
    // The throw must leave no entry behind: number 100 is still unknown afterwards.
    EXPECT_THROW(ui::screen().registerCursor(100, "NO SUCH POINTER"), resources::Missing);
    EXPECT_FALSE(ui::screen().hasCursor(100));
    ui::screen().setSizeOverride(1000, 720);
    EXPECT_EQ(ui::screen().width(), 1000);
    EXPECT_EQ(ui::screen().height(), 720);
    ui::screen().clearSizeOverride();
    // Without the override the size depends on the display in use, so the test can only ask that
    // it is positive.
    EXPECT_GT(ui::screen().width(), 0);
}

TEST_F(FormTest, PointersRegisterFromTheirResourceByNumber) {
    if (!resources::has(resources::Kind::cursor, "CU1")) GTEST_SKIP() << "no pointer art built in";
    // The lower-case name finds the resource asked for above as "CU1", so the case of the name
    // does not matter.
    ui::screen().registerCursor(100, "cu1");
    EXPECT_TRUE(ui::screen().hasCursor(100));
    // A pointer can be the current one without an entry in the table of registered pointers.
    ui::screen().applyCursor(ui::cursor::hourglass);
    EXPECT_EQ(ui::screen().currentCursor(), ui::cursor::hourglass);
    EXPECT_FALSE(ui::screen().hasCursor(ui::cursor::hourglass)) << "the system's busy pointer is not registered";
}

// On SDL's dummy display: real SDL windows, without a screen to look at.
class FormWindowTest : public FormTest {
protected:
    void SetUp() override {
        // The reset in the base set-up has to come first, so that video starts on the fresh
        // application. If the start fails, the fatal assertion keeps the test body from running.
        FormTest::SetUp();
        ASSERT_TRUE(ui::app().initVideo());
    }

    // SDL copies the event into its queue, so the caller can change and reuse its own one
    // afterwards. A result of 1 means queued; 0 would mean that a filter dropped it.
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
    // The form must be shown first, since its SDL window exists only while it is visible.
    Uint32 windowId(const ui::Form& f) const { return SDL_GetWindowID(f.native()->window); }
};

// Counts presents to show that an idle pass leaves the window alone, and reads the window's own
// buffer to show that the picture really arrived there.
TEST_F(FormWindowTest, TheWindowGetsTheComposedPictureOnlyWhenSomethingChanged) {
    Blot square(&form, ui::colors::yellow);
    square.setBounds(0, 0, 10, 10);
    form.setCaption("ZELMO \u00e4\u00f6\u00fc");
    form.show();
    SDL_Window* w = form.native()->window;
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(w), "ZELMO \u00e4\u00f6\u00fc");
    EXPECT_TRUE(SDL_GetWindowFlags(w) & SDL_WINDOW_BORDERLESS);

    ui::app().processMessages();
    EXPECT_EQ(form.native()->presents, 1);
    // The surface belongs to SDL and must not be freed here. The window keeps its size in this
    // test, so the pointer can be used again after the second present.
    SDL_Surface* shown = SDL_GetWindowSurface(w);
    ASSERT_NE(shown, nullptr);
    auto pixelAt = [shown](int x, int y) {
        Uint8 r, g, b;
        // The pitch is the length of a row in bytes and may include padding, so the row is found
        // by stepping through bytes, not pixels.
        const auto* row = static_cast<const Uint8*>(shown->pixels) + y * shown->pitch;
        // The pixel is read as a 32-bit value, which fits a surface of four bytes a pixel.
        SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * shown->format->BytesPerPixel), shown->format, &r, &g, &b);
        return ui::rgb(r, g, b);
    };
    EXPECT_EQ(pixelAt(5, 5), ui::colors::yellow);
    EXPECT_EQ(pixelAt(50, 50), form.color);

    ui::app().processMessages();
    ui::app().processMessages();
    EXPECT_EQ(form.native()->presents, 1) << "nothing changed, nothing presented";

    // The move changes two areas, the one left behind at 0 to 9 and the new one at 40 to 49, and
    // both go out in a single present.
    square.setPosition(40, 40);
    ui::app().processMessages();
    EXPECT_EQ(form.native()->presents, 2);
    EXPECT_EQ(pixelAt(5, 5), form.color);
    EXPECT_EQ(pixelAt(45, 45), ui::colors::yellow);
}

// Every pixel of the window's buffer, as the game's colours.
std::vector<ui::Color> windowPixels(SDL_Window* w) {
    SDL_Surface* shown = SDL_GetWindowSurface(w);
    std::vector<ui::Color> pixels;
    for (int y = 0; y < shown->h; ++y)
        for (int x = 0; x < shown->w; ++x) {
            Uint8 r, g, b;
            const auto* row = static_cast<const Uint8*>(shown->pixels) + y * shown->pitch;
            SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * shown->format->BytesPerPixel), shown->format, &r, &g,
                       &b);
            // Pixels are gathered row by row from the top, the same order as in picturePixels, so
            // the two results can be compared directly.
            pixels.push_back(ui::rgb(r, g, b));
        }
    return pixels;
}

// The counterpart of windowPixels for a composed picture. Vectors of different length are unequal,
// so a comparison also catches a wrong size of the window.
std::vector<ui::Color> picturePixels(const ui::Picture& p) {
    std::vector<ui::Color> pixels;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) pixels.push_back(p.pixel(x, y));
    return pixels;
}

TEST_F(FormWindowTest, ATallWindowComposedBandByBandIntoItsBufferShowsTheWholePictureToThePixel) {
    // 1500 rows of 120 pixels: three bands, with controls and text lying across both seams.
    form.setSize(120, 1500);
    Blot top(&form, ui::colors::yellow), seam(&form, ui::colors::red), last(&form, ui::rgb(0, 255, 0));
    top.setBounds(0, 0, 30, 30);
    seam.setBounds(10, 700, 50, 60);
    last.setBounds(60, 1440, 60, 60);
    ui::Label text(&form);
    text.setFont(ui::Font::pixels("Arial", 40, true, ui::colors::white));
    text.setCaption("Ag");
    text.setPosition(20, 1440);
    form.show();
    ui::app().processMessages();
    SDL_Window* w = form.native()->window;
    ASSERT_NE(w, nullptr);
    // The picture from render serves as the reference for what the window was given.
    EXPECT_EQ(windowPixels(w), picturePixels(form.render()));

    // A change across a seam repaints only its area, band by band, and the rest stays as it was.
    seam.setBounds(70, 1400, 40, 80);
    // The old letters have to disappear along with the red square's old place at rows 700 to 759,
    // so both the areas left and the areas taken are composed again.
    text.setCaption("Üq");
    ui::app().processMessages();
    EXPECT_EQ(windowPixels(w), picturePixels(form.render()));
}

TEST_F(FormWindowTest, AHiddenFormKeepsNoWindowAndIsComposedAfreshWhenShownAgain) {
    Blot square(&form, ui::colors::yellow);
    square.setBounds(0, 0, 10, 10);
    form.show();
    ui::app().processMessages();
    form.hide();
    EXPECT_EQ(form.native()->window, nullptr) << "the window and its buffer go with the hiding";
    // Moved while there is no window to present to; the change must still show in the window
    // created next.
    square.setPosition(40, 40);
    form.show();
    ui::app().processMessages();
    ASSERT_NE(form.native()->window, nullptr);
    EXPECT_EQ(windowPixels(form.native()->window), picturePixels(form.render()));
}

// Queues SDL events by hand and lets one processMessages call deliver them all. The logs then
// check three things: the order of form and control under preview, the conversion of keys and
// text, and the mouse position, which becomes relative to the control.
TEST_F(FormWindowTest, SdlInputReachesTheControlsAsTheGameSeesIt) {
    KeyBox box(&form);
    box.setBounds(20, 20, 30, 30);
    logKeys(form, "form");
    logKeys(box, "box");
    form.keyPreview = true;
    form.show();
    box.setFocus();
    std::vector<std::string> mouse;
    box.onMouseDown = [&](MouseButton b, ui::ShiftState s, int x, int y) {
        mouse.push_back("down " + std::to_string(static_cast<int>(b)) + " " + std::to_string(s) + " " +
                        std::to_string(x) + "," + std::to_string(y));
    };
    box.onClick = [&] { mouse.push_back("click"); };

    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = windowId(form);
    // Return sends no text event of its own, yet the handlers also expect a press of "\r" from
    // this one key down.
    e.key.keysym.sym = SDLK_RETURN;
    push(e);
    e.type = SDL_KEYUP;
    e.key.keysym.sym = SDLK_n;
    push(e);
    // SDL_Event is a union, so it is cleared before it serves as another kind; otherwise bytes of
    // the key event would be read as text fields.
    e = SDL_Event{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = windowId(form);
    SDL_strlcpy(e.text.text, "\u00fc", sizeof e.text.text);
    push(e);
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = windowId(form);
    e.button.button = SDL_BUTTON_LEFT;
    // The box starts at (20, 20), so (25, 27) in the window reaches its handler as 5,7.
    e.button.x = 25;
    e.button.y = 27;
    e.button.clicks = 1;
    push(e);
    e.type = SDL_MOUSEBUTTONUP;
    push(e);
    // A quick second press is the double click's: it and its release are no click.
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.clicks = 2;
    push(e);
    e.type = SDL_MOUSEBUTTONUP;
    push(e);
    ui::app().processMessages();

    EXPECT_EQ(log, (std::vector<std::string>{"form down 13", "box down 13", "form press \r", "box press \r",
                                             "form up 78", "box up 78", "form press \u00fc", "box press \u00fc"}));
    // The second press carries 72 as its shift state where the first has 8: the 64 on top marks
    // the double click.
    EXPECT_EQ(mouse, (std::vector<std::string>{"down 0 8 5,7", "click", "down 0 72 5,7"}));
}

// Both presses are queued before the one processMessages call. The first handler call throws, and
// the loop must hand the exception to onException and go on to the second event instead of
// dropping it.
TEST_F(FormWindowTest, AFailingInputHandlerReachesTheFailureHandlerAndLaterInputStillArrives) {
    std::vector<std::string> failures;
    ui::app().onException = [&](const std::exception& e) { failures.push_back(e.what()); };
    int presses = 0;
    form.onMouseDown = [&](MouseButton, ui::ShiftState, int, int) {
        if (++presses == 1) throw std::runtime_error("press failed");
    };
    form.show();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = windowId(form);
    e.button.button = SDL_BUTTON_LEFT;
    push(e);
    push(e);
    ui::app().processMessages();
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(failures, (std::vector<std::string>{"press failed"}));
}

// Follows the active state through focus events of two windows that belong together.
// onActiveChange must run only when the state of the whole program changes, so the list of changes
// is compared after each step.
TEST_F(FormWindowTest, TheProgramIsActiveWhileOneOfItsWindowsHasTheKeyboardAndItIsNotMinimised) {
    form.show();
    ui::app().mainForm = &form;
    ui::Form dialog;
    dialog.owner = &form;
    dialog.setBounds(10, 10, 40, 40);
    dialog.show();
    std::vector<bool> changes;
    ui::app().onActiveChange = [&](bool active) { changes.push_back(active); };
    auto focus = [&](ui::Form& f, Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.windowID = windowId(f);
        push(e);
    };
    focus(form, SDL_WINDOWEVENT_FOCUS_GAINED);
    ui::app().processMessages();
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    // The keyboard passes from the main window to its dialog: still the active program.
    focus(form, SDL_WINDOWEVENT_FOCUS_LOST);
    // Both events are handled in one pass, so the short gap between loss and gain must not be
    // reported as inactive.
    focus(dialog, SDL_WINDOWEVENT_FOCUS_GAINED);
    ui::app().processMessages();
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    focus(dialog, SDL_WINDOWEVENT_FOCUS_LOST);  // another program's window in front
    ui::app().processMessages();
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    focus(form, SDL_WINDOWEVENT_FOCUS_GAINED);
    ui::app().processMessages();
    ui::app().minimize();  // a window manager may leave the focus on a minimised window
    ui::app().processMessages();
    // The gain added true, and minimising alone added the last false, without any event for a lost
    // focus.
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(ui::app().active());
}

// The handler calls minimize itself, so neither that nested call nor a repeated event may run it
// again before a restore. Events are processed one at a time, so each check sees the effect of a
// single event.
TEST_F(FormWindowTest, AMinimiseByTheWindowManagerRunsTheMinimiseHandlerOnceUntilTheRestore) {
    form.show();
    ui::app().mainForm = &form;
    ui::Form other;
    other.setBounds(10, 10, 40, 40);
    other.show();
    int minimises = 0, restores = 0;
    ui::app().onMinimize = [&] {
        ++minimises;
        ui::app().minimize();  // what the game's own minimise does on the way
    };
    ui::app().onRestore = [&] { ++restores; };
    auto windowEvent = [&](ui::Form& f, Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.windowID = windowId(f);
        push(e);
        ui::app().processMessages();
    };
    windowEvent(other, SDL_WINDOWEVENT_MINIMIZED);  // only the main window's minimise counts
    EXPECT_EQ(minimises, 0);
    windowEvent(form, SDL_WINDOWEVENT_MINIMIZED);
    // A second report while already minimised; the count stays at 1.
    windowEvent(form, SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(minimises, 1);
    EXPECT_TRUE(ui::app().minimized());
    windowEvent(form, SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(restores, 1);
    EXPECT_FALSE(ui::app().minimized());
    // The program's own minimise: the window manager's report of it runs nothing more.
    ui::app().minimize();
    windowEvent(form, SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(minimises, 1);
}

// The key events always name the main window. Where they end up depends only on whether a dialog
// owned by it is shown at that moment, even one that is not modal: main, dialog, then main again.
TEST_F(FormWindowTest, KeysForAWindowGoToItsShownDialog) {
    ui::Form dialog;
    dialog.owner = &form;
    dialog.setBounds(10, 10, 40, 40);
    logKeys(form, "main");
    logKeys(dialog, "dialog");
    form.show();
    auto keyToMain = [&] {
        SDL_Event e{};
        e.type = SDL_KEYUP;
        e.key.windowID = windowId(form);
        e.key.keysym.sym = SDLK_ESCAPE;
        push(e);
        ui::app().processMessages();
    };
    keyToMain();
    dialog.show();
    EXPECT_EQ(form.shownDialog(), &dialog);
    keyToMain();
    dialog.hide();
    EXPECT_EQ(form.shownDialog(), nullptr);
    keyToMain();
    EXPECT_EQ(log, (std::vector<std::string>{"main up 27", "dialog up 27", "main up 27"}));
}

// The events must arrive while showModal is running, so a timer queues them from inside the loop.
// The first tick sends a press to each window and a key to the main one; a later tick sees that
// the dialog got its press and closes it.
TEST_F(FormWindowTest, WhileADialogRunsModallyOtherWindowsTakeNoInput) {
    int mainPresses = 0, dialogPresses = 0, mainKeys = 0, dialogKeys = 0;
    form.onMouseDown = [&](MouseButton, ui::ShiftState, int, int) { ++mainPresses; };
    form.onKeyDown = [&](int&, ui::ShiftState) { ++mainKeys; };
    form.show();
    ui::Form dialog;
    dialog.setBounds(10, 10, 40, 40);
    dialog.onMouseDown = [&](MouseButton, ui::ShiftState, int, int) { ++dialogPresses; };
    dialog.onKeyDown = [&](int&, ui::ShiftState) { ++dialogKeys; };
    ui::Timer t;
    t.setOnTimer([&] {
        // This check comes first so that the events are not queued a second time once the dialog
        // has answered.
        if (dialogPresses > 0) {
            dialog.close();
            return;
        }
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.windowID = windowId(form);
        push(e);
        e.button.windowID = windowId(dialog);
        push(e);
        // A key typed while the main window kept the desktop's focus still answers the dialog.
        e = SDL_Event{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = windowId(form);
        e.key.keysym.sym = SDLK_ESCAPE;
        push(e);
    });
    t.setInterval(100);
    dialog.showModal();
    EXPECT_EQ(dialogPresses, 1);
    EXPECT_EQ(mainPresses, 0);
    EXPECT_EQ(dialogKeys, 1);
    EXPECT_EQ(mainKeys, 0);
}

// The colour key asks for a shaped window, which the dummy display can't provide. The form must
// then still open and present as a plain window.
TEST_F(FormWindowTest, ColourKeyedFormsStillOpenWhereShapesAreUnsupported) {
    form.colorKey = ui::rgb(255, 0, 255);
    form.alwaysOnTop = true;
    form.show();
    ASSERT_NE(form.native()->window, nullptr);
    EXPECT_TRUE(SDL_GetWindowFlags(form.native()->window) & SDL_WINDOW_ALWAYS_ON_TOP);
    ui::app().processMessages();
    EXPECT_EQ(form.native()->presents, 1);
    EXPECT_EQ(form.nativeWindowId(), 0u) << "the dummy display has no X11 window";
}

// Letters and digits become their upper-case ASCII codes, so SDLK_a, which is 97, gives 65.
// Function keys and keypad digits run in sequence: F4 is 115 and F12 eight more, keypad 0 is 96
// and 7 is 103. Both Enter keys give 13, and a key without a number, such as caps lock, gives 0.
TEST(VirtualKeys, SdlKeysBecomeTheClassicKeyNumbers) {
    const std::pair<SDL_Keycode, int> cases[] = {
        {SDLK_a, 'A'},       {SDLK_e, 69},        {SDLK_n, 78},      {SDLK_0, '0'},          {SDLK_9, '9'},
        {SDLK_RETURN, 13},   {SDLK_KP_ENTER, 13}, {SDLK_ESCAPE, 27}, {SDLK_F1, ui::key::f1}, {SDLK_F4, 115},
        {SDLK_F12, 123},     {SDLK_KP_0, 96},     {SDLK_KP_7, 103},  {SDLK_LEFT, 37},        {SDLK_DOWN, 40},
        {SDLK_BACKSPACE, 8}, {SDLK_DELETE, 46},   {SDLK_LSHIFT, 16}, {SDLK_RCTRL, 17},       {SDLK_CAPSLOCK, 0},
    };
    for (const auto& [sdl, expected] : cases) EXPECT_EQ(ui::virtualKey(sdl), expected) << SDL_GetKeyName(sdl);
}

TEST(ProgramIcon, EverySizeOfTheDesktopEntrysIconInTheLayoutOfTheWindowManagersProperty) {
    std::vector<long> icon;
    // The icon data arrives in parts; they are joined here in order, so the walk below need not
    // care where one part ends.
    ui::netWmIcon([&](std::span<const long> part) { icon.insert(icon.end(), part.begin(), part.end()); });
    std::vector<long> sizes;
    // Each image is its width, its height and then one value per pixel. The 32 image takes 2 +
    // 1024 values, so the next header is at 1026, and the one after it at 1026 + 2 + 2304 = 3332.
    // The condition makes sure both header values can be read.
    for (std::size_t at = 0; at + 1 < icon.size(); at += 2 + static_cast<std::size_t>(icon[at] * icon[at + 1])) {
        // Fatal, because the code below uses one edge for both directions.
        ASSERT_EQ(icon[at], icon[at + 1]) << "square";
        sizes.push_back(icon[at]);
        const long edge = icon[at];
        // Pixels follow the two header values row by row: in the 32 image, (0, 8) is 2 + 8 * 32 =
        // 258 values after the start. The cast makes a negative long huge, so the 32-bit check
        // catches a sign-extended colour.
        const auto pixel = [&](long x, long y) { return static_cast<unsigned long>(icon[at + 2 + y * edge + x]); };
        // Four stones fill the icon: its middle row holds opaque pixels, and no value exceeds 32 bits.
        bool opaque = false;
        for (long x = 0; x < edge; ++x) {
            EXPECT_LE(pixel(x, edge / 4), 0xFFFFFFFFul);
            // The top byte of a pixel is its alpha; 0xFF is fully opaque.
            opaque = opaque || (pixel(x, edge / 4) >> 24) == 0xFF;
        }
        EXPECT_TRUE(opaque) << edge;
    }
    EXPECT_EQ(sizes, (std::vector<long>{32, 48, 256}));
}

}  // namespace
