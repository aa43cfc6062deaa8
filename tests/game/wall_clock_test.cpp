// The wall clock: where its hands end at given times, that one second is drawn once, the date line
// beside the face, and the covered face while the clock is switched off.
#include <gtest/gtest.h>

#include "game/play_scenario.h"
#include "game/shown_background.h"
#include "main_window/window_layout.h"

namespace {

game::TimeOfDay at(int hour, int minute, int second) { return game::TimeOfDay{2026, 12, 23, hour, minute, second}; }

class WallClock : public PlayScenario {
protected:
    void SetUp() override {
        PlayScenario::SetUp();
        settings::state().uhrda = true;
        game::wallClock().now = [this] { return time; };
    }
    ui::Color pixel(int x, int y) const { return piecePixel(form->hig.clockFace, x, y); }
    // Whether row y holds the colour somewhere from x0 to x1.
    bool rowHas(int y, int x0, int x1, ui::Color c) const {
        for (int x = x0; x <= x1; ++x)
            if (pixel(x, y) == c) return true;
        return false;
    }
    game::TimeOfDay time = at(12, 0, 0);
};

constexpr ui::Color secondColour = ui::rgb(255, 64, 64);
constexpr ui::Color minuteColour = ui::rgb(232, 232, 152);
constexpr ui::Color hourColour = ui::rgb(255, 204, 119);

struct HandsCase {
    int hour, minute, second;
    ui::Point hourEnd, minuteEnd, secondEnd;
};

// Worked out by hand from the clock's geometry: centre (655, 40), hands of 17, 22 and 23 pixels.
const HandsCase hands[] = {
    {12, 0, 0, {655, 23}, {655, 18}, {655, 17}},    // all three straight up
    {3, 0, 0, {672, 40}, {655, 18}, {655, 17}},     // the hour hand to the right
    {10, 30, 0, {643, 28}, {655, 61}, {655, 17}},   // hour hand between 10 and 11, minute hand down
    {18, 45, 30, {649, 56}, {633, 38}, {655, 63}},  // evening counts like morning
};

TEST_F(WallClock, HandsEndWhereTheTimeOfDayPutsThem) {
    for (const HandsCase& c : hands) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute << ":" << c.second);
        // Each time on a clock of its own: a step redraws only when the second hand moves.
        game::resetWallClockState();
        game::wallClock().now = [this] { return time; };
        time = at(c.hour, c.minute, c.second);
        game::wallClockStep();
        const game::WallClockState& w = game::wallClock();
        EXPECT_EQ(w.hour, c.hourEnd);
        EXPECT_EQ(w.minute, c.minuteEnd);
        EXPECT_EQ(w.second, c.secondEnd);
    }
}

TEST_F(WallClock, TwelveOClockDrawsTheSecondHandOverTheOthersAndLeavesOutTheEndPixels) {
    game::wallClockStep();
    const ui::Color face = main_window::layout().uhrfarbe;
    EXPECT_EQ(pixel(655, 18), secondColour);  // the second hand, drawn last, covers both others
    EXPECT_EQ(pixel(655, 30), secondColour);
    EXPECT_NE(pixel(655, 17), secondColour);  // a line leaves out its end point
    // Three o'clock: the hour hand lies to the right, the old hands are erased in the face colour.
    time = at(3, 0, 1);
    game::wallClockStep();
    EXPECT_EQ(pixel(660, 40), hourColour);
    EXPECT_EQ(pixel(671, 40), hourColour);
    EXPECT_NE(pixel(672, 40), hourColour);
    EXPECT_EQ(pixel(655, 20), minuteColour);  // the second hand has left the vertical
    EXPECT_TRUE(rowHas(22, 656, 657, secondColour));
    time = at(3, 0, 15);
    game::wallClockStep();
    EXPECT_FALSE(rowHas(22, 656, 657, secondColour));  // the old second hand is erased
    EXPECT_TRUE(rowHas(22, 656, 657, face));
    EXPECT_EQ(pixel(675, 40), secondColour);
    time = at(3, 30, 20);
    game::wallClockStep();
    EXPECT_EQ(pixel(655, 20), face);
}

TEST_F(WallClock, TwoTicksWithinOneSecondDrawNothingTheSecondTime) {
    time = at(6, 45, 9);
    game::wallClockStep();
    // Paint over the hands; a second step in the same second must leave the paint alone.
    ASSERT_EQ(form->hig.clockFace.bounds(), (ui::Rect{628, 13, 683, 68}));
    ui::Canvas& c = form->hig.clockFace.picture().canvas();
    c.brush.color = ui::rgb(1, 2, 3);
    c.brush.clear = false;
    c.fillRect(form->hig.clockFace.picture().bounds());
    game::wallClockStep();
    for (int y = 13; y < 68; ++y)
        for (int x = 628; x < 683; ++x) ASSERT_EQ(pixel(x, y), ui::rgb(1, 2, 3)) << x << "," << y;
    time = at(6, 45, 10);
    game::wallClockStep();
    bool drawn = false;
    for (int y = 13; y < 68; ++y)
        for (int x = 628; x < 683; ++x) drawn = drawn || pixel(x, y) == secondColour;
    EXPECT_TRUE(drawn);
}

TEST_F(WallClock, DateLineEndsFivePixelsLeftOfTheFaceAndFollowsTheSeconds) {
    time = at(6, 45, 9);
    openPlayPanel();
    movePanel(spot::plain);
    movePanel(spot::clockFace);
    EXPECT_TRUE(form->Label1.visible());
    EXPECT_EQ(form->Label1.caption(), "23.12.2026  06:45:09");
    EXPECT_EQ(form->Label1.right(), 628 - 5);
    time = at(6, 45, 10);
    runFor(1000);
    EXPECT_EQ(form->Label1.caption(), "23.12.2026  06:45:10");
    EXPECT_EQ(form->Label1.right(), 628 - 5);
    // Onto the score field: the hint takes the label's place and the seconds leave it alone.
    movePanel(spot::score);
    EXPECT_EQ(form->Label1.caption(), "Bestenliste");
    EXPECT_EQ(form->Label1.right(), 628 - 15);
    time = at(6, 45, 11);
    runFor(1000);
    EXPECT_EQ(form->Label1.caption(), "Bestenliste");
    movePanel(spot::plain);
    EXPECT_FALSE(form->Label1.visible());
}

TEST_F(WallClock, SwitchedOffTheFaceIsCoveredNoHandMovesAndHoveringShowsNothing) {
    settings::state().uhrda = false;
    openPlayPanel();
    EXPECT_TRUE(form->nouhr.visible());
    EXPECT_EQ(form->nouhr.bounds(), (ui::Rect{626, 11, 626 + 64, 11 + 58}));
    const ui::Picture before = form->hig.clockFace.picture();
    time = at(4, 10, 30);
    runFor(3000);
    for (int y = 13; y < 68; ++y)
        for (int x = 628; x < 683; ++x) ASSERT_EQ(pixel(x, y), before.pixel(x - 628, y - 13)) << x << "," << y;
    // The volume slider moves up over the face's middle; above it the cover takes the pointer.
    movePanel(spot::plain);
    movePanel(ui::Point{655, 25});
    EXPECT_FALSE(form->Label1.visible());
}

}  // namespace

namespace {

class ClockSwitch : public PlayScenario {
protected:
    void pressOn(const ui::Control& c, ui::MouseButton b) {
        const ui::Point p = c.toForm(ui::Point{5, 5});
        form->mouseDown(b, ui::shiftNone, p.x, p.y);
        form->mouseUp(b, ui::shiftNone, p.x, p.y);
    }
};

TEST_F(ClockSwitch, EveryPressTogglesTheClockAndShowsExactlyOneMark) {
    ASSERT_FALSE(settings::state().uhrda);
    EXPECT_TRUE(form->nein.visible());
    EXPECT_FALSE(form->haken.visible());
    // Any button, on the plate or on either mark.
    pressOn(form->fuhr, ui::MouseButton::right);
    EXPECT_TRUE(settings::state().uhrda);
    EXPECT_TRUE(form->haken.visible());
    EXPECT_FALSE(form->nein.visible());
    pressOn(form->haken, ui::MouseButton::left);
    EXPECT_FALSE(settings::state().uhrda);
    EXPECT_FALSE(form->haken.visible());
    EXPECT_TRUE(form->nein.visible());
    pressOn(form->nein, ui::MouseButton::middle);
    EXPECT_TRUE(settings::state().uhrda);
    EXPECT_EQ(form->haken.left() - form->fuhr.left(), 40);
    EXPECT_EQ(form->haken.top() - form->fuhr.top(), 29);
}

TEST_F(ClockSwitch, ThePlayPanelOpenedWithTheClockOnShowsTheHandsAtOnce) {
    pressOn(form->fuhr, ui::MouseButton::left);
    game::wallClock().now = [] { return game::TimeOfDay{2026, 12, 23, 12, 0, 0}; };
    openPlayPanel();
    EXPECT_FALSE(form->nouhr.visible());
    EXPECT_EQ(game::wallClock().second, (ui::Point{655, 17}));
    EXPECT_EQ(piecePixel(form->hig.clockFace, 655, 25), ui::rgb(255, 64, 64));
}

}  // namespace
