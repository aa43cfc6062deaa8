// makestein on the main window: the stone in hand with its picture, the undo states, swaps, and
// what the undo and swap buttons offer for the new stone.
#include "board_scenario.h"
#include "staged_game.h"

namespace {

namespace stone = board::stone;

// Drives board::makestein in a game on the main window and compares the model with what the
// controls show. A case stages the model, calls makestein and reads both sides: with true for the
// next stone or a released undo, with false for a swap. rcksetzer carries the undo from call to
// call: 1 asks for the stone set last, 2 means that stone is in hand while the other is parked in
// merkfarbe and merkwert, and 0 is the normal state again. The staging has to come before the
// call, since makestein acts on the model it finds.
class MakesteinTest : public BoardScenario {
public:
    // True when the field's top left part equals the named resource pixel by pixel; the resource's
    // size sets the area, and the first difference ends the search.
    bool fieldShows(const ui::Image& field, const char* picture) const {
        const ui::Picture expected = ui::Picture::fromResource(picture);
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if (!(field.picture().pixel(x, y) == expected.pixel(x, y))) return false;
        return true;
    }
};

TEST_F(MakesteinTest, StoneInHandShowsItsColourWithItsPatternAtItsPlace) {
    startGame(10, 1);
    const board::aos w = game::model().wert;
    // The colour code in w[0] doubles as the resource number of the blank tile. w[1] counts
    // patterns from 1 while paintPattern takes an index from 0, so pattern 5 is painted with index
    // 4.
    ui::Picture expected = ui::Picture::fromResource(w[0]);
    // The width has to be set before painting, because the pattern is drawn with the pen the
    // canvas holds.
    expected.canvas().pen.width = 4;
    board::paintPattern(expected.canvas(), w[1] - 1);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            ASSERT_EQ(form->stein.picture().pixel(x, y), expected.pixel(x, y)) << x << "," << y;
    EXPECT_TRUE(form->stein.visible());
    EXPECT_EQ(form->stein.left(), main_window::layout().stelle.x);
    EXPECT_EQ(form->stein.top(), main_window::layout().stelle.y);
    EXPECT_EQ(game::model().linien.wr, -1);
    EXPECT_EQ(game::model().linien.sr, -1);
}

TEST_F(MakesteinTest, UndoTakesTheLastStoneBackAndThenBringsTheParkedStoneBack) {
    startGame(10, 2);
    hand(stone::orange, 5);
    click(2, 2);
    // The click has set orange 5 and brought the next stone; that one is noted here because the
    // undo will push it out of the hand.
    const board::aos parked = game::model().wert;
    const int parkedPattern = game::model().rrr;

    // The undo's release: the stone set last comes back into the hand.
    stage([&](rules::Game& g) { g.rcksetzer = 1; });
    board::makestein(true);
    EXPECT_EQ(game::model().wert, (board::aos{stone::orange, 5}));
    // rrr is the pattern counted from 0: pattern 5 in wert goes with 4 here.
    EXPECT_EQ(game::model().rrr, 4);
    EXPECT_EQ(game::model().rcksetzer, 2);
    EXPECT_EQ(game::model().gitter[2][2], (std::array<std::int8_t, 3>{0, 0, 0}));
    EXPECT_TRUE(cellBlack(2, 2));
    EXPECT_EQ(game::model().merkfarbe, parked[0]) << "the parked stone is remembered";
    // merkwert parks the index from rrr, not the pattern number from wert[1].
    EXPECT_EQ(game::model().merkwert, parkedPattern);

    // Set again elsewhere, it leaves the hand to the parked stone, unchanged.
    click(7, 7);
    EXPECT_EQ(board::code(7, 7), stone::orange);
    EXPECT_EQ(game::model().wert, parked);
    EXPECT_EQ(game::model().rrr, parkedPattern);
    EXPECT_EQ(game::model().rcksetzer, 0);
}

TEST_F(MakesteinTest, SwapWhileTheTakenBackStoneIsInHandBringsTheParkedStone) {
    startGame(10, 3);
    hand(stone::gruen, 3);
    click(4, 4);
    const board::aos parked = game::model().wert;
    stage([&](rules::Game& g) { g.rcksetzer = 1; });
    board::makestein(true);
    // With rcksetzer at 2 this swap draws no new stone: green 3 leaves the hand, the parked stone
    // returns and the state goes back to 0.
    board::makestein(false);
    EXPECT_EQ(game::model().wert, parked);
    EXPECT_EQ(game::model().rcksetzer, 0);
}

struct SwapCase {
    bool rckBefore;
};

class SwapTest : public MakesteinTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SwapTest, SwapGivesAnotherRegularStoneAndLeavesTheUndoAsItWas) {
    startGame(10, 4);
    // The first swap is marked as spent and the other two as left; the pictures checked after the
    // loop, GRT for the first and GGN for the others, follow these flags.
    stage([&](rules::Game& g) { g.zur = {false, true, true}; });
    // The new stone is drawn by chance, so one swap proves little; over 200 swaps a repeated
    // colour or pattern would show. Both must change: after red 1 neither red 2 nor blue 1 will
    // do.
    for (int i = 0; i < 200; ++i) {
        const board::aos before = game::model().wert;
        const bool offered = GetParam();
        stage([&](rules::Game& g) { g.undoOffered = offered; });
        board::makestein(false);
        const board::aos after = game::model().wert;
        ASSERT_TRUE(board::isRegular(after[0]));
        ASSERT_NE(after[0], before[0]);
        ASSERT_NE(after[1], before[1]);
        ASSERT_EQ(form->rck.visible(), GetParam());
    }
    EXPECT_TRUE(fieldShows(form->gg1, "GRT"));
    EXPECT_TRUE(fieldShows(form->gg2, "GGN"));
    EXPECT_TRUE(fieldShows(form->gg3, "GGN"));
}

INSTANTIATE_TEST_SUITE_P(Undo, SwapTest, ::testing::Bool());

TEST_F(MakesteinTest, SpecialStoneInHandWithdrawsUndoAndGreysTheSwaps) {
    settings::Settings& s = settings::state();
    s.blitz = true;
    s.joker = s.rad = s.lampe = s.wanderer = false;
    startGame(10, 5);
    stage([&](rules::Game& g) { g.gleich = 10; });
    // Draws until a Blitz comes. The model is staged again before each draw, so the draw that ends
    // the loop starts from a regular stone with an undo on offer, however many came before it.
    do {
        // The stone just set was regular and its undo on offer.
        stage([&](rules::Game& g) {
            g.merkfarbe = stone::rot;
            g.undoOffered = true;
        });
        board::makestein(true);
    } while (game::model().wert[0] != stone::Blitz);
    EXPECT_FALSE(form->rck.visible());
    for (const ui::Image* field : {&form->gg1, &form->gg2, &form->gg3}) EXPECT_TRUE(fieldShows(*field, "GGR"));
    EXPECT_TRUE(form->stein.visible());
    // Next comes a regular stone, with no undo for the special stone set before it.
    board::makestein(true);
    EXPECT_TRUE(board::isRegular(game::model().wert[0]));
    EXPECT_FALSE(form->rck.visible());
    EXPECT_TRUE(fieldShows(form->gg1, "GGN"));
}

TEST_F(MakesteinTest, ZeitjokerInHandShowsNinetyOverTheStone) {
    settings::Settings& s = settings::state();
    s.joker = true;
    s.blitz = s.rad = s.lampe = s.wanderer = false;
    startGame(10, 6);
    stage([&](rules::Game& g) { g.gleich = 10; });
    do {
        stage([&](rules::Game& g) { g.merkfarbe = stone::rot; });
        board::makestein(true);
    } while (game::model().wert[0] != stone::Zeitjoker);
    EXPECT_TRUE(form->L90.visible());
    EXPECT_EQ(form->L90.caption(), "90");
    EXPECT_EQ(form->L90.left(), main_window::layout().stelle.x + 10);
    EXPECT_EQ(form->L90.top(), main_window::layout().stelle.y + 12);
    // The 90 is loaded as soon as the stone is in hand, while a90 stays false and so keeps the
    // countdown from running.
    EXPECT_EQ(game::model().zeitjoker.z90, 90);
    EXPECT_FALSE(game::model().zeitjoker.a90) << "nothing counts while it is in hand";
}

TEST_F(MakesteinTest, UndoIsOfferedOnlyAfterARegularStoneThatCompletedNoLine) {
    startGame(10, 7);
    hand(stone::rot, 1);
    click(0, 0);
    EXPECT_TRUE(form->rck.visible());
    // The undo is on offer when the Joker goes in, so the button has to be withdrawn here, not
    // merely stay hidden.
    hand(stone::Joker);
    click(9, 9);
    EXPECT_FALSE(form->rck.visible()) << "after a special stone";
    hand(stone::rot, 2);
    click(0, 5);
    EXPECT_TRUE(form->rck.visible()) << "after a regular stone again";
}

TEST_F(MakesteinTest, JokerInHandStartsTheWheelOfItsCountAtItsSecondPicture) {
    settings::Settings& s = settings::state();
    s.rad = true;
    s.blitz = s.joker = s.lampe = s.wanderer = false;
    startGame(10, 7);
    stage([&](rules::Game& g) {
        g.gleich = 10;
        // Staged once, before the loop: draws of other stones must leave the count at 1, so that
        // the Joker that ends the loop is number 2 and its wheel is radPhase[2].
        g.jokers.welches = 1;  // one Joker in play already
    });
    do {
        // Reset before each draw, so that the phases checked below come from the last one.
        board::resetSpecialStones();
        stage([&](rules::Game& g) { g.merkfarbe = stone::rot; });
        board::makestein(true);
    } while (game::model().wert[0] != stone::Joker);
    EXPECT_EQ(game::model().jokers.welches, 2);
    EXPECT_EQ(board::specials().radPhase[2], 2);
    EXPECT_EQ(board::specials().radPhase[1], 0);
}

}  // namespace
