// The control tree and the mouse: who gets a press, its moves and its release, clicks, the pointer
// entering and leaving, hidden and disabled controls, z-order, pointers and repaint marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/application.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/screen.h"

namespace {

using ui::Control;
using ui::MouseButton;

// A 200 x 100 form with two side-by-side controls and a third one lying over both of them.
// Every event is written to `log` as "<control> <event> <x>,<y>".
class ControlTest : public ::testing::Test {
protected:
    // Mouse positions in the tests are relative to the form, so its place at 300,200 does not
    // enter into them. Where left and cover overlap, at x 40 to 59 and y 30 to 49, the stacking
    // order shows.
    void SetUp() override {
        ui::app().reset();
        form.name = "form";
        left.name = "left";
        right.name = "right";
        cover.name = "cover";
        form.setBounds(300, 200, 200, 100);
        left.setBounds(10, 10, 50, 50);
        right.setBounds(100, 10, 50, 50);
        cover.setBounds(40, 30, 80, 20);
        for (Control* c : std::vector<Control*>{&form, &left, &right, &cover}) record(*c);
        form.show();
        // Drops whatever showing the form may have logged, so a test starts with an empty log.
        take();
    }
    void TearDown() override { ui::app().reset(); }

    // The handlers keep a reference to the control and read its name when the event arrives. The
    // control must stay where it is for as long as they can be called, and the coordinates logged
    // are its own, not the form's.
    void record(Control& c) {
        auto at = [this, &c](const char* what, int x, int y) {
            log.push_back(c.name + " " + what + " " + std::to_string(x) + "," + std::to_string(y));
        };
        c.onMouseDown = [at](MouseButton, ui::ShiftState, int x, int y) { at("down", x, y); };
        c.onMouseUp = [at](MouseButton, ui::ShiftState, int x, int y) { at("up", x, y); };
        c.onMouseMove = [at](ui::ShiftState, int x, int y) { at("move", x, y); };
        c.onClick = [this, &c] { log.push_back(c.name + " click"); };
        c.onMouseEnter = [this, &c] { log.push_back(c.name + " enter"); };
        c.onMouseLeave = [this, &c] { log.push_back(c.name + " leave"); };
    }
    // Empties the log as it returns it, so a later check sees only what happened since the
    // previous one.
    std::vector<std::string> take() { return std::exchange(log, {}); }

    ui::Form form;
    // Declared after the form, the children are destroyed before it. A sibling made later lies
    // above the earlier ones, which puts cover on top.
    Control left{&form}, right{&form}, cover{&form};
    std::vector<std::string> log;
};

TEST_F(ControlTest, ThePressedControlGetsMovesAndReleaseWhereverThePointerGoes) {
    // Form position (20,20) is (10,10) within left. Later moves and the release are still given in
    // the coordinates of left, even negative or beyond its size: (250,-40) arrives as (240,-50).
    form.mouseDown(MouseButton::left, ui::shiftLeft, 20, 20);
    EXPECT_EQ(form.captured(), &left);
    form.mouseMove(ui::shiftLeft, 120, 20);   // over `right`
    form.mouseMove(ui::shiftLeft, 250, -40);  // outside the window
    form.mouseUp(MouseButton::left, ui::shiftNone, 110, 20);
    // Enter and leave follow the pointer during the capture, while moves and the release go to
    // left. Outside the window the form counts as entered, and the release looks again at what
    // lies under (110,20), which is right. No click is logged, since the release missed left.
    EXPECT_EQ(take(), (std::vector<std::string>{"left enter", "left down 10,10", "left leave", "right enter",
                                                "left move 110,10", "right leave", "form enter", "left move 240,-50",
                                                "left up 100,10", "form leave", "right enter"}));
    EXPECT_EQ(form.captured(), nullptr);
    form.mouseLeave();  // out of the window
    EXPECT_EQ(take(), (std::vector<std::string>{"right leave"}));
}

// The point (30,30) is still on left alone, because cover begins at x 40. A press marked as double
// gives no click even when it is released on the control.
TEST_F(ControlTest, AClickIsAPressAndALeftReleaseOnTheSameControl) {
    struct Case {
        const char* what;
        MouseButton button;
        ui::ShiftState press;
        int upX, upY;
        bool clicks;
    };
    const Case cases[] = {
        {"released on it", MouseButton::left, ui::shiftLeft, 30, 30, true},
        {"released beside it", MouseButton::left, ui::shiftLeft, 120, 20, false},
        {"right button", MouseButton::right, ui::shiftRight, 30, 30, false},
        {"second press of a double click", MouseButton::left, ui::shiftLeft | ui::shiftDouble, 30, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.mouseDown(c.button, c.press, 20, 20);
        form.mouseUp(c.button, ui::shiftNone, c.upX, c.upY);
        const auto events = take();
        const bool clicked = std::find(events.begin(), events.end(), "left click") != events.end();
        EXPECT_EQ(clicked, c.clicks);
    }
    // The click comes before the release.
    form.mouseDown(MouseButton::left, ui::shiftNone, 20, 20);
    form.mouseUp(MouseButton::left, ui::shiftNone, 20, 20);
    // No enter is logged because the last case left the pointer on left.
    EXPECT_EQ(take(), (std::vector<std::string>{"left down 10,10", "left click", "left up 10,10"}));
}

TEST_F(ControlTest, HiddenAndDisabledControlsTakeNoInput) {
    // (50, 40) lies on `cover`, which lies on `left`.
    EXPECT_EQ(form.controlAt(50, 40), &cover);
    cover.hide();
    EXPECT_EQ(form.controlAt(50, 40), &left);
    cover.show();
    // A disabled control does not swallow the pointer: the one beneath it is hit, just as when it
    // is hidden.
    cover.enabled = false;
    EXPECT_EQ(form.controlAt(50, 40), &left);

    // A hidden parent hides its children from the mouse too.
    Control inner(&right);
    inner.name = "inner";
    record(inner);
    inner.setBounds(0, 0, 50, 50);
    right.hide();
    EXPECT_FALSE(inner.showing());
    form.mouseDown(MouseButton::left, ui::shiftNone, 120, 20);
    form.mouseUp(MouseButton::left, ui::shiftNone, 120, 20);
    // rfind with position 0 tests for a prefix, so this accepts only events logged by the form
    // itself.
    for (const std::string& e : take()) EXPECT_EQ(e.rfind("form", 0), 0u) << e;
}

TEST_F(ControlTest, HidingThePressedControlEndsItsCapture) {
    form.mouseDown(MouseButton::left, ui::shiftNone, 20, 20);
    // Hiding takes the mouse away in the middle of a press. The release then goes to what is
    // visible at that point, the form, in the form's own coordinates. Counting single entries
    // leaves room for enter and leave events in between.
    left.hide();
    form.mouseUp(MouseButton::left, ui::shiftNone, 20, 20);
    const auto events = take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "left up 10,10"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "form up 20,20"), 1);
}

TEST_F(ControlTest, AControlDestroyedWhileItHoldsTheMouseIsForgotten) {
    // Held by a pointer so that it can be destroyed between press and release. It sits on a free
    // part of the form and has no handlers, so the log shows only where later events go.
    auto doomed = std::make_unique<Control>(&form);
    doomed->setBounds(160, 60, 30, 30);
    form.mouseDown(MouseButton::left, ui::shiftNone, 170, 70);
    form.focus(doomed.get());
    ASSERT_EQ(form.captured(), doomed.get());
    // The form refers to the control both as the holder of the mouse and as the focus. Both must
    // be cleared here, or the next move or release would reach a destroyed object.
    doomed.reset();
    EXPECT_EQ(form.captured(), nullptr);
    EXPECT_EQ(form.focusedControl(), nullptr);
    form.mouseMove(ui::shiftNone, 171, 71);
    form.mouseUp(MouseButton::left, ui::shiftNone, 171, 71);
    EXPECT_EQ(take().back(), "form up 171,71");
}

TEST_F(ControlTest, ZOrderDecidesWhoIsHitAndHitTestCanPassThePointerOn) {
    EXPECT_EQ(form.controlAt(50, 40), &cover);
    left.bringToFront();
    EXPECT_EQ(form.controlAt(50, 40), &left);
    left.sendToBack();
    EXPECT_EQ(form.controlAt(50, 40), &cover);

    // A control that does not take the mouse at a point lets the one below have it.
    struct Hole : Control {
        using Control::Control;
        // The x is counted from the control's own left edge at 40: form x 45 gives 5 and passes
        // through to cover, while 55 gives 15 and is taken.
        bool hitTest(int x, int) const override { return x >= 10; }
    } hole(&form);
    hole.setBounds(40, 30, 20, 20);
    EXPECT_EQ(form.controlAt(45, 35), &cover);
    EXPECT_EQ(form.controlAt(55, 35), &hole);
}

TEST_F(ControlTest, CoordinatesAndShowingFollowTheParents) {
    Control inner(&right);
    inner.setBounds(5, 7, 10, 10);
    // Offsets add up along the parents: 1 + 5 + 100 is 106 and 2 + 7 + 10 is 19. The form's own
    // position on the screen is not part of the sum.
    EXPECT_EQ(inner.toForm(ui::Point{1, 2}), (ui::Point{106, 19}));
    EXPECT_EQ(inner.fromForm(ui::Point{106, 19}), (ui::Point{1, 2}));
    EXPECT_EQ(&form, inner.form());
    EXPECT_TRUE(inner.showing());
    form.hide();
    // The inner control and its parent are still marked visible; a hidden form further up is
    // enough.
    EXPECT_FALSE(inner.showing());
    Control orphan;
    EXPECT_FALSE(orphan.showing());
    EXPECT_EQ(orphan.form(), nullptr);
}

// A control without a pointer number of its own takes the one from the closest parent that has
// one: inner takes 100 from right, left takes 99 from the form.
TEST_F(ControlTest, ThePointerIsThatOfTheControlOrItsNearestParent) {
    Control inner(&right);
    inner.setBounds(0, 0, 10, 10);
    right.cursor = 100;
    form.cursor = 99;
    EXPECT_EQ(inner.effectiveCursor(), 100);
    EXPECT_EQ(left.effectiveCursor(), 99);

    form.mouseMove(ui::shiftNone, 102, 12);
    EXPECT_EQ(ui::screen().currentCursor(), 100);
    form.mouseMove(ui::shiftNone, 20, 20);
    EXPECT_EQ(ui::screen().currentCursor(), 99);
    // While a control holds the mouse its pointer stays.
    inner.cursor = ui::cursor::none;
    form.mouseDown(MouseButton::left, ui::shiftNone, 102, 12);
    form.mouseMove(ui::shiftLeft, 20, 20);
    EXPECT_EQ(ui::screen().currentCursor(), ui::cursor::none);
    // The release ends the hold, and the pointer is chosen again for what lies under (20,20),
    // which is left with the form's 99.
    form.mouseUp(MouseButton::left, ui::shiftNone, 20, 20);
    EXPECT_EQ(ui::screen().currentCursor(), 99);
    // A new pointer number shows on the next pass of the loop, without a mouse move.
    left.cursor = 98;
    // The pointer still rests on left from the release above, so this pass has a changed number to
    // pick up.
    ui::app().processMessages();
    EXPECT_EQ(ui::screen().currentCursor(), 98);
}

TEST_F(ControlTest, OnlyChangesThatCanShowMarkTheFormForRepaint) {
    // Rendering clears the mark, so it comes before a check to make sure that the mark seen
    // belongs to the step just made.
    form.render();
    ASSERT_FALSE(form.dirty());

    Control hiddenParent(&form);
    hiddenParent.hide();
    form.render();
    Control inside(&hiddenParent);
    // Adding a child may itself leave a mark, so this pass removes it before the changes that are
    // tested.
    form.render();
    inside.setBounds(1, 2, 3, 4);
    inside.invalidate();
    EXPECT_FALSE(form.dirty()) << "a change inside a hidden branch";

    left.setPosition(12, 10);
    EXPECT_TRUE(form.dirty());
    form.render();
    // Setting the position it already has must not cost a repaint.
    left.setPosition(12, 10);
    EXPECT_FALSE(form.dirty()) << "no change at all";
    cover.hide();
    EXPECT_TRUE(form.dirty()) << "hiding uncovers what lay below";
}

}  // namespace
