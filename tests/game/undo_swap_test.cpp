// Taking the last stone back and swapping the stone in hand.
#include <gtest/gtest.h>

#include <cstdint>

#include "board/board.h"
#include "board/lines.h"
#include "board/stone_generator.h"
#include "game/game_lifecycle.h"
#include "game/play_fixture.h"
#include "game/swap_buttons.h"
#include "game/undo_swap.h"
#include "game_state/game_state.h"
#include "staged_game.h"

namespace {

// Plays undo and swap through clicks on the window and reads the outcome from the game model, the
// shown score digits and the bitmaps of the swap fields. Each test starts with a game already
// running and a stone in hand, then sets stones by clicking or writes a position straight into the
// model. A cell click returns only once the placement is fully processed, sweep included, so
// results can be checked on the next line.
class UndoSwap : public PlayPanelTest {
protected:
    void SetUp() override {
        PlayPanelTest::SetUp();
        game::beineu();
        game::undlos();
    }
    board::aos inHand() const { return game::model().wert; }
    // Compares pixel by pixel with the named resource: GGN is a field still open for a swap, GRT
    // one that is used up, GGR one that is greyed out.
    static bool shows(const ui::Image& field, const char* bitmap) {
        return samePixels(field.picture(), ui::Picture::fromResource(bitmap));
    }
    // Sets stones far enough apart that every one of them fits.
    void setApartStones(int n) {
        // Five stones go to a row, in columns 0, 2, 4, 6 and 8, starting at row 4: i = 5 lands on
        // (0, 6). Rows 0 to 3 stay free, so row 0 can still be staged afterwards.
        for (int i = 0; i < n; ++i) clickCell(2 * (i % 5), 2 * (i / 5) + 4);
    }
    // Row 0 filled but for its last cell, and a stone in hand that completes it.
    void rowWaitingForItsLastStone() {
        // The staged stones earn nothing; only the closing click scores, 1 for the stone and 50
        // for the row.
        stage([](rules::Game& g) {
            for (int X = 0; X < board::grsse() - 1; ++X) {
                g.gitter[X][0][board::kCode] = board::stone::rot;
                g.gitter[X][0][board::kMuster] = 1;
            }
            g.wert = board::aos{board::stone::rot, 1};
        });
    }
    bool cellIsBlack(int X, int Y) const {
        const ui::Point p = board::zellpunkt(X, Y);
        const ui::Picture& feld = form->feld.picture();
        // Samples every seventh pixel in both directions, enough to notice a stone's face left
        // standing.
        for (int y = p.y; y < p.y + board::mass; y += 7)
            for (int x = p.x; x < p.x + board::mass; x += 7)
                if (feld.pixel(x, y) != ui::colors::black) return false;
        return true;
    }
};

}  // namespace

TEST_F(UndoSwap, UndoTakesTheLastStoneBackForFivePointsAndTheParkedStoneReturnsAfterIt) {
    setApartStones(6);
    // Read from the board before the undo empties the cell; the sixth stone lies at (0, 6).
    const board::aos last =
        board::aos{static_cast<std::int8_t>(board::code(0, 6)), game::model().gitter[0][6][board::kMuster]};
    // The stone drawn after the sixth placement, which the undo has to put aside and not lose.
    const board::aos parked = inHand();
    ASSERT_EQ(game::model().punkte, 6);
    ASSERT_TRUE(form->rck.visible());
    click(form->rck, 30, 10);
    EXPECT_EQ(inHand(), last);
    EXPECT_EQ(board::code(0, 6), 0);
    EXPECT_TRUE(cellIsBlack(0, 6));
    EXPECT_EQ(game::model().punkte, 1);
    EXPECT_EQ(shownScore(), "00001");
    EXPECT_FALSE(form->rck.visible());
    click(form->rck, 30, 10);  // hidden: a second undo is not possible
    EXPECT_EQ(inHand(), last);

    clickCell(9, 9);
    EXPECT_EQ(board::code(9, 9), last[0]);
    EXPECT_EQ(inHand(), parked);
}

TEST_F(UndoSwap, UndoAtThreePointsLeavesZero) {
    setApartStones(3);
    click(form->rck, 30, 10);
    // 3 - 5 would be -2; the score stops at 0.
    EXPECT_EQ(game::model().punkte, 0);
    EXPECT_EQ(shownScore(), "00000");
}

TEST_F(UndoSwap, NoUndoAfterACompletedLineNorAfterASwapThatFollowsIt) {
    rowWaitingForItsLastStone();
    clickCell(board::grsse() - 1, 0);
    ASSERT_EQ(game::model().punkte, 51);
    EXPECT_FALSE(form->rck.visible());
    click(form->gg1, 15, 15);
    EXPECT_FALSE(form->rck.visible());
    // The swap still costs its 3 points, 51 - 3, but must not bring the undo back.
    EXPECT_EQ(game::model().punkte, 48);
}

TEST_F(UndoSwap, SwapAfterUndoBringsBackTheParkedStone) {
    setApartStones(5);
    const board::aos parked = inHand();
    click(form->rck, 30, 10);
    click(form->gg1, 15, 15);
    // The swap hands out the parked stone instead of a new one.
    EXPECT_EQ(inHand(), parked);
    EXPECT_EQ(game::model().punkte, 0) << "5 - 5 - 3 stays at 0";
    EXPECT_FALSE(form->rck.visible());
}

TEST_F(UndoSwap, SwapKeepsTheUndoThatWasOffered) {
    setApartStones(4);
    ASSERT_TRUE(form->rck.visible());
    click(form->gg3, 15, 15);
    EXPECT_TRUE(form->rck.visible());
    EXPECT_EQ(game::model().punkte, 1);
}

TEST_F(UndoSwap, ThreeSwapsForThreePointsEachThenNoMore) {
    setApartStones(3);
    // Enough points that three swaps show their full price, 17, 14 and 11, without reaching the
    // floor at 0.
    stage([&](rules::Game& g) { g.punkte = 20; });
    ui::Image* fields[] = {&form->gg2, &form->gg1, &form->gg3};
    for (int i = 0; i < 3; ++i) {
        const board::aos before = inHand();
        click(*fields[i], 15, 15);
        EXPECT_TRUE(shows(*fields[i], "GRT"));
        // Colour and pattern must both differ from the stone given away.
        EXPECT_NE(inHand()[0], before[0]);
        EXPECT_NE(inHand()[1], before[1]);
        EXPECT_EQ(game::model().punkte, 20 - 3 * (i + 1));
    }
    const board::aos fourth = inHand();
    for (ui::Image* f : fields) click(*f, 15, 15);
    EXPECT_EQ(inHand(), fourth);
    EXPECT_EQ(game::model().punkte, 11);
    for (ui::Image* f : fields) EXPECT_TRUE(shows(*f, "GRT"));
}

TEST_F(UndoSwap, ASwapAtTheStartLeavesZeroAndTurnsOnlyItsFieldRed) {
    click(form->gg2, 15, 15);
    EXPECT_EQ(game::model().punkte, 0);
    EXPECT_EQ(shownScore(), "00000");
    EXPECT_TRUE(shows(form->gg2, "GRT"));
    EXPECT_TRUE(shows(form->gg1, "GGN"));
    EXPECT_TRUE(shows(form->gg3, "GGN"));
    EXPECT_FALSE(form->rck.visible());
}

TEST_F(UndoSwap, NoSwapWithASpecialStoneInHand) {
    stage([](rules::Game& g) {
        g.merkfarbe = board::stone::Zeitjoker;
        g.wert[0] = board::stone::Zeitjoker;
    });
    // The special stone was written straight into the model, so the swap fields are greyed by an
    // explicit call.
    game::nozur(true);
    EXPECT_TRUE(shows(form->gg1, "GGR"));
    click(form->gg1, 15, 15);
    // A true entry in zur means that this field's swap has not been spent.
    EXPECT_TRUE(game::model().zur[0]);
    EXPECT_EQ(inHand()[0], board::stone::Zeitjoker);
}

TEST_F(UndoSwap, NeitherUndoNorSwapWhileAPlacementIsProcessed) {
    setApartStones(2);
    rowWaitingForItsLastStone();
    bool greyDuringSweep = false;
    int swapsDuringSweep = 0;
    // While the completed row is swept, the player clicks both buttons.
    ui::Timer during;
    during.setOnTimer([&] {
        // Until the sweep is running the timer just fires again 200 ms later; after one pass
        // inside it, the interval of 0 stops it.
        if (!board::lines().reihe) return;
        greyDuringSweep = shows(form->gg1, "GGR") && shows(form->gg2, "GGR") && shows(form->gg3, "GGR");
        click(form->gg1, 15, 15);
        // Calls the undo handlers directly, so the refusal has to come from them and not from a
        // hidden button.
        game::rckMouseDown(ui::MouseButton::left, 0, 5, 5);
        game::rckMouseUp(ui::MouseButton::left, 0, 5, 5);
        swapsDuringSweep += game::model().zur[0] ? 0 : 1;
        during.setInterval(0);
    });
    during.setInterval(200);
    clickCell(board::grsse() - 1, 0);
    // Starts out false, so this also proves that the timer caught the sweep.
    EXPECT_TRUE(greyDuringSweep);
    EXPECT_EQ(swapsDuringSweep, 0);
    // Two stones, the closing stone and the row: neither 5 for an undo nor 3 for a swap was taken
    // off.
    EXPECT_EQ(game::model().punkte, 2 + 1 + 50);
    EXPECT_EQ(game::model().rcksetzer, 0);
}
