// The exit confirmation: where it appears, its two modes answered by mouse and by key, a press taken
// back, and the corrections it holds off while it asks.
#include <gtest/gtest.h>

#include <string>

#include "board/stone_generator.h"
#include "game/game_clock.h"
#include "game/play_scenario.h"
#include "staged_game.h"

namespace {

// Drives the confirmation window forme over a running game and reads the outcome from the game's
// model and state and from the panels on show. ask() brings the program to the question and
// answer() gives one of four replies, after which a test checks whether the game ended, resumed or
// stayed paused. The field nurweg carries the mode into the question and the reply out of it, so
// it has to be set before the window is shown and read after the answer. The later tests send raw
// presses, moves and releases, to the confirmation or to the main window beneath it.
enum class Answer { yesByMouse, noByMouse, enter, escape };

// Labels the reply in SCOPED_TRACE, so that a failure inside a loop over the four answers tells
// which one was being tried.
std::string name(Answer a) {
    switch (a) {
    case Answer::yesByMouse: return "JA clicked";
    case Answer::noByMouse: return "NEIN clicked";
    case Answer::enter: return "Enter";
    case Answer::escape: return "Escape";
    }
    // Reached just for a value outside the four enumerators; without it control would run off the
    // end of a function that must return a string.
    return "";
}

class ExitConfirmation : public PlayScenario {
protected:
    // A running game with a stone set, paused and asking in the mode `nurweg` tells.
    void ask(std::uint8_t nurweg) {
        // The stone is set first because a paused game would not take it; the later checks rely on
        // a game that has begun.
        startGameWithAStone();
        game::stopp();
        // The mode has to be in place before the window shows: 0 asks in Ende mode,
        // TForme::startMode in start mode. The same field is overwritten by the reply.
        forme->nurweg = nurweg;
        forme->show();
    }

    // The two mouse replies are full clicks on the button's spot, while the two key replies are
    // key releases sent straight to the window, with no key press before them.
    void answer(Answer a) {
        switch (a) {
        case Answer::yesByMouse: clickConfirmation(spot::yes); break;
        case Answer::noByMouse: clickConfirmation(spot::no); break;
        case Answer::enter: forme->keyUp(ui::key::enter, ui::shiftNone); break;
        case Answer::escape: forme->keyUp(ui::key::escape, ui::shiftNone); break;
        }
    }
};

TEST_F(ExitConfirmation, AppearsCentredOverTheBoard) {
    ask(0);
    const ui::Rect board = form->feld.bounds();
    const ui::Point panel{form->Panel2.left(), form->Panel2.top()};
    EXPECT_EQ(forme->width(), 351);
    EXPECT_EQ(forme->height(), 225);
    // The board's bounds are relative to Panel2, so the panel's offset is added. For a board 533
    // pixels wide and high at 123, 136 this gives left = panel.x + 123 + 91 and top = panel.y +
    // 136 + 154.
    EXPECT_EQ(forme->left(), panel.x + board.left + (board.width() - 351) / 2);
    EXPECT_EQ(forme->top(), panel.y + board.top + (board.height() - 225) / 2);
    // Image2 and Image3 are the pressed faces of JA and NEIN; both stay hidden until a button is
    // held.
    EXPECT_FALSE(forme->Image2.visible());
    EXPECT_FALSE(forme->Image3.visible());
}

TEST_F(ExitConfirmation, InEndeModeYesLeavesForTheMenuAndNoGoesOnWithTheGame) {
    for (Answer a : {Answer::yesByMouse, Answer::enter, Answer::noByMouse, Answer::escape}) {
        SCOPED_TRACE(name(a));
        // A yes ends the game, so each round builds its own program. The calls stay balanced with
        // those of gtest: its SetUp is undone by the first TearDown here, and its own TearDown
        // closes the last round.
        TearDown();
        SetUp();
        ask(0);
        // Taken after ask(), because setting the stone may already have scored; a no has to leave
        // exactly this value.
        const int score = game::model().punkte;
        answer(a);
        EXPECT_FALSE(forme->visible());
        const bool yes = a == Answer::yesByMouse || a == Answer::enter;
        if (yes) {
            EXPECT_TRUE(onMenu());
            EXPECT_FALSE(game::model().lauf);
            EXPECT_FALSE(game::state().aktion);
            EXPECT_TRUE(allTimersStopped());
            EXPECT_FALSE(form->Panel3.visible());  // the points are lost, nothing is ranked
        } else {
            // A no leaves its mark in nurweg and clears warten, so the game runs on with its score
            // untouched.
            EXPECT_EQ(forme->nurweg, TForme::answeredNo);
            EXPECT_TRUE(form->Panel2.visible());
            EXPECT_TRUE(game::model().lauf);
            EXPECT_FALSE(game::state().warten);
            EXPECT_EQ(game::model().punkte, score);
        }
    }
}

TEST_F(ExitConfirmation, InStartModeYesHandsBackToTheCallerAndNoGoesOnWithTheGame) {
    for (Answer a : {Answer::yesByMouse, Answer::enter, Answer::noByMouse, Answer::escape}) {
        SCOPED_TRACE(name(a));
        TearDown();
        SetUp();
        ask(TForme::startMode);
        // In start mode even a yes leaves the game and its panel in place, in contrast to Ende
        // mode, where the same reply returns to the menu and clears lauf.
        answer(a);
        EXPECT_FALSE(forme->visible());
        EXPECT_TRUE(form->Panel2.visible());
        EXPECT_FALSE(form->Panel1.visible());
        EXPECT_TRUE(game::model().lauf);  // the caller ends the game itself
        const bool yes = a == Answer::yesByMouse || a == Answer::enter;
        // The reply is told by nurweg alone: 0 after a yes, answeredNo after a no. The window is
        // closed in both cases, so its visibility says nothing.
        EXPECT_EQ(forme->nurweg, yes ? 0 : TForme::answeredNo);
        EXPECT_EQ(game::state().warten, yes);  // "no" resumes at once, "yes" leaves the game paused
        EXPECT_FALSE(forme->Image2.visible());
    }
}

TEST_F(ExitConfirmation, EscapeAfterAnEarlierNoInStartModeAsksForTheEndeMode) {
    ask(TForme::startMode);
    answer(Answer::noByMouse);
    // The leftover answeredNo is the precondition of this test; without it the second question
    // would not start from a stale reply.
    ASSERT_EQ(forme->nurweg, TForme::answeredNo);
    // Escape on the main window shows the question without choosing a mode.
    key(ui::key::escape);
    ASSERT_TRUE(forme->visible());
    EXPECT_TRUE(game::state().warten);
    // The yes now ends the game and shows the menu. Had startMode still been in force, lauf would
    // have stayed true, as the start mode test shows.
    answer(Answer::yesByMouse);
    EXPECT_TRUE(onMenu());
    EXPECT_FALSE(game::model().lauf);
}

TEST_F(ExitConfirmation, PressedFacesShowWhileHeldAndAPressDraggedOffAnswersNothing) {
    ask(0);
    forme->mouseDown(ui::MouseButton::left, ui::shiftNone, spot::yes.x, spot::yes.y);
    EXPECT_TRUE(forme->Image2.visible());
    // The pointer leaves the button before the release, so the press is taken back: the face is
    // lifted, the window stays open and the game stays paused.
    forme->mouseMove(ui::shiftNone, spot::beside.x, spot::beside.y);
    forme->mouseUp(ui::MouseButton::left, ui::shiftNone, spot::beside.x, spot::beside.y);
    EXPECT_TRUE(forme->visible());
    EXPECT_FALSE(forme->Image2.visible());
    EXPECT_TRUE(game::model().lauf);
    EXPECT_TRUE(game::state().warten);

    // The right button shows the pressed face as well. This time no move comes between, so the
    // release beside the button has to lift the face by itself.
    forme->mouseDown(ui::MouseButton::right, ui::shiftNone, spot::no.x, spot::no.y);
    EXPECT_TRUE(forme->Image3.visible());
    forme->mouseUp(ui::MouseButton::right, ui::shiftNone, spot::beside.x, spot::beside.y);
    EXPECT_FALSE(forme->Image3.visible());
    EXPECT_TRUE(forme->visible());
}

TEST_F(ExitConfirmation, AReleaseCountsWhereItHappens) {
    ask(0);
    // A right press beside the buttons moves nothing; released over JA it answers yes.
    forme->mouseDown(ui::MouseButton::right, ui::shiftNone, spot::beside.x, spot::beside.y);
    // A right press beside the buttons starts no drag, whereas a left press at the same spot does.
    EXPECT_FALSE(forme->dragging());
    forme->mouseUp(ui::MouseButton::right, ui::shiftNone, spot::yes.x, spot::yes.y);
    EXPECT_TRUE(onMenu());
}

TEST_F(ExitConfirmation, TheLeftButtonBesideTheButtonsDragsTheWindow) {
    ask(0);
    const ui::Point start{forme->left(), forme->top()};
    forme->mouseDown(ui::MouseButton::left, ui::shiftNone, spot::beside.x, spot::beside.y);
    EXPECT_TRUE(forme->dragging());
    forme->mouseMove(ui::shiftNone, spot::beside.x + 30, spot::beside.y + 20);
    forme->mouseUp(ui::MouseButton::left, ui::shiftNone, spot::beside.x + 30, spot::beside.y + 20);
    // One move by 30, 20 shifts the window by exactly that much, and the release beside the
    // buttons ends the drag without answering.
    EXPECT_EQ(forme->left(), start.x + 30);
    EXPECT_EQ(forme->top(), start.y + 20);
    EXPECT_TRUE(forme->visible());
}

TEST_F(ExitConfirmation, WhileItAsksUndoAndSwapDoNothing) {
    // Only regular stones, so the stone set first always offers its undo.
    settings::state().blitz = settings::state().joker = false;
    startGameWithAStone();
    // Asserted, since a click on a hidden undo control would change nothing in any case and the
    // test would pass without proving anything.
    ASSERT_TRUE(form->rck.visible()) << "the first stone should offer its undo";
    const int score = game::model().punkte;
    // A copy of the whole model, taken before the pause, so that later changes to the live model
    // cannot reach it.
    const rules::Game before = game::model();
    game::stopp();
    forme->show();
    clickPanel(ui::Point{form->rck.left() + 30, form->rck.top() + 10});
    // The click lands 15 pixels inside each swap field; all three are tried, and zur has to stay
    // true for each.
    for (ui::Image* field : {&form->gg1, &form->gg2, &form->gg3})
        clickPanel(ui::Point{field->left() + 15, field->top() + 15});
    EXPECT_EQ(game::model().punkte, score);
    EXPECT_EQ(game::model().rcksetzer, before.rcksetzer);
    EXPECT_EQ(game::model().zur, (std::array<bool, 3>{true, true, true}));
    EXPECT_TRUE(form->rck.visible());
}

TEST_F(ExitConfirmation, WhileItAsksNoStoneCanBeSetOnTheBoard) {
    ask(0);
    const int score = game::model().punkte;
    const ui::Point cell = board::zellpunkt(9, 9);  // far from the window over the board's middle
    // zellpunkt gives the cell's corner within the board. Adding 25 moves the point into the cell,
    // and toForm converts it to the window coordinates that the mouse calls take.
    const ui::Point p = form->feld.toForm(ui::Point{cell.x + 25, cell.y + 25});
    form->mouseDown(ui::MouseButton::left, ui::shiftNone, p.x, p.y);
    form->mouseUp(ui::MouseButton::left, ui::shiftNone, p.x, p.y);
    // Both signs of a set stone are checked: the cell's code is still leer and no point was added.
    EXPECT_EQ(board::code(9, 9), board::stone::leer);
    EXPECT_EQ(game::model().punkte, score);
}

}  // namespace
