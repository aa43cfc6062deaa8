// The music as the player meets it on the play panel: opening the panel starts a track chosen at
// random, ENDE back to the menu stops it, and without music or without an audio device the panel
// shows no note and the slider only for the sound effects.
#include <gtest/gtest.h>

#include "audio/sound.h"
#include "audio_device/mixer.h"
#include "game/game_lifecycle.h"
#include "music_scenario.h"

namespace {

using namespace audio_test;

class PlayPanelMusic : public MusicScenario {
protected:
    // A press and release on the ENDE button of the function bar of the idle play panel.
    void clickEnde() {
        const ui::Rect r = form->eu.bounds();
        const ui::Point centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        press(form->hig, centre.x, centre.y);
        release(form->hig, centre.x, centre.y);
    }
};

TEST_F(PlayPanelMusic, EndeToTheMenuStopsTheMusicAndNeuStartsANewRandomTrack) {
    tracksOf(3000);
    platform::RandSeed(7);
    const int first = platform::Random(5) + 1;
    platform::RandSeed(7);
    game::beineu();
    EXPECT_EQ(playingNow(), first);
    EXPECT_TRUE(form->note.visible());

    clickEnde();
    EXPECT_TRUE(form->Panel1.visible());
    runFor(300);  // the stop's notice starts nothing
    EXPECT_EQ(playingNow(), 0);

    platform::RandSeed(8);
    const int second = platform::Random(5) + 1;
    platform::RandSeed(8);
    game::beineu();
    EXPECT_EQ(playingNow(), second);
    runFor(200);
    EXPECT_EQ(playingNow(), second);
}

TEST_F(PlayPanelMusic, WithEffectsOffTheMusicStillPlaysAndTheSliderIsShownForIt) {
    tracksOf(3000);
    settings::state().ton = false;
    game::beineu();
    audio::sound("klick");
    EXPECT_FALSE(audio::mixer::wavePlaying());
    EXPECT_NE(playingNow(), 0);
    EXPECT_TRUE(form->note.visible());
    EXPECT_TRUE(form->schieber.visible());
    EXPECT_TRUE(form->kopf.visible());
}

TEST_F(PlayPanelMusic, WithMusicOffNoTrackPlaysTheNoteIsHiddenAndTheSliderFollowsTheEffects) {
    tracksOf(3000);
    settings::state().musik = false;
    for (const bool ton : {true, false}) {
        settings::state().ton = ton;
        game::beineu();
        runFor(100);
        EXPECT_EQ(playingNow(), 0);
        EXPECT_FALSE(form->note.visible());
        EXPECT_EQ(form->schieber.visible(), ton);
        EXPECT_EQ(form->kopf.visible(), ton);
    }
}

TEST_F(PlayPanelMusic, WithoutAnAudioDeviceThePanelOpensSilentWithoutTheNote) {
    useDriver("no-such-driver");
    tracksOf(3000);
    for (const bool ton : {true, false}) {
        settings::state().ton = ton;
        EXPECT_NO_THROW(game::beineu());
        EXPECT_TRUE(audio::state().offenfehler);
        EXPECT_FALSE(form->note.visible());
        EXPECT_EQ(form->schieber.visible(), ton);
        EXPECT_NO_THROW(audio::sound("klick"));
        EXPECT_NO_THROW(clickEnde());
    }
}

}  // namespace
