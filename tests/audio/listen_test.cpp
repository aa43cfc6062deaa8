// A MIDI track played by the media player through our synthesiser, heard through SDL's disk driver:
// the output carries music for as long as the track lasts.
#include <gtest/gtest.h>

#include "audio_device.h"
#include "audio_device/mixer.h"
#include "audio_device/music_player.h"
#include "media_files.h"
#include "resources/resources.h"

namespace {

using namespace audio_test;

class Listen : public AudioDevice {};

TEST_F(Listen, AMidiTrackSoundsForItsLengthAndThenEnds) {
    useDriver("disk");
    const Bytes track = midi(8, 250);  // eight notes, two seconds
    bool ended = false;
    {
        audio::MediaPlayer p;
        p.track = track;
        p.onNotify = [&](audio::MediaPlayer&) { ended = true; };
        p.open();
        p.play();
        EXPECT_TRUE(runUntil([&] { return ended; }, 10000));
    }
    audio::mixer::close();

    const Recording out = Recording::read(recordingPath());
    const auto [first, last] = out.audible();
    // The track reads its part of the soundfont when it starts, with the device already running:
    // the first note comes after that, which on a busy machine (or under the sanitizers) takes well
    // over its usual few milliseconds, but never seconds on end.
    EXPECT_LT(Recording::ms(first), 3000);
    // The last note rings out a little after the two seconds of the track.
    EXPECT_GT(Recording::ms(last - first), 1900);
    EXPECT_LT(Recording::ms(last - first), 4000);
    EXPECT_GT(out.rms(0, first, last), 0.01);
    EXPECT_GT(out.rms(1, first, last), 0.01);
}

// Each of the game's own tracks, played from the program's memory, is music the synthesizer can play.
TEST_F(Listen, EveryTrackOfTheGameSoundsThroughTheSynthesizer) {
    for (int i = 1; i <= 5; ++i) {
        useDriver("disk");
        {
            audio::MediaPlayer p;
            p.track = resources::find(resources::Kind::data, "MI" + std::to_string(i));
            p.open();
            p.play();
            runFor(2000);
            EXPECT_TRUE(p.playing()) << "MI" << i << " is longer than two seconds";
            p.stop();
        }
        audio::mixer::close();
        const Recording out = Recording::read(recordingPath());
        EXPECT_GT(out.audibleMs(0.01), 1000) << "MI" << i;
    }
}

}  // namespace
