// The end of the program and the trip to the task bar: every group of the end runs even when one
// before it fails, and a game minimised with the ring button waits and goes on after the restore.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "audio/audio_state.h"
#include "game/game_clock.h"
#include "game/game_lifecycle.h"
#include "game_state/game_model.h"
#include "game_state/game_state.h"
#include "settings/mouse_speed.h"
#include "settings/scratch_folder.h"
#include "settings/settings.h"
#include "shell_scenario.h"

namespace {

class Shutdown : public ShellScenario {
protected:
    void SetUp() override {
        ShellScenario::SetUp();
        settings::mousePort().set = [this](const platform::MouseParameters&) { ++stepsSent; };
        settings::mousePort().restore = [this](const platform::PointerControl& p) { sent.push_back(p); };
        settings::state().mmerk = platform::PointerControl{10, 3, 7};
        openMenu();
    }

    ScratchFolder folder;
    int stepsSent = 0;
    std::vector<platform::PointerControl> sent;
};

TEST_F(Shutdown, WritesTheSettingsAndGivesThePointerBack) {
    settings::state().grsse = 9;
    settings::applyMouseSpeed(6);  // the menu changed the pointer
    ASSERT_EQ(stepsSent, 1);
    shell::FormDestroy(folder / "zelmrk");
    EXPECT_TRUE(audio::state().nichtmehr);
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(form->Timer3.interval(), 0);
    const std::string written = contentsOf(folder / "zelmrk");
    EXPECT_NE(written.find("[einst]"), std::string::npos);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (platform::PointerControl{10, 3, 7}));
    EXPECT_EQ(stepsSent, 1) << "no speed step at the end";
}

TEST_F(Shutdown, AGroupThatFailsKeepsNoLaterGroupFromRunning) {
    // The data file cannot be written: a folder stands in its place.
    std::filesystem::create_directory(folder / "zelmrk");
    shell::FormDestroy(folder / "zelmrk");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "zelmrk"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (platform::PointerControl{10, 3, 7}));
    // Shutting down, no failure is reported any more.
    shell::abfang(std::runtime_error("late failure"));
    EXPECT_FALSE(shell::failure().falsch);
}

class Minimise : public ShellScenario {
protected:
    void SetUp() override {
        ShellScenario::SetUp();
        openMenu();
        game::beineu();
        game::undlos();
    }
};

TEST_F(Minimise, TheRingPausesTheGameAndTheRestoreLetsItGoOn) {
    runFor(2500);
    const int seconds = game::model().zeitablauf;
    const int stone = form->stein.picture().pixel(25, 25).r;
    press(*form, form->ring, 20, 20);
    EXPECT_EQ(form->ring.left(), 945);
    EXPECT_EQ(form->ring.top(), 16);
    const std::uint64_t before = now();
    release(*form, form->ring, 300, 300);  // let go anywhere: it acts all the same
    EXPECT_GE(now() - before, 100u);
    EXPECT_EQ(form->ring.left(), 944);
    EXPECT_TRUE(ui::app().minimized());
    EXPECT_TRUE(game::state().warten);
    EXPECT_TRUE(game::model().lauf);

    runFor(10000);  // away for ten seconds: the game's time stands still
    EXPECT_EQ(game::model().zeitablauf, seconds);

    ui::app().restored();
    EXPECT_FALSE(ui::app().minimized());
    EXPECT_FALSE(game::state().warten);
    EXPECT_EQ(form->stein.picture().pixel(25, 25).r, stone);  // the same stone in hand
    runFor(1100);
    EXPECT_EQ(game::model().zeitablauf, seconds + 1);
}

TEST_F(Minimise, TheWindowManagersMinimisePausesTheGameAndStopsTheMusicLikeTheRing) {
    settings::state().musik = true;
    runFor(2500);
    const int seconds = game::model().zeitablauf;
    ui::app().minimizedByWindowManager();  // the task bar, a key of the desktop
    EXPECT_TRUE(game::state().warten);
    EXPECT_TRUE(audio::state().anhalten);
    runFor(10000);
    EXPECT_EQ(game::model().zeitablauf, seconds);
    ui::app().restored();
    EXPECT_FALSE(game::state().warten);
    EXPECT_FALSE(audio::state().anhalten);
    runFor(1100);
    EXPECT_EQ(game::model().zeitablauf, seconds + 1);
}

TEST_F(Minimise, AGameThatWaitsForTheConfirmationStillWaitsAfterTheRestore) {
    runFor(2500);
    const int seconds = game::model().zeitablauf;
    form->keyUp(ui::key::escape, ui::shiftNone);  // pauses and asks
    ASSERT_TRUE(exitConfirmationShown());
    shell::minimieren();
    ui::app().restored();
    EXPECT_TRUE(exitConfirmationShown());
    EXPECT_TRUE(game::state().warten);
    runFor(5000);
    EXPECT_EQ(game::model().zeitablauf, seconds);
    forme->keyUp(ui::key::escape, ui::shiftNone);  // "no": the game goes on
    EXPECT_FALSE(game::state().warten);
    runFor(1100);
    EXPECT_EQ(game::model().zeitablauf, seconds + 1);
}

TEST_F(Minimise, ARestoreWithoutAGameStartsNone) {
    form->Panel2.hide();
    form->Panel1.show();
    game::giveUp();  // back on the menu, the game is given up
    shell::minimieren();
    ui::app().restored();
    EXPECT_FALSE(game::model().lauf);
    EXPECT_TRUE(game::state().warten);
}

TEST_F(Minimise, TheMusicStopsForTheTaskBarAndComesBackOnlyWhenSwitchedOn) {
    for (bool musik : {true, false}) {
        SCOPED_TRACE(musik);
        settings::state().musik = musik;
        audio::state().anhalten = false;
        shell::minimieren();
        EXPECT_TRUE(audio::state().anhalten);  // the end of the stopped track starts no other
        ui::app().restored();
        EXPECT_EQ(audio::state().anhalten, !musik);
    }
}

}  // namespace
