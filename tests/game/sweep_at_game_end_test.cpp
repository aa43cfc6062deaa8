// A game that ends while a completed row is being swept: the sweep still runs out and scores, and
// only then is the score ranked, so the best list, the data file and the play panel show one score.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "bestlist/bestlist_rows.h"
#include "board/board.h"
#include "board/lines.h"
#include "game/exit_confirmation.h"
#include "game/game_lifecycle.h"
#include "game/play_fixture.h"
#include "game_state/game_state.h"
#include "platform/paths.h"
#include "settings/ini_file.h"
#include "settings/settings.h"
#include "shell/title.h"
#include "staged_game.h"
#include "ui/timer.h"

namespace {

class SweepAtGameEnd : public PlayPanelTest {
protected:
    void SetUp() override {
        PlayPanelTest::SetUp();
        forme = std::make_unique<TForme>();
        form->show();
        shell::title().danach = 2;  // past the title: keys reach the game
        settings::state().zeit = 10;
        // Only regular stones, so the hand always holds one that fits the row.
        settings::state().blitz = false;
        settings::state().joker = false;
        game::beineu();
        game::undlos();
    }
    void TearDown() override {
        forme.reset();
        PlayPanelTest::TearDown();
    }

    // Row `Y` is filled but for its first cell with stones of the colour in hand; the stone in hand
    // set there completes it: 1 point for the stone, 50 when the sweep is over.
    // With `andColumn` column 0 is filled above that cell as well, so the stone completes both.
    void setTheStoneThatCompletesRow(int Y, bool andColumn = false) {
        stage([&](rules::Game& g) {
            const board::aos hand = g.wert;
            for (int X = 1; X < board::grsse(); ++X) g.gitter[X][Y] = {hand[0], hand[1], 0};
            for (int y = 0; andColumn && y < Y; ++y) g.gitter[0][y] = {hand[0], hand[1], 0};
        });
        clickCell(0, Y);
    }

    // Runs `what` once, `afterMs` from now, inside whatever loop the game waits in.
    void at(ui::Timer& t, int afterMs, std::function<void()> what) {
        t.setOnTimer([&t, what = std::move(what)] {
            t.setInterval(0);
            what();
        });
        t.setInterval(afterMs);
    }

    void typeName(const std::string& name) {
        for (char c : name) {
            const int k = std::toupper(static_cast<unsigned char>(c));
            form->keyDown(k, ui::shiftNone);
            form->textInput(std::string(1, c));
            form->keyUp(k, ui::shiftNone);
        }
    }
    void enter() {
        form->keyDown(ui::key::enter, ui::shiftNone);
        form->textInput("\r");
        form->keyUp(ui::key::enter, ui::shiftNone);
    }

    // The list is up for the ended game: ranked, stored with a name, closed; every score agrees.
    void expectRankedStoredAndShown(const std::string& score) {
        const std::string row = " 1 " + score;
        ASSERT_TRUE(form->Panel3.visible());
        EXPECT_EQ(game::state().rang, 1);
        EXPECT_EQ(form->rowLabel(1).caption().substr(0, row.size()), row) << "ranked";
        EXPECT_FALSE(form->stein.visible()) << "no next stone after the end";
        for (const ui::Image* swap : {&form->gg1, &form->gg2, &form->gg3})
            EXPECT_TRUE(samePixels(swap->picture(), ui::Picture::fromResource("GGR"))) << swap->name << " is grey";
        typeName("Anna");
        enter();
        const bestlist::ReadList stored =
            bestlist::readList(settings::IniFile::read(platform::dataFile()), settings::state().keit);
        EXPECT_EQ(stored.rows[0].substr(0, row.size() + 5), row + " Anna") << "stored";
        enter();
        ASSERT_FALSE(form->Panel3.visible());
        EXPECT_EQ(shownScore(), score) << "shown";
        EXPECT_FALSE(game::state().aktion);
        EXPECT_FALSE(board::lines().reihe) << "the next game's stones are taken again";
    }

    std::unique_ptr<TForme> forme;
    ui::Timer first, second;
};

TEST_F(SweepAtGameEnd, TheTimeRunningOutDuringTheSweepRanksTheScoreWithTheRowsPoints) {
    // The stone goes down 0.6 s before the end: 150 ms later the sweep starts, and the time runs
    // out at about its sixth of twenty ticks.
    runFor(600 * 1000 - 600);
    bool sweepingAtTheEnd = false;
    at(first, 590, [&] { sweepingAtTheEnd = form->Timer2.interval() > 0 && game::model().lauf; });
    setTheStoneThatCompletesRow(9);
    EXPECT_TRUE(sweepingAtTheEnd);
    expectRankedStoredAndShown("00051");
}

TEST_F(SweepAtGameEnd, AColumnCompletedWithTheRowIsNotSweptOnceTheGameHasEnded) {
    runFor(600 * 1000 - 600);
    setTheStoneThatCompletesRow(9, true);
    for (int y = 0; y < 9; ++y) EXPECT_NE(board::code(0, y), 0) << "the column stands, row " << y;
    expectRankedStoredAndShown("00051");
}

TEST_F(SweepAtGameEnd, StartAndYesDuringTheSweepRankTheScoreWithTheRowsPoints) {
    runFor(5 * 1000);
    bool sweepingAtYes = false;
    at(first, 150 + 4 * 80 + 40, [&] {
        at(second, 100, [&] {
            sweepingAtYes = form->Timer2.interval() > 0;
            forme->keyUp(ui::key::enter, ui::shiftNone);  // yes
        });
        // The button that set the stone has come up by now, and START is pressed.
        const ui::Point cell = form->feld.toForm(ui::Point{28, 28});
        form->mouseUp(ui::MouseButton::left, ui::shiftNone, cell.x, cell.y);
        click(form->hig, 855, 194);
    });
    setTheStoneThatCompletesRow(0);
    EXPECT_TRUE(sweepingAtYes);
    expectRankedStoredAndShown("00051");
}

}  // namespace
