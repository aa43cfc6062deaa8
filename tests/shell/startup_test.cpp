// The start: the names a second copy looks for, the screen-size check at its edges, the splash's
// look, and the loading behind it with the gauge after each player and the splash gone half a second
// after the last.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "audio/audio_state.h"
#include "audio/music.h"
#include "audio/tracks.h"
#include "audio_device/mixer.h"
#include "board/board.h"
#include "game/game_lifecycle.h"
#include "game_state/game_state.h"
#include "platform/env_guard.h"
#include "rules/utf8_text.h"
#include "settings/scratch_folder.h"
#include "settings/settings.h"
#include "shell/splash.h"
#include "shell/startup.h"
#include "shell_scenario.h"
#include "staged_game.h"

namespace {

TEST(Startup, TheLockAndTheCaptionHaveTheirExactNames) {
    EXPECT_EQ(shell::UniqueStr.size(), 39u);
    EXPECT_EQ(shell::MyCaption, "ZELMO \xC2\xA0");
    EXPECT_EQ(rules::fromUtf8(shell::MyCaption), U"ZELMO \u00A0");
}

TEST(Startup, TheScreenMustBeAtLeast1000By720) {
    struct Case {
        int w, h;
        bool tooSmall;
    };
    for (const Case c : {Case{1000, 720, false}, Case{999, 720, true}, Case{1000, 719, true}, Case{1920, 1080, false},
                         Case{800, 600, true}}) {
        ui::screen().setSizeOverride(c.w, c.h);
        EXPECT_EQ(shell::screenTooSmall(), c.tooSmall) << c.w << " x " << c.h;
    }
    ui::screen().clearSizeOverride();
}

TEST_F(ShellScenario, TheSplashShowsItsPictureFrameAndGauge) {
    TFormStart splash;
    EXPECT_EQ(splash.width(), 407);
    EXPECT_EQ(splash.height(), 149);
    EXPECT_TRUE(splash.alwaysOnTop);
    EXPECT_EQ(splash.caption(), "ZELMO");
    EXPECT_EQ(splash.cursor, ui::cursor::hourglass);
    EXPECT_EQ(splash.gaug.bounds(), (ui::Rect{203, 80, 364, 88}));
    EXPECT_EQ(splash.gaug.maxValue, 60);
    EXPECT_EQ(splash.gaug.progress(), 7);
    const ui::Picture& shown = splash.render();
    constexpr ui::Color frame = ui::rgb(255, 128, 0);
    // The 4-pixel frame along every edge, the picture inside it.
    for (ui::Point p : {ui::Point{2, 70}, ui::Point{404, 70}, ui::Point{200, 2}, ui::Point{200, 146}})
        EXPECT_EQ(shown.pixel(p.x, p.y), frame) << p.x << "," << p.y;
    EXPECT_NE(shown.pixel(20, 70), frame);
    // 7 of 60 of the gauge's 161 pixels are lit.
    EXPECT_EQ(shown.pixel(203 + 17, 84), ui::rgb(255, 128, 64));
    EXPECT_EQ(shown.pixel(203 + 19, 84), ui::rgb(248, 244, 190));
}

TEST_F(ShellScenario, LoadingFillsTheGaugeAfterEachPlayerAndThenClosesTheSplash) {
    auto splash = std::make_unique<TFormStart>();
    TFormStart* shown = splash.get();
    // The gauge as every pass of the loading's event runs sees it.
    std::vector<int> seen;
    std::function<void()> watch = [&] {
        if (FormStart != shown) return;
        seen.push_back(shown->gaug.progress());
        EXPECT_TRUE(shown->visible());
        EXPECT_EQ((ui::Point{shown->left(), shown->top()}), (ui::Point{(1000 - 407) / 2, (720 - 149) / 2}));
        ui::app().post(watch);
    };
    ui::app().post(watch);
    const std::uint64_t start = now();
    shell::laden(std::move(splash));
    EXPECT_EQ(seen, (std::vector<int>{20, 30, 40, 50, 60}));
    EXPECT_EQ(FormStart, nullptr);
    EXPECT_GE(now() - start, 500u);
    EXPECT_FALSE(form->visible());  // the main window is shown by the event loop, not here
    EXPECT_FALSE(form->alwaysOnTop);
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(audio::player(n).isOpen() || audio::state().offenfehler) << n;
}

// The start as the program entry runs it, the menu, and a game on it with one stone set.
class StartAndPlay : public ShellScenario {
protected:
    void SetUp() override {
        ShellScenario::SetUp();
        env.set("SDL_AUDIODRIVER", "dummy");  // the effects need a device that opens
        audio::mixer::close();
        audio::assignTracks();
    }
    void TearDown() override {
        audio::mixer::close();
        audio::mixer::setSystemSoundFonts(
            {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"});
        ShellScenario::TearDown();
    }
    void startAndSetAStone() {
        EXPECT_NO_THROW(shell::laden(std::make_unique<TFormStart>()));
        EXPECT_EQ(FormStart, nullptr);
        openMenu();
        ASSERT_TRUE(form->Panel1.visible());
        game::beineu();                        // NEU
        click(*form, form->Panel2, 855, 194);  // START
        ASSERT_TRUE(game::model().lauf);
        const ui::Point cell = board::zellpunkt(0, 0);
        click(*form, form->feld, cell.x + 25, cell.y + 25);
        EXPECT_EQ(game::model().punkte, 1);
    }
    EnvironmentGuard env;
    ScratchFolder scratch;
};

// An unreadable SDL_SOUNDFONTS and no system font: the music cannot be played, which is no reason
// not to play. The start reaches the menu, and a game runs with its sounds and without the note.
TEST_F(StartAndPlay, WithoutASoundfontTheGameStartsAndPlaysWithoutMusic) {
    const std::filesystem::path junk = scratch.path() / "broken.sf2";
    std::ofstream(junk) << "no soundfont";
    env.set("SDL_SOUNDFONTS", junk.c_str());
    audio::mixer::setSystemSoundFonts({(scratch.path() / "missing.sf2").string()});
    settings::state().musik = true;
    startAndSetAStone();
    EXPECT_TRUE(audio::mixer::isOpen()) << "the stone's sound opened the audio device";
    EXPECT_FALSE(form->note.visible());
    EXPECT_TRUE(audio::state().offenfehler);
}

// STILLE: neither the start nor the game opens the audio device.
TEST_F(StartAndPlay, WithStilleTheAudioDeviceNeverOpens) {
    settings::state().ton = false;
    settings::state().musik = false;
    startAndSetAStone();
    runFor(3000);
    EXPECT_FALSE(audio::mixer::isOpen());
}

}  // namespace
