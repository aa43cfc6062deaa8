// The play panel's keys beside the board's: F1 opens the help while a running game waits, B shows
// the best list for information as a click on the score display does, and F switches the colour aid
// on the stones of the board and in hand at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/board.h"
#include "board/stone_generator.h"
#include "game/play_scenario.h"
#include "game_state/game_state.h"
#include "help/help_viewer.h"
#include "settings/settings.h"
#include "staged_game.h"

namespace {

class PlayKeys : public PlayScenario {
protected:
    void openWindows() override {
        PlayScenario::openWindows();
        help = std::make_unique<TForm5>();
    }
    void closeWindows() override {
        help.reset();
        PlayScenario::closeWindows();
    }
    std::unique_ptr<TForm5> help;

    ui::Color cellFace(int X, int Y) const {
        const ui::Point p = board::zellpunkt(X, Y);
        return form->feld.picture().pixel(p.x + 8, p.y + 8);
    }
    ui::Color handFace() const { return form->stein.picture().pixel(8, 8); }
};

TEST_F(PlayKeys, FPaintsTheBoardsStonesAndTheHandInTheAidsPaletteAndBack) {
    startGameWithAStone();
    // A red ring in the last cell of the board and a brown cross in hand; a Warnlampe stays as it is.
    stage([](rules::Game& g) {
        g.gitter[9][9][board::kCode] = board::stone::rot;
        g.gitter[9][9][board::kMuster] = 1;
        g.gitter[5][5][board::kCode] = board::stone::Warnlampe;
        g.wert = board::aos{board::stone::braun, 6};
        g.rrr = 5;
    });
    const ui::Picture lampBefore = form->feld.picture();
    key('F');
    ASSERT_TRUE(settings::state().farbhilfe);
    EXPECT_EQ(cellFace(9, 9), ui::rgb(81, 11, 106));
    EXPECT_EQ(handFace(), ui::rgb(143, 148, 1));
    // The patterns are painted again over the new faces: the ring's white and the cross's.
    const ui::Point ring = board::zellpunkt(9, 9);
    EXPECT_EQ(form->feld.picture().pixel(ring.x + 25, ring.y + 11), ui::colors::white);
    EXPECT_EQ(form->stein.picture().pixel(25, 20), ui::colors::white);
    const ui::Point lamp = board::zellpunkt(5, 5);
    EXPECT_EQ(form->feld.picture().pixel(lamp.x + 8, lamp.y + 8), lampBefore.pixel(lamp.x + 8, lamp.y + 8));
    key('F');
    EXPECT_EQ(cellFace(9, 9), ui::rgb(255, 0, 0));
    EXPECT_EQ(handFace(), ui::rgb(153, 51, 0));
}

TEST_F(PlayKeys, TheNextStoneComesInTheAidsPaletteAndFWaitsWhileTheBestListShows) {
    settings::state().farbhilfe = true;
    startGameWithAStone();
    board::makestein(false);  // no special stone: a regular one comes into the hand
    const int code = game::model().wert[0];
    ASSERT_TRUE(board::isRegular(code));
    EXPECT_EQ(handFace(), ui::Picture::fromResource("FH" + std::to_string(code)).pixel(8, 8));
    probeAt(100, [this] {
        ASSERT_TRUE(form->Panel3.visible()) << "B shows the list";
        key('F');
        EXPECT_TRUE(settings::state().farbhilfe) << "the list has the keys";
        key(ui::key::escape);
    });
    const int before = game::model().zeitablauf;
    key('B');
    EXPECT_FALSE(form->Panel3.visible());
    EXPECT_EQ(game::model().zeitablauf, before) << "the clock waited";
}

TEST_F(PlayKeys, F1OpensTheHelpWhileTheRunningGameWaits) {
    startGameWithAStone();
    probeAt(100, [this] {
        ASSERT_TRUE(helpViewerShown());
        EXPECT_TRUE(game::state().warten) << "the game is paused";
        runFor(3000);
        Form5->keyDown(ui::key::pageDown, ui::shiftNone);
        EXPECT_GT(Form5->Memo1.topLine(), 0);
        Form5->keyUp(ui::key::escape, ui::shiftNone);
    });
    const int before = game::model().zeitablauf;
    key(ui::key::f1);
    EXPECT_FALSE(helpViewerShown());
    EXPECT_EQ(game::model().zeitablauf, before);
    EXPECT_FALSE(game::state().warten) << "and runs on";
}

}  // namespace
