// The game's keys in each phase: N and E on the menu, Escape one step back from anywhere.
#include <gtest/gtest.h>

#include <string>

#include "game/game_clock.h"
#include "game/play_scenario.h"

namespace {

using Keyboard = PlayScenario;

struct MenuKeyCase {
    std::string name;
    int key;
    ui::ShiftState shift;
    bool opensPlayPanel;  // otherwise the program ends
};

const MenuKeyCase menuKeys[] = {
    {"N", 'N', ui::shiftShift, true},
    {"n", 'N', ui::shiftNone, true},
    {"E", 'E', ui::shiftShift, false},
    {"e", 'E', ui::shiftNone, false},
    {"Escape", ui::key::escape, ui::shiftNone, false},
};

TEST_F(Keyboard, OnTheMenuNOpensThePlayPanelWhileEAndEscapeEndTheProgram) {
    for (const MenuKeyCase& c : menuKeys) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        key(c.key, c.shift);
        EXPECT_EQ(form->Panel2.visible(), c.opensPlayPanel);
        EXPECT_EQ(ui::app().terminated(), !c.opensPlayPanel);
    }
}

TEST_F(Keyboard, OnTheIdlePlayPanelNAndEDoNothingAndEscapeReturnsToTheMenu) {
    openPlayPanel();
    key('N');
    key('E');
    EXPECT_TRUE(form->Panel2.visible());
    EXPECT_FALSE(ui::app().terminated());
    movePanel(spot::score);
    ASSERT_TRUE(form->Label1.visible());
    key(ui::key::escape);
    EXPECT_TRUE(onMenu());
    EXPECT_FALSE(form->Label1.visible());
    EXPECT_FALSE(ui::app().terminated());
    EXPECT_EQ(form->Timer3.interval(), 1000);  // left ticking, unlike ENDE
}

TEST_F(Keyboard, EscapeDuringAGamePausesAndAsksUntilTheQuestionIsAnswered) {
    startGameWithAStone();
    runFor(2500);
    const int seconds = game::clock().zeitablauf;
    key(ui::key::escape);
    EXPECT_TRUE(forme->visible());
    EXPECT_TRUE(game::state().warten);
    runFor(5000);
    EXPECT_EQ(game::clock().zeitablauf, seconds);
    // Escape on the main window again neither answers nor resumes.
    key(ui::key::escape);
    EXPECT_TRUE(forme->visible());
    EXPECT_TRUE(game::state().warten);
    EXPECT_TRUE(game::state().lauf);
    clickConfirmation(spot::no);
    EXPECT_FALSE(game::state().warten);
    runFor(1000);
    EXPECT_EQ(game::clock().zeitablauf, seconds + 1);
}

TEST_F(Keyboard, EscapeWhileTheEndOfAGameIsHandledDoesNothingAndIsNotConsumed) {
    startGameWithAStone();
    game::state().flag = true;
    int k = ui::key::escape;
    game::FormKeyUp(k, ui::shiftNone);
    EXPECT_EQ(k, ui::key::escape);
    EXPECT_FALSE(forme->visible());
    EXPECT_FALSE(game::state().warten);
    game::state().flag = false;
    game::FormKeyUp(k, ui::shiftNone);
    EXPECT_EQ(k, 0);
    EXPECT_TRUE(forme->visible());
}

TEST_F(Keyboard, EscapeOnTheBestListClosesIt) {
    startGameWithAStone();
    probeAt(100, [this] { forme->keyUp(ui::key::enter, ui::shiftNone); });
    clickPanel(spot::start);
    ASSERT_TRUE(form->Panel3.visible());
    key(ui::key::escape);
    EXPECT_FALSE(form->Panel3.visible());
    EXPECT_TRUE(form->Panel2.visible());
    EXPECT_EQ(form->Timer1.interval(), 0);  // the header stops blinking
}

}  // namespace
