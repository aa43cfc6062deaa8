// The special stones in a game started and paused the way the player does it, with the game clock
// ticking on Timer3.
#include "board_scenario.h"
#include "game/game_lifecycle.h"
#include "staged_game.h"

namespace {

namespace stone = board::stone;

class GameFlowTest : public BoardScenario {
public:
    void play() {
        startGame(10, 1);  // the board image for ten cells
        game::beineu();
        game::undlos();
        platform::RandSeed(99);
    }
};

TEST_F(GameFlowTest, ZeitjokerCountsGameSecondsAndHoldsDuringAPause) {
    play();
    hand(stone::Zeitjoker);
    click(2, 2);
    runFor(5 * 1000 + 500);
    EXPECT_EQ(form->L90.caption(), "85");
    game::stopp();
    runFor(20 * 1000);
    EXPECT_EQ(form->L90.caption(), "85") << "a paused game keeps its countdown";
    game::starten();
    runFor(85 * 1000);
    EXPECT_EQ(form->L90.caption(), "00");
    runFor(1000);
    EXPECT_EQ(board::code(2, 2), stone::leer) << "decayed after the second that showed 00";
}

TEST_F(GameFlowTest, PauseHoldsWheelsLampsAndWandersteinButNotABlitz) {
    settings::state().rad = true;
    play();
    stage([](rules::Game& g) { g.jokers.welches = 1; });
    hand(stone::Joker);
    click(0, 0);
    hand(stone::Warnlampe);
    click(9, 9);
    hand(stone::Wanderstein);
    click(5, 5);
    put(3, 3, stone::rot, 1);
    game::stopp();
    const board::SpecialState before = board::specials();
    const rules::Cell wandersteinBefore = game::model().wanderstein.powag;
    hand(stone::Blitz);
    click(3, 3);  // set while paused: its animation still runs to its end
    runFor(10 * 1000);
    const board::SpecialState& after = board::specials();
    EXPECT_EQ(after.radPhase[1], before.radPhase[1]);
    EXPECT_EQ(after.lafa, before.lafa);
    EXPECT_EQ(after.wfase, before.wfase);
    EXPECT_EQ(game::model().wanderstein.powag, wandersteinBefore);
    EXPECT_EQ(form->Timer7.interval(), 0);
    EXPECT_TRUE(cellBlack(3, 3));
    game::starten();
    runFor(2 * 1000);
    EXPECT_NE(board::specials().wfase, before.wfase);
    EXPECT_NE(board::specials().radPhase[1], before.radPhase[1]);
}

}  // namespace
