// The function bar's regions on the play panel, its hints, and the menu's NEU and ENDE buttons.
#include <gtest/gtest.h>

#include <set>

#include "game/game_clock.h"
#include "game/play_scenario.h"
#include "staged_game.h"

namespace {

using FunctionBar = PlayScenario;

// Letting go away from START takes the pressed look back while lauf is false; in a running game
// the same gesture leaves form->ru on the panel.
TEST_F(FunctionBar, StartPressedAndReleasedElsewhereIsTakenBackOnlyWhileNoGameRuns) {
    openPlayPanel();
    pressPanel(spot::start);
    EXPECT_TRUE(form->ru.visible());
    releasePanel(spot::plain);
    EXPECT_FALSE(form->ru.visible());
    EXPECT_FALSE(game::model().lauf);

    startGameWithAStone();
    ASSERT_FALSE(form->ru.visible()) << "the first stone takes the START overlay away";
    pressPanel(spot::start);
    releasePanel(spot::plain);
    EXPECT_TRUE(form->ru.visible());  // the pressed look stays until the next stone
    // The overlay now takes the press itself: START does not ask.
    clickPanel(spot::start);
    EXPECT_FALSE(forme->visible());
    EXPECT_FALSE(game::state().warten);
}

TEST_F(FunctionBar, StartOnTheIdlePanelBeginsAGame) {
    openPlayPanel();
    clickPanel(spot::start);
    EXPECT_TRUE(game::model().lauf);
    EXPECT_FALSE(game::state().warten);
    EXPECT_TRUE(form->ru.visible());  // in its look for a game without a stone yet
    EXPECT_FALSE(forme->visible());
}

TEST_F(FunctionBar, StartDuringAGameAnsweredNoGoesOnWithTheSameTimeAndScore) {
    startGameWithAStone();
    runFor(3500);
    const int seconds = game::model().zeitablauf, score = game::model().punkte;
    ASSERT_GE(seconds, 3);
    // clickPanel below does not return until the question is answered, so the answer has to be
    // queued before the click. Queued after it, nothing would close the question.
    probeAt(4000, [this] {
        EXPECT_TRUE(forme->visible());
        EXPECT_EQ(forme->nurweg, TForme::startMode);
        clickConfirmation(spot::no);
    });
    clickPanel(spot::start);  // returns once the question is answered
    EXPECT_FALSE(forme->visible());
    EXPECT_EQ(game::model().zeitablauf, seconds);  // the clock stood still while it asked
    EXPECT_EQ(game::model().punkte, score);
    EXPECT_TRUE(game::model().lauf);
    EXPECT_FALSE(game::state().warten);
    EXPECT_FALSE(form->ru.visible());
    EXPECT_FALSE(form->Panel3.visible());
    runFor(1000);
    EXPECT_EQ(game::model().zeitablauf, seconds + 1);
}

TEST_F(FunctionBar, StartDuringAGameConfirmedOpensTheBestListAtOnce) {
    startGameWithAStone();
    probeAt(500, [this] { forme->keyUp(ui::key::enter, ui::shiftNone); });
    const std::uint64_t before = clock.now();
    clickPanel(spot::start);
    // The answer is set for 500, which leaves a margin of about 100 ms. The 1.5 seconds that a
    // game ended by time-out waits before its list would break this limit.
    EXPECT_LE(clock.now() - before, 600u);  // no pause before the list
    EXPECT_TRUE(form->Panel3.visible());
    EXPECT_FALSE(game::model().lauf);
    EXPECT_EQ(form->Timer1.interval(), 900);  // the header starts blinking 0.9 s later
}

TEST_F(FunctionBar, AfterStartConfirmedTheHeaderBlinksFrom900MsOnAtUnevenIntervals) {
    endGameWithScore(0);
    ASSERT_TRUE(form->Panel3.visible());
    // 899 ms stops just short of the first tick and 2 more reach 901, so the test does not depend
    // on what happens at exactly 900.
    runFor(899);
    EXPECT_FALSE(form->Image4.visible());
    runFor(2);
    EXPECT_TRUE(form->Image4.visible());
    std::set<int> intervals;
    for (int tick = 0; tick < 30; ++tick) {
        // Read the interval before waiting, as a tick may set a new one. Waiting exactly that long
        // has to bring one change of Image4; with none, or with two, it would look as before and
        // ASSERT_NE would fail.
        const int interval = form->Timer1.interval();
        ASSERT_GE(interval, 125);
        ASSERT_LE(interval, 724);
        intervals.insert(interval);
        const bool lit = form->Image4.visible();
        runFor(interval);
        ASSERT_NE(form->Image4.visible(), lit) << "tick " << tick;
    }
    // A fixed interval would leave one value in the set and an alternating one two. Asking for at
    // least 6 among 30 still leaves plenty of room for repeats.
    EXPECT_GT(intervals.size(), 5u);
    key(ui::key::escape);
    EXPECT_FALSE(form->Image4.visible());
    EXPECT_EQ(form->Timer1.interval(), 0);
}

TEST_F(FunctionBar, ScoreFieldShowsTheListForInformationWhileARunningGameWaits) {
    startGameWithAStone();
    runFor(2500);
    const int seconds = game::model().zeitablauf;
    // Carries the sight of the open list out of the probe. Once clickPanel has returned, Panel3 is
    // hidden again, so a check there could not tell that it had been shown.
    bool shown = false;
    probeAt(3000, [&] {
        shown = form->Panel3.visible();
        EXPECT_EQ(form->Label6.caption(), "Information");
        EXPECT_FALSE(form->Edit1.visible());
        EXPECT_TRUE(game::state().warten);
        EXPECT_EQ(game::model().zeitablauf, seconds);
        key(ui::key::escape);
    });
    clickPanel(spot::score);  // returns once the list is closed
    EXPECT_TRUE(shown);
    EXPECT_FALSE(form->Panel3.visible());
    EXPECT_TRUE(game::model().lauf);
    EXPECT_FALSE(game::state().warten);
    EXPECT_EQ(game::model().zeitablauf, seconds);
    runFor(1000);
    EXPECT_EQ(game::model().zeitablauf, seconds + 1);
}

TEST_F(FunctionBar, ScoreFieldOnTheIdlePanelShowsTheListAndEnterTakesItAway) {
    openPlayPanel();
    probeAt(500, [this] {
        EXPECT_TRUE(form->Panel3.visible());
        EXPECT_EQ(form->Label6.caption(), "Information");
        enter();
    });
    clickPanel(spot::score);
    EXPECT_FALSE(form->Panel3.visible());
    EXPECT_TRUE(form->Panel2.visible());
    EXPECT_FALSE(game::model().lauf);
}

TEST_F(FunctionBar, EndeOnTheIdlePanelReturnsToTheMenuAtOnce) {
    openPlayPanel();
    pressPanel(spot::ende);
    EXPECT_TRUE(form->eu.visible());
    releasePanel(spot::ende);
    EXPECT_TRUE(onMenu());
    EXPECT_FALSE(form->eu.visible());
    EXPECT_FALSE(forme->visible());
    // ENDE also stops the timers; Escape from the same idle panel leaves Timer3 at 1000 ms.
    EXPECT_TRUE(allTimersStopped());
}

TEST_F(FunctionBar, EndeDuringAGameAsksFirst) {
    startGameWithAStone();
    // The leftover answer makes the check for 0 meaningful: opening the question must clear
    // nurweg, or an old no could pass for the new answer.
    forme->nurweg = TForme::answeredNo;  // left from an earlier question
    // Unlike START, this click returns with the question still open. The test can therefore go on
    // pressing the bar behind it and answer without a probe.
    clickPanel(spot::ende);
    EXPECT_TRUE(forme->visible());
    EXPECT_EQ(forme->nurweg, 0);
    EXPECT_TRUE(game::state().warten);
    EXPECT_FALSE(form->eu.visible());
    EXPECT_TRUE(form->Panel2.visible());
    // While it asks, the function bar does nothing.
    pressPanel(spot::start);
    EXPECT_FALSE(form->ru.visible());
    releasePanel(spot::start);
    clickPanel(spot::ende);
    EXPECT_FALSE(form->eu.visible());
    clickConfirmation(spot::yes);
    EXPECT_TRUE(onMenu());
}

TEST_F(FunctionBar, NothingHappensWhileTheEndOfAGameIsHandled) {
    openPlayPanel();
    // Set by hand on an idle panel, where START would otherwise begin a game, so this flag alone
    // holds the buttons back.
    game::handlingEnd(true);
    pressPanel(spot::start);
    EXPECT_FALSE(form->ru.visible());
    releasePanel(spot::start);
    EXPECT_FALSE(game::model().lauf);
    clickPanel(spot::ende);
    EXPECT_TRUE(form->Panel2.visible());
}

TEST_F(FunctionBar, ScoreFieldHintEndsFifteenPixelsLeftOfTheClockAndEveryReleaseHidesIt) {
    openPlayPanel();
    movePanel(spot::score);
    ASSERT_TRUE(form->Label1.visible());
    EXPECT_EQ(form->Label1.caption(), "Bestenliste");
    EXPECT_EQ(form->Label1.right(), 628 - 15);
    EXPECT_EQ(form->Label1.top(), 7);
    // No move comes before this press, so the hint cannot have gone merely because the pointer
    // left the score field. The moves further down cover that second way.
    pressPanel(spot::plain);
    releasePanel(spot::plain);
    EXPECT_FALSE(form->Label1.visible());
    movePanel(spot::score);
    movePanel(spot::plain);
    EXPECT_FALSE(form->Label1.visible());
}

class MenuButtons : public PlayScenario {
protected:
    // Takes x and y relative to c and converts them, so a test can name a point on a button
    // without knowing where the button lies.
    void moveOn(const ui::Control& c, int x, int y) {
        const ui::Point p = c.toForm(ui::Point{x, y});
        form->mouseMove(ui::shiftNone, p.x, p.y);
    }
    void clickOn(const ui::Control& c, int x, int y) {
        const ui::Point p = c.toForm(ui::Point{x, y});
        form->mouseDown(ui::MouseButton::left, ui::shiftNone, p.x, p.y);
        form->mouseUp(ui::MouseButton::left, ui::shiftNone, p.x, p.y);
    }
    // Subtracts left and top as they are, without toForm, so both controls must have the same
    // parent. A face at 110, 61 on a button at 100, 50 gives 10, 11.
    ui::Point faceOffset(const ui::Control& face, const ui::Control& button) const {
        return ui::Point{face.left() - button.left(), face.top() - button.top()};
    }
};

TEST_F(MenuButtons, HoverFacesShowOverTheirButtonsAndGoWhenThePointerLeaves) {
    struct Case {
        ui::Image& button;
        ui::Image& face;
    };
    for (Case c : {Case{form->neu, form->neu2}, Case{form->ende, form->ende2}}) {
        SCOPED_TRACE(c.button.name);
        moveOn(form->Panel1, 5, 5);
        moveOn(c.button, 3, 3);
        EXPECT_TRUE(c.face.visible());
        // The point (3, 3) lies left of and above the face. Passing from button to face must not
        // count as leaving, or the face would vanish under the pointer.
        moveOn(c.button, 60, 30);  // onto the face itself
        EXPECT_TRUE(c.face.visible());
        moveOn(form->Panel1, 5, 5);
        EXPECT_FALSE(c.face.visible());
    }
}

TEST_F(MenuButtons, NeuOpensThePlayPanelAndLeavesItsFaceInPlaceWhetherClickedOrKeyed) {
    // A shift left over from a press would add up from round to round, so three rounds show that
    // clicking and keying both keep the offset.
    for (int round = 0; round < 3; ++round) {
        moveOn(form->neu, 60, 30);
        clickOn(form->neu, 60, 30);
        EXPECT_TRUE(form->Panel2.visible());
        EXPECT_FALSE(form->Panel1.visible());
        EXPECT_EQ(faceOffset(form->neu2, form->neu), (ui::Point{10, 11}));
        key(ui::key::escape);
        ASSERT_TRUE(onMenu());
        EXPECT_FALSE(form->neu2.visible()) << "the face went with the menu";
        moveOn(form->ende, 60, 30);
        key('N');
        EXPECT_TRUE(form->Panel2.visible());
        EXPECT_EQ(faceOffset(form->neu2, form->neu), (ui::Point{10, 11}));
        key(ui::key::escape);
        EXPECT_FALSE(form->ende2.visible());
    }
}

TEST_F(MenuButtons, APressMovesTheFaceDownRightUntilTheRelease) {
    moveOn(form->ende, 60, 30);
    const ui::Point p = form->ende2.toForm(ui::Point{20, 20});
    form->mouseDown(ui::MouseButton::left, ui::shiftNone, p.x, p.y);
    EXPECT_EQ(faceOffset(form->ende2, form->ende), (ui::Point{10, 11}));
    form->mouseUp(ui::MouseButton::left, ui::shiftNone, p.x, p.y);
    // At rest the offset is 9, 10; the press adds one pixel each way for 10, 11, and the release
    // takes it back.
    EXPECT_EQ(faceOffset(form->ende2, form->ende), (ui::Point{9, 10}));
    EXPECT_TRUE(ui::app().terminated());  // ENDE ends the program
}

}  // namespace
