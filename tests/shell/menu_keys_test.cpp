// The menu from the keyboard: the frame over every control in reading order, Space and Enter as a
// click on the framed control, Left and Right as one step of a dial, the selector or the mouse
// speed, the frame taken away by the mouse; F1 for the help and the help's scroll keys; the colour
// aid's key and switch; Enter on the notice.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "settings/settings.h"
#include "shell/menu_keys.h"
#include "shell_scenario.h"

namespace {

// Fixture with the menu open and the frame still hidden. Keys go straight to the main window's
// handlers, and the results are read from the controls, the shared settings and
// shell::menuFocus().
class MenuKeys : public ShellScenario {
protected:
    void SetUp() override {
        ShellScenario::SetUp();
        openMenu();
    }
    // Sends a whole keystroke, press and release, so the tests need not know which half the menu
    // acts on.
    void key(int k, ui::ShiftState s = ui::shiftNone) {
        form->keyDown(k, s);
        form->keyUp(k, s);
    }
    // The frame brought up and sent to stop `n`.
    void frameOn(int n) {
        // The first Tab shows a hidden frame at the stop it last had, but moves a visible one on.
        // With the frame already showing on `n` the loop therefore goes once round all 14 stops
        // and ends on `n` again. A stop outside 0 to 13 would never be reached and the loop would
        // not end.
        key(ui::key::tab);
        while (shell::menuFocus().stop != n) key(ui::key::tab);
    }
    ui::Rect frame() const { return form->menuFocus.bounds(); }
};

TEST_F(MenuKeys, TabWalksEveryControlInReadingOrderAndRoundAgainShiftTabBack) {
    EXPECT_FALSE(form->menuFocus.visible());
    key(ui::key::space);  // without the frame Space means nothing
    EXPECT_FALSE(form->menuFocus.visible());
    const ui::Rect s = form->schwierig.bounds();
    // Most stops are framed by the bounds of their control. The colour aid's frame spans picture
    // and caption together, and the last five stops are fields within the one control `schwierig`,
    // each 56 wide and 59 apart: the third, stop 11, runs from s.left + 126 to s.left + 182.
    const ui::Rect expected[] = {
        form->fuhr.bounds(),
        form->maus.bounds(),
        form->gross.bounds(),
        form->neu.bounds(),
        form->frage.bounds(),
        form->ende.bounds(),
        form->zeitb.bounds(),
        ui::Rect{form->farbe.left() - 4, form->farbe.top() - 4, form->farbe.right() + 4, form->farbeText.bottom() + 2},
        form->stille.bounds(),
        ui::Rect{s.left + 8, s.top + 18, s.left + 64, s.top + 114},
        ui::Rect{s.left + 8 + 59, s.top + 18, s.left + 64 + 59, s.top + 114},
        ui::Rect{s.left + 8 + 2 * 59, s.top + 18, s.left + 64 + 2 * 59, s.top + 114},
        ui::Rect{s.left + 8 + 3 * 59, s.top + 18, s.left + 64 + 3 * 59, s.top + 114},
        ui::Rect{s.left + 8 + 4 * 59, s.top + 18, s.left + 64 + 4 * 59, s.top + 114},
    };
    ASSERT_EQ(shell::menuStops(), 14);
    for (int i = 0; i < 14; ++i) {
        key(ui::key::tab);  // the first only brings the frame up, on the first control
        SCOPED_TRACE(i);
        EXPECT_TRUE(form->menuFocus.visible());
        EXPECT_EQ(frame(), expected[i]);
    }
    EXPECT_EQ(frame(), expected[13]) << "the last stone's lamp is inside the panel";
    EXPECT_LE(expected[13].right, form->Panel1.width());
    key(ui::key::tab);
    EXPECT_EQ(frame(), expected[0]) << "after the last control the first";
    key(ui::key::tab, ui::shiftShift);
    EXPECT_EQ(frame(), expected[13]) << "and back";
    // Up and Down walk the stops like Shift+Tab and Tab: 13 to 12 and back to 13, from where Right
    // wraps to 0.
    key(ui::key::up);
    EXPECT_EQ(frame(), expected[12]);
    key(ui::key::down);
    key(ui::key::right);  // a stone has no steps: Right moves on
    EXPECT_EQ(frame(), expected[0]);
}

// The cases form one chain on the same settings: each `before` is the default or what an earlier
// case left behind, so their order matters. Space and Enter turn the size knob round from 10 to 8,
// while Left and Right stop at the ends 8 and 10.
TEST_F(MenuKeys, SpaceEnterLeftAndRightDoWhatTheClicksDo) {
    using S = settings::Settings;
    struct Case {
        const char* what;
        int stop;
        int key;
        std::function<int(const S&)> read;
        int before, after;
    };
    const auto size = [](const S& s) { return s.grsse; };
    const auto length = [](const S& s) { return s.zeit; };
    // Packs both sound switches into one number: 0 is silence, 1 effects only, 2 music only, 3
    // both.
    const auto sound = [](const S& s) { return 2 * s.musik + s.ton; };
    const auto speed = [](const S& s) { return s.gm; };
    const Case cases[] = {
        {"clock switch", 0, ui::key::space, [](const S& s) { return int(s.uhrda); }, 0, 1},
        {"clock switch again by Enter", 0, ui::key::enter, [](const S& s) { return int(s.uhrda); }, 1, 0},
        {"mouse speed up", 1, ui::key::right, speed, 3, 4},
        {"mouse speed down", 1, ui::key::left, speed, 4, 3},
        {"size knob: 10 round to 8", 2, ui::key::space, size, 10, 8},
        {"size left at 8 stays", 2, ui::key::left, size, 8, 8},
        {"size right", 2, ui::key::right, size, 8, 9},
        {"size right again", 2, ui::key::right, size, 9, 10},
        {"size right at 10 stays", 2, ui::key::right, size, 10, 10},
        {"length knob: 15 to 20", 6, ui::key::enter, length, 15, 20},
        {"length left", 6, ui::key::left, length, 20, 15},
        {"colour aid", 7, ui::key::space, [](const S& s) { return int(s.farbhilfe); }, 0, 1},
        {"selector knob: effects only up to silence", 8, ui::key::space, sound, 1, 0},
        {"selector left at the top stays", 8, ui::key::left, sound, 0, 0},
        {"selector right to the bottom", 8, ui::key::right, sound, 0, 1},
        {"Blitz", 9, ui::key::space, [](const S& s) { return int(s.blitz); }, 1, 0},
        {"Zeitjoker", 10, ui::key::space, [](const S& s) { return int(s.joker); }, 1, 0},
        {"Joker", 11, ui::key::space, [](const S& s) { return int(s.rad); }, 0, 1},
        {"Warnlampe", 12, ui::key::space, [](const S& s) { return int(s.lampe); }, 0, 1},
        {"Wanderstein", 13, ui::key::enter, [](const S& s) { return int(s.wanderer); }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frameOn(c.stop);
        // Checked before the key so that a broken chain stops at the first wrong case instead of
        // failing in all that follow.
        ASSERT_EQ(c.read(settings::state()), c.before);
        key(c.key);
        EXPECT_EQ(c.read(settings::state()), c.after);
        EXPECT_EQ(shell::menuFocus().stop, c.stop) << "a step keeps the frame where it is";
    }
    // The clock switch was pressed twice, so its tick must be hidden again, while the colour aid
    // was switched once and its caption stays on AN.
    EXPECT_TRUE(form->haken.visible() == settings::state().uhrda);
    EXPECT_EQ(form->farbeText.caption(), "FARBHILFE AN");
}

TEST_F(MenuKeys, TheButtonsAndTheHelpByTheirFrameAndByF1) {
    frameOn(4);
    key(ui::key::space);
    EXPECT_TRUE(help->visible()) << "the question mark";
    // The release of Escape alone closes the help.
    help->keyUp(ui::key::escape, ui::shiftNone);
    EXPECT_FALSE(help->visible());
    key(ui::key::f1);
    EXPECT_TRUE(help->visible());
    help->close();
    // The frame only walks forward here, so from stop 4 it reaches stop 3 by way of the last stop
    // and the first.
    frameOn(3);
    key(ui::key::enter);
    EXPECT_TRUE(form->Panel2.visible()) << "NEU";
    EXPECT_FALSE(form->Panel1.visible());
}

TEST_F(MenuKeys, AMouseMoveTakesTheFrameAwayAndTheNextKeyBringsItBackWhereItWas) {
    frameOn(6);
    // Bare panel, a button and a dial: the frame must go whatever the pointer is over.
    for (ui::Control* over : std::initializer_list<ui::Control*>{&form->Panel1, &form->neu, &form->gross}) {
        const ui::Point p = over->toForm(ui::Point{5, 5});
        form->mouseMove(ui::shiftNone, p.x, p.y);
        EXPECT_FALSE(form->menuFocus.visible());
        key(ui::key::space);
        // Stop 6 is the length dial, so a Space that got through would have turned 15 into 20.
        EXPECT_EQ(settings::state().zeit, 15) << "Space without the frame does nothing";
        // This Tab only shows the frame again; had it also moved, the stop would be 7.
        key(ui::key::tab);
        EXPECT_TRUE(form->menuFocus.visible());
        EXPECT_EQ(shell::menuFocus().stop, 6);
    }
    // The frame takes no click: a press through it reaches the dial.
    const ui::Point knob = form->zeitb.toForm(ui::Point{69, 88});
    // The last pass left the frame showing around this very dial. The press alone turns it, with
    // no release sent.
    form->mouseDown(ui::MouseButton::left, ui::shiftLeft, knob.x, knob.y);
    EXPECT_EQ(settings::state().zeit, 20);
}

TEST_F(MenuKeys, TheHelpScrollsByLinePageAndToItsEnds) {
    key(ui::key::f1);
    ASSERT_TRUE(help->visible());
    const auto down = [&](int k) { help->keyDown(k, ui::shiftNone); };
    // A page is one line less than fits, so one line stays in sight across a page step: with 20
    // lines fitting, 19.
    const int page = help->Memo1.height() / help->Memo1.lineHeight() - 1;
    down(ui::key::down);
    EXPECT_EQ(help->Memo1.topLine(), 1);
    down(ui::key::pageDown);
    EXPECT_EQ(help->Memo1.topLine(), 1 + page);
    down(ui::key::up);
    EXPECT_EQ(help->Memo1.topLine(), page);
    down(ui::key::end);
    // The slider `lfr` runs from T0 to T1, and the top line is its distance from T0 divided by
    // pixelsPerLine.
    EXPECT_EQ(help->lfr.top(), TForm5::T1);
    EXPECT_EQ(help->Memo1.topLine(), (TForm5::T1 - TForm5::T0) / TForm5::pixelsPerLine);
    EXPECT_GE(help->Memo1.topLine() + help->Memo1.height() / help->Memo1.lineHeight(),
              static_cast<int>(help->Memo1.lines.size()) - 1)
        << "the closing line is in sight (the one after it is empty)";
    down(ui::key::pageDown);
    EXPECT_EQ(help->lfr.top(), TForm5::T1) << "no further";
    down(ui::key::pageUp);
    // Page Up counts from T1 itself, which shows that the Page Down at the end left no hidden
    // overshoot.
    EXPECT_EQ(help->lfr.top(), TForm5::T1 - page * TForm5::pixelsPerLine);
    down(ui::key::home);
    EXPECT_EQ(help->lfr.top(), TForm5::T0);
    down(ui::key::up);
    EXPECT_EQ(help->lfr.top(), TForm5::T0);
    help->keyUp(ui::key::escape, ui::shiftNone);
    EXPECT_FALSE(help->visible());
}

TEST_F(MenuKeys, FAndTheSwitchTurnTheColourAidAndTheMenuShowsItsPalette) {
    // Samples one pixel inside each of six fields 28 pixels apart; field 5 is read at x = 152.
    const auto face = [&](int i) { return form->farbe.picture().pixel(i * 28 + 12, 12); };
    EXPECT_EQ(face(0), ui::rgb(255, 0, 0));
    EXPECT_EQ(form->farbeText.caption(), "FARBHILFE AUS");
    key('F');
    EXPECT_TRUE(settings::state().farbhilfe);
    EXPECT_EQ(form->farbeText.caption(), "FARBHILFE AN");
    const ui::Color aid[] = {ui::rgb(81, 11, 106), ui::rgb(155, 46, 231), ui::rgb(218, 151, 255),
                             ui::rgb(0, 94, 0),    ui::rgb(213, 232, 32), ui::rgb(143, 148, 1)};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(face(i), aid[i]) << i;
    // The help is opened only so that the click on the caption has something to close.
    help->show();
    click(*form, form->farbeText, 5, 5);
    EXPECT_FALSE(settings::state().farbhilfe);
    EXPECT_FALSE(help->visible()) << "as every option of the menu, it closes the help";
    // The last field has its ordinary colour again, so the picture is redrawn on switching off as
    // well as on.
    EXPECT_EQ(face(5), ui::rgb(153, 51, 0));
}

TEST_F(MenuKeys, TheNoticeClosesWithEnterAsWithEscape) {
    for (int k : {ui::key::enter, ui::key::escape}) {
        notice->show();
        notice->keyDown(k, ui::shiftNone);
        notice->keyUp(k, ui::shiftNone);
        EXPECT_FALSE(notice->visible()) << k;
    }
}

// The notice closes on the release of Enter only if it also saw the press. Otherwise the tail of
// an Enter typed elsewhere would close it before it could be read.
TEST_F(MenuKeys, TheReleaseOfAnEnterPressedBeforeTheNoticeCameLeavesItUp) {
    notice->show();
    notice->keyUp(ui::key::enter, ui::shiftNone);  // the Enter that finished a name, say
    EXPECT_TRUE(notice->visible());
    notice->keyDown(ui::key::enter, ui::shiftNone);
    notice->keyUp(ui::key::enter, ui::shiftNone);
    EXPECT_FALSE(notice->visible());
}

}  // namespace
