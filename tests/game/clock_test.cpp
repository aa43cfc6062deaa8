// The game clock: the time digits, the red last half minute, the end of the game, pauses.
#include <gtest/gtest.h>

#include "board/special_stones.h"
#include "game/game_lifecycle.h"
#include "game/play_fixture.h"
#include "game/score.h"
#include "game_state/game_state.h"
#include "settings/settings.h"
#include "staged_game.h"

namespace {

// Starts games of a chosen length, lets milliseconds pass with runFor and reads the digits drawn
// on the play panel. The length has to be in the settings before beineu opens the panel, and
// undlos then starts the game and its clock. Cases that stage the score call mpunkte afterwards,
// because changing the model does not redraw the digits. Pauses go through stopp and starten, and
// machen(false) ends a game early.
class GameClock : public PlayPanelTest {
protected:
    void startGame(int minutes) {
        settings::state().zeit = minutes;
        game::beineu();
        game::undlos();
    }
};

}  // namespace

TEST_F(GameClock, CountsMinutesAndSecondsWithLeadingZeros) {
    startGame(15);
    EXPECT_EQ(shownTime(), "00 00");
    runFor(9 * 1000);
    EXPECT_EQ(shownTime(), "00 09");
    runFor(1000);
    EXPECT_EQ(shownTime(), "00 10");
    runFor(50 * 1000);
    EXPECT_EQ(shownTime(), "01 00");
    EXPECT_EQ(game::model().zeitablauf, 60);
}

TEST_F(GameClock, TheFirstGameSecondEndsOneSecondAfterStart) {
    settings::state().zeit = 10;
    game::beineu();
    // Start comes 600 ms into a running tick. If that tick were kept, the first second would end
    // 400 ms after the start; it has to take the full 1000.
    runFor(600);  // the one-second tick is already running since the panel opened
    game::undlos();
    runFor(999);
    EXPECT_EQ(shownTime(), "00 00");
    runFor(1);
    EXPECT_EQ(shownTime(), "00 01");
}

TEST_F(GameClock, TheLastHalfMinuteIsRedInTimeAndScoreAndTheNextGameIsBlueAgain) {
    startGame(10);
    stage([&](rules::Game& g) { g.punkte = 57; });
    game::mpunkte();
    // The flag is set to the opposite of what is expected before each reading, so a reading that
    // left it alone would fail.
    bool red = true;
    // 569 s are 9:29. The last half minute of a 10 minute game begins at 600 - 30 = 570 s, one
    // tick later.
    runFor(569 * 1000);
    EXPECT_EQ(shownTime(&red), "09 29");
    EXPECT_FALSE(red);
    runFor(1000);
    red = false;
    EXPECT_EQ(shownTime(&red), "09 30");
    EXPECT_TRUE(red);
    red = false;
    EXPECT_EQ(shownScore(&red), "00057");
    EXPECT_TRUE(red);
    stage([&](rules::Game& g) { g.punkte = 58; });  // a change after the turn stays red
    game::mpunkte();
    red = false;
    EXPECT_EQ(shownScore(&red), "00058");
    EXPECT_TRUE(red);

    game::machen(false);
    form->Panel3.hide();
    // The next game starts on the panel that is still open, without beineu, so undlos itself has
    // to bring back the zeros and the blue digits.
    game::undlos();
    red = true;
    EXPECT_EQ(shownTime(&red), "00 00");
    EXPECT_FALSE(red);
    red = true;
    EXPECT_EQ(shownScore(&red), "00000");
    EXPECT_FALSE(red);
}

TEST_F(GameClock, TheGameEndsWhenItsTimeIsUp) {
    for (int minutes : {10, 15, 20}) {
        SCOPED_TRACE(minutes);
        // Each length starts from fresh program state and a new form; otherwise the ended game and
        // its best list would carry over.
        resetProgramState();
        form = std::make_unique<TForm1>();
        startGame(minutes);
        // Stops one second short, 599 s for 10 minutes, to show that the game still runs until its
        // very last tick.
        runFor(minutes * 60 * 1000 - 1000);
        EXPECT_TRUE(game::model().lauf);
        runFor(1000);
        EXPECT_FALSE(game::model().lauf);
        EXPECT_TRUE(form->Panel3.visible());
        EXPECT_EQ(shownTime(), (minutes < 10 ? "0" : "") + std::to_string(minutes) + " 00");
        // The best list's header blinks 2.4 s after the end.
        EXPECT_EQ(form->Timer1.interval(), 2400);
        const int before = game::model().zeitablauf;
        runFor(5000);
        EXPECT_EQ(game::model().zeitablauf, before) << "the clock stands still after the end";
    }
}

TEST_F(GameClock, APauseKeepsTheTimeAndTheNextTickAfterResumingCountsOn) {
    startGame(15);
    runFor(197 * 1000);
    EXPECT_EQ(shownTime(), "03 17");
    game::stopp();
    // If the pause counted, the clock would show 03 59. The odd 300 ms make it end between two
    // full seconds, and the tick after resuming still comes a whole second later.
    runFor(42 * 1000 + 300);
    EXPECT_EQ(shownTime(), "03 17");
    game::starten();
    runFor(1000);
    EXPECT_EQ(shownTime(), "03 18");
}

TEST_F(GameClock, AZeitjokerCountsDownOnlyWhileTheClockCounts) {
    startGame(15);
    // A Zeitjoker just set on the board.
    stage([](rules::Game& g) {
        g.zeitjoker.a90 = true;
        g.zeitjoker.z90 = 90;
    });
    // Staging changes the model alone, so the label gets its starting text by hand.
    form->L90.setCaption("90");
    runFor(1000);
    EXPECT_EQ(form->L90.caption(), "89");
    game::stopp();
    runFor(10 * 1000);
    EXPECT_EQ(form->L90.caption(), "89");
    EXPECT_EQ(game::model().zeitjoker.z90, 89);
    game::starten();
    // One second has been counted before the pause, so 89 more bring the count to 0, which also
    // clears a90.
    runFor(89 * 1000);
    EXPECT_EQ(form->L90.caption(), "00");
    EXPECT_FALSE(game::model().zeitjoker.a90);
    EXPECT_EQ(form->Timer5.interval(), 100) << "the decay follows";
}

TEST_F(GameClock, TheScoreShowsFiveDigitsAndNeverLessThanZero) {
    startGame(15);
    for (auto [punkte, shown] : {std::pair{0, "00000"}, {57, "00057"}, {12345, "12345"}}) {
        stage([&](rules::Game& g) { g.punkte = punkte; });
        game::mpunkte();
        EXPECT_EQ(shownScore(), shown);
    }
    // A swap for 3 points at a score of 2 would leave -1: the game keeps 0 and shows it.
    stage([](rules::Game& g) {
        g.punkte = 2;
        g.wert = board::aos{board::stone::rot, 1};
        g.merkfarbe = board::stone::rot;
        g.rrr = g.merkwert = 0;
    });
    click(form->gg1, 15, 15);
    // Without this check a refused click would be mistaken for a wrong score, as the 2 points
    // would then still stand.
    ASSERT_FALSE(game::model().zur[0]) << "the swap was taken";
    EXPECT_EQ(shownScore(), "00000");
    EXPECT_EQ(game::model().punkte, 0);
}
