// A libfluidsynth.so.3 the game cannot use: the music counts as failed, each later track fails at
// once without loading again, and the effects still play.
#include <gtest/gtest.h>

#include <string>

#include "audio/audio_scenario.h"
#include "audio/audio_state.h"
#include "audio/media_files.h"
#include "audio/music.h"
#include "audio_device/media_error.h"
#include "audio_device/mixer.h"
#include "audio_device/music_player.h"
#include "settings/settings.h"

namespace {

using namespace audio_test;

using SynthLibrary = AudioScenario;

TEST_F(SynthLibrary, OfAnotherVersionTheMusicFailsAsAMediaFailureAndTheEffectsStillPlay) {
    settings::state().musik = true;
    const Bytes track = midi(4, 250);
    audio::MediaPlayer& mp = audio::player(1);
    mp.track = track;
    mp.trackName = "MI1";
    ASSERT_NO_THROW(mp.open()) << "the soundfont is there: only the track is looked at";

    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            mp.play();
            FAIL() << "played on a FluidSynth of another version";
        } catch (const audio::MediaError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("MCI"), std::string::npos) << what;
            EXPECT_NE(what.find("libfluidsynth.so.3 is FluidSynth 1.1.11"), std::string::npos) << what;
        }
        EXPECT_FALSE(mp.playing());
    }
    audio::state().offenfehler = false;
    audio::startMusic();  // as the play panel starts it
    EXPECT_TRUE(audio::state().offenfehler);

    audio::mixer::playWave(wave(500));
    EXPECT_TRUE(audio::mixer::wavePlaying());
}

}  // namespace
