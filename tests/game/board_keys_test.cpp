// A game played from the keyboard: the frame the arrow keys move over the board, Space and the
// keypad's Enter setting the stone in hand as a click would, S, Backspace and P as TAUSCH, ZURÜCK and
// START, and the moments when none of them may act.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/lines.h"
#include "board/placement.h"
#include "game/board_keys.h"
#include "game/play_scenario.h"
#include "help/help_viewer.h"
#include "menu/board_image.h"
#include "staged_game.h"

namespace {

// Plays the game through key events and checks the frame, the board, the score and the buttons
// after them. Arrow keys act on key-down and move boardCursor, whose position is the only record
// of the framed cell that the tests read; the setting, swap, undo and START keys act on key-up.
// The helpers bring the frame to a known cell, after which a test sends a key and reads
// game::model(). Where a key leads into a nested loop (a sweep or the exit confirmation), a probe
// has to be registered before the key is sent, because the key call returns only when that loop
// has ended.
class BoardKeys : public PlayScenario {
protected:
    void keyDown(int k, ui::ShiftState s = ui::shiftNone) { form->keyDown(k, s); }
    // The frame's place as a cell of the board, or (-1, -1) while it is not on the board.
    ui::Point framedCell() const {
        // The hidden case comes first because the frame keeps its position while hidden, and that
        // would otherwise pass for a cell.
        if (!form->boardCursor.visible()) return ui::Point{-1, -1};
        // Frame and board lie in the same panel, so the difference of their corners is the place
        // on the board. With cells 53 pixels apart, a frame 159 to the right and 371 down is on
        // (3, 7).
        return ui::Point{(form->boardCursor.left() - form->feld.left()) / board::mmm,
                         (form->boardCursor.top() - form->feld.top()) / board::mmm};
    }
    // Negative counts go left and up, and the horizontal keys come first: arrows(2, -1) sends
    // right, right, up. Steps beyond the edge are sent all the same, which the edge tests use.
    void arrows(int right, int down) {
        for (; right > 0; --right) key(ui::key::right);
        for (; right < 0; ++right) key(ui::key::left);
        for (; down > 0; --down) key(ui::key::down);
        for (; down < 0; ++down) key(ui::key::up);
    }
    // The frame shown on cell (X, Y): the first arrow key brings it up at (0, 0).
    void frameOn(int X, int Y) {
        // These three keys end on (0, 0) whether the frame was hidden there or already shown
        // there: hidden, right only shows it and the other two find no room; shown, right goes to
        // (1, 0), left comes back and up finds no room. From another cell they do not lead to (0,
        // 0), and the check below reports it.
        key(ui::key::right);
        key(ui::key::left);
        key(ui::key::up);
        arrows(X, Y);
        // A failed ASSERT leaves this helper only; the calling test runs on with its next line.
        ASSERT_EQ(framedCell(), (ui::Point{X, Y}));
    }
    void boardOfSize(int g) {
        // The setting and the rebuilt picture have to agree on the size before a game starts, so
        // both are changed here together.
        settings::state().grsse = g;
        menu::mfeld(g);
    }
    board::aos cell(int X, int Y) const {
        // Colour code and pattern number in the form of wert, so that a set stone can be compared
        // with the stone that was in hand in one step.
        return board::aos{static_cast<std::int8_t>(board::code(X, Y)), game::model().gitter[X][Y][board::kMuster]};
    }
    // A red ring on (4, 4), and in hand a blue cross, which fits beside it nowhere.
    void stoneThatDoesNotFitBesideItsNeighbour() {
        // The two stones differ in colour and also in pattern number, 1 against 2, so neither
        // gives a match.
        stage([](rules::Game& g) {
            g.gitter[4][4][board::kCode] = board::stone::rot;
            g.gitter[4][4][board::kMuster] = 1;
            g.wert = board::aos{board::stone::blau, 2};
        });
    }
};

}  // namespace

TEST_F(BoardKeys, TheFirstArrowBringsTheFrameUpAndTheNextMoveItUpToTheLastCellOfEveryBoardSize) {
    for (int g : {8, 9, 10}) {
        SCOPED_TRACE(g);
        // Every size gets a fresh form. TearDown comes first because the test framework has
        // already run SetUp once; its own TearDown at the end then closes the last pass, and the
        // calls stay paired.
        TearDown();
        SetUp();
        boardOfSize(g);
        startGame();
        key(ui::key::down);
        EXPECT_EQ(framedCell(), (ui::Point{0, 0})) << "the first arrow only shows the frame";
        key(ui::key::left);
        key(ui::key::up);
        EXPECT_EQ(framedCell(), (ui::Point{0, 0})) << "no step beyond the first row and column";
        // Four keys more than the way needs: with 8 cells, 11 presses each way for 7 steps, and
        // the surplus must change nothing.
        arrows(g + 3, g + 3);
        EXPECT_EQ(framedCell(), (ui::Point{g - 1, g - 1})) << "no step beyond the last row and column";
        // The frame starts cellOffset before the stone. On a board of 10 that is 9 * 53 = 477, and
        // a frame 56 wide then ends at 533, exactly the board's edge.
        const ui::Point P = board::zellpunkt(g - 1, g - 1);
        // The frame lies over the gaps around the stone, inside the board image.
        EXPECT_EQ(form->boardCursor.left(), form->feld.left() + P.x - board::cellOffset);
        EXPECT_EQ(form->boardCursor.bounds().right, form->feld.bounds().right);
        EXPECT_EQ(form->boardCursor.bounds().bottom, form->feld.bounds().bottom);
        keyDown(ui::key::left);  // held keys repeat as key-downs alone
        keyDown(ui::key::left);
        EXPECT_EQ(framedCell(), (ui::Point{g - 3, g - 1}));
    }
}

TEST_F(BoardKeys, SpaceSetsTheStoneInHandIntoTheFramedCellAsAClickWould) {
    startGame();
    // Read before Space is sent, because setting the stone replaces wert with the next one.
    const board::aos hand = game::model().wert;
    frameOn(3, 7);
    key(ui::key::space);
    EXPECT_EQ(cell(3, 7), hand);
    EXPECT_EQ(game::model().punkte, 1);
    EXPECT_EQ(game::model().last.X, 3);
    EXPECT_EQ(game::model().last.Y, 7);
    EXPECT_FALSE(form->ru.visible()) << "the first stone lets START act";
    EXPECT_TRUE(form->rck.visible()) << "a regular stone may be taken back";
    EXPECT_FALSE(board::placement().butt);
    EXPECT_TRUE(form->boardCursor.visible()) << "the frame stays for the next stone";
}

TEST_F(BoardKeys, TheKeypadsEnterSetsAStoneAndTheOtherEnterDoesNot) {
    startGame();
    frameOn(2, 2);
    // Both Enter keys have the same key code; the keypad flag in the shift state alone tells them
    // apart.
    key(ui::key::enter);
    EXPECT_EQ(board::code(2, 2), 0);
    EXPECT_EQ(game::model().punkte, 0);
    key(ui::key::enter, ui::shiftKeypad);
    EXPECT_NE(board::code(2, 2), 0);
    EXPECT_EQ(game::model().punkte, 1);
}

TEST_F(BoardKeys, ARefusedCellKeepsTheStoneInHandAndChangesNothing) {
    startGame();
    stoneThatDoesNotFitBesideItsNeighbour();
    // (5, 4) is the right-hand neighbour of the red stone on (4, 4), so the blue stone is refused
    // there.
    frameOn(5, 4);
    key(ui::key::space);
    EXPECT_EQ(board::code(5, 4), 0);
    EXPECT_EQ(game::model().wert, (board::aos{board::stone::blau, 2}));
    EXPECT_EQ(game::model().punkte, 0);
    EXPECT_TRUE(form->ru.visible()) << "no stone set yet";
    arrows(1, 0);
    key(ui::key::space);  // (6, 4) has no neighbour: it fits
    EXPECT_EQ(cell(6, 4), (board::aos{board::stone::blau, 2}));
}

TEST_F(BoardKeys, ALineCompletedFromTheKeyboardIsSweptAndScoredBeforeTheNextKeyActs) {
    startGame();
    // The first row is red up to its last cell and a red stone is in hand, so one key completes
    // the line.
    stage([](rules::Game& g) {
        for (int X = 0; X < board::grsse() - 1; ++X) {
            g.gitter[X][0][board::kCode] = board::stone::rot;
            g.gitter[X][0][board::kMuster] = 1;
        }
        g.wert = board::aos{board::stone::rot, 1};
    });
    frameOn(board::grsse() - 1, 0);
    // A key pressed while the sweep runs is not taken.
    bool swept = false;
    // Registered before Space is sent, since that call does not return until the sweep is over;
    // the probe runs 100 ms into it.
    probeAt(100, [&] {
        swept = board::lines().reihe;
        key(ui::key::down);
        key(ui::key::space);
    });
    key(ui::key::space);
    EXPECT_TRUE(swept) << "the sweep waits in its nested loop";
    // A stone alone brings 1 point, so 50 of the 51 belong to the completed line. A second stone
    // set by the probe's Space would show here and in the checks below.
    EXPECT_EQ(game::model().punkte, 51);
    for (int X = 0; X < board::grsse(); ++X) EXPECT_EQ(board::code(X, 0), 0) << X;
    // The probe's Down would have left the frame one row lower.
    EXPECT_EQ(framedCell(), (ui::Point{board::grsse() - 1, 0}));
    EXPECT_EQ(board::code(board::grsse() - 1, 1), 0);
}

TEST_F(BoardKeys, SSwapsWithTheFirstSwapStillAvailableAndBackspaceTakesTheLastStoneBack) {
    startGame();
    frameOn(0, 0);
    key(ui::key::space);
    // Kept for the undo below: the three swaps change the stone in hand but not the one on the
    // board, and the undo has to bring back the latter.
    const board::aos set = cell(0, 0);
    // Enough points to pay for everything below without reaching zero, where the score stops:
    // three swaps at 3 take 20 to 17, 14 and 11, and the undo at 5 leaves 6.
    stage([&](rules::Game& g) { g.punkte = 20; });
    key('S');
    EXPECT_EQ(game::model().zur, (std::array<bool, 3>{false, true, true}));
    EXPECT_EQ(game::model().punkte, 17);
    key('S');
    key('S');
    EXPECT_EQ(game::model().zur, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(game::model().punkte, 11);
    key('S');  // none left
    EXPECT_EQ(game::model().punkte, 11);

    ASSERT_TRUE(form->rck.visible());
    key(ui::key::back);
    EXPECT_EQ(board::code(0, 0), 0);
    EXPECT_EQ(game::model().wert, set);
    EXPECT_EQ(game::model().punkte, 6);
    EXPECT_FALSE(form->rck.visible());
    key(ui::key::back);  // the undo is used up
    EXPECT_EQ(game::model().punkte, 6);
}

TEST_F(BoardKeys, PStartsAGameAndDuringItAsksBeforeEndingItEarly) {
    openPlayPanel();
    key('P');
    ASSERT_TRUE(game::model().lauf);
    key('P');  // before the first stone START is covered and does nothing
    EXPECT_FALSE(exitConfirmationShown());
    frameOn(1, 1);
    key(ui::key::space);
    stage([&](rules::Game& g) { g.punkte = 7; });
    bool asked = false;
    // P waits in the confirmation until it is answered, so the answer has to be arranged
    // beforehand. The probe notes that the dialog was opened for START and then confirms it with
    // Enter.
    probeAt(100, [&] {
        asked = exitConfirmationShown() && forme->nurweg == TForme::startMode;
        forme->keyUp(ui::key::enter, ui::shiftNone);
    });
    key('P');
    EXPECT_TRUE(asked);
    EXPECT_FALSE(game::model().lauf);
    EXPECT_TRUE(form->Panel3.visible()) << "the score goes to the best list";
    EXPECT_FALSE(form->boardCursor.visible()) << "the frame goes with the game";
}

TEST_F(BoardKeys, NoKeyActsWhileSomethingElseHoldsTheGame) {
    struct Hold {
        std::string name;
        std::function<void(BoardKeys&)> begin;
    };
    // Each entry brings about one state in which keys must be ignored: through a key, a window
    // shown, or a flag set directly.
    const std::vector<Hold> holds = {
        {"exit confirmation", [](BoardKeys& t) { t.key(ui::key::escape); }},
        {"best list", [](BoardKeys& t) { t.form->Panel3.show(); }},
        {"help viewer", [](BoardKeys&) { Form5->show(); }},
        {"title", [](BoardKeys&) { shell::title().danach = 0; }},
        {"a click being handled", [](BoardKeys&) { board::holdForClick(true); }},
        {"a line being swept", [](BoardKeys&) { board::holdForSweep(true); }},
    };
    for (const Hold& h : holds) {
        SCOPED_TRACE(h.name);
        TearDown();
        SetUp();
        // The help entry shows Form5, so a viewer has to exist in each pass; it goes at the end of
        // the pass.
        TForm5 help;
        startGame();
        frameOn(2, 3);
        // A stone on the board gives the later keys something to do: the undo is on offer and
        // START is uncovered, so ignoring Backspace and P is a real refusal.
        key(ui::key::space);
        const int points = game::model().punkte;
        const board::aos hand = game::model().wert;
        h.begin(*this);
        // The form's handlers are called directly, arrows as key-downs and the rest as key-ups, so
        // it is the handlers themselves that have to refuse.
        for (int k : {ui::key::right, ui::key::down}) keyDown(k);
        for (int k : {int{ui::key::space}, int{'S'}, int{ui::key::back}, int{'P'}}) form->keyUp(k, ui::shiftNone);
        form->keyUp(ui::key::enter, ui::shiftKeypad);
        // The raw position is compared because it can be read even if the frame is hidden: column
        // 2 lies 2 * 53 = 106 from the board's left edge.
        EXPECT_EQ(form->boardCursor.left(), form->feld.left() + 2 * board::mmm) << "the frame did not move";
        EXPECT_EQ(game::model().punkte, points);
        EXPECT_EQ(game::model().wert, hand);
        EXPECT_EQ(game::model().zur, (std::array<bool, 3>{true, true, true}));
        EXPECT_NE(board::code(2, 3), 0) << "no undo";
    }
}

TEST_F(BoardKeys, AMouseMoveOverTheBoardTakesTheFrameAwayAndTheNextArrowBringsItBackWhereItWas) {
    startGame();
    frameOn(4, 5);
    movePanel(spot::plain);
    EXPECT_TRUE(form->boardCursor.visible()) << "a move elsewhere leaves it";
    // The point lies in cell (1, 1), far from the frame on (4, 5): a move anywhere over the board
    // hides it. toForm is needed because mouseMove takes window coordinates.
    const ui::Point onBoard = form->feld.toForm(ui::Point{100, 100});
    form->mouseMove(ui::shiftNone, onBoard.x, onBoard.y);
    EXPECT_FALSE(form->boardCursor.visible());
    // Up shows the hidden frame without moving it; a step would have given (4, 4).
    key(ui::key::up);
    EXPECT_EQ(framedCell(), (ui::Point{4, 5}));
    // The frame itself never takes the mouse: a click through it reaches the board.
    const ui::Point middle = form->boardCursor.toForm(ui::Point{28, 28});
    EXPECT_EQ(form->controlAt(middle.x, middle.y), &form->feld);
}

TEST_F(BoardKeys, TheFrameIsSeenOnItsCellAndLeavesNoPixelBehindWhenItMoves) {
    startGame();
    frameOn(0, 0);
    key(ui::key::space);  // a stone under the frame's first place
    // Hidden before the reference pixels are taken, so that they hold the board and its stone
    // without the frame.
    game::hideBoardCursor();
    // Cells (1, 0) to (2, 1) with the gaps around them, in the window.
    const ui::Point board = form->feld.toForm(ui::Point{0, 0});
    // Two cells and three gaps each way: 2 * 53 + 3 = 109 pixels. The right and bottom edges are
    // exclusive.
    const ui::Rect area{board.x + board::mmm, board.y, board.x + 3 * board::mmm + 3, board.y + 2 * board::mmm + 3};
    // Renders the whole form and returns the area row by row; the index computed further down
    // relies on this order.
    auto pixels = [&] {
        const ui::Picture& shown = form->render();
        std::vector<ui::Color> out;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) out.push_back(shown.pixel(x, y));
        return out;
    };
    const std::vector<ui::Color> before = pixels();
    // The first press shows the frame on (0, 0), where it was hidden, and the second moves it to
    // (1, 0).
    key(ui::key::right);
    key(ui::key::right);
    EXPECT_NE(pixels(), before) << "the frame shows on cell (1, 0)";
    const ui::Point gold = form->boardCursor.toForm(ui::Point{1, 28});
    EXPECT_EQ(form->render().pixel(gold.x, gold.y), ui::rgb(255, 215, 0));
    // Down to (1, 1), then left to (0, 1); the second left finds no room.
    key(ui::key::down);
    key(ui::key::left);
    key(ui::key::left);
    ASSERT_EQ(framedCell(), (ui::Point{0, 1}));
    // Where the frame was, and everywhere around it but under its new place, the board is as it was.
    const std::vector<ui::Color> after = pixels();
    // The frame on (0, 1) is 56 wide and so reaches three pixels into the area, over the gap
    // beside the first column; those pixels are left out of the comparison.
    const ui::Rect now = form->boardCursor.bounds();
    const ui::Point panel = form->Panel2.toForm(ui::Point{0, 0});
    const int width = area.right - area.left;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            // The frame's bounds count from Panel2 and x and y from the window, so the panel's
            // corner is subtracted first.
            if (now.contains(x - panel.x, y - panel.y)) continue;
            // The pixel's place in the row by row list: third row, sixth column is 2 * 109 + 5 =
            // 223.
            const auto i = static_cast<std::size_t>((y - area.top) * width + (x - area.left));
            ASSERT_EQ(after[i], before[i]) << x << "," << y;
        }
    }
}
