// The effects channel, the volume of the whole output and the behaviour without an audio device,
// heard through SDL's disk driver where the output itself matters.
#include "audio_device/mixer.h"

#include <gtest/gtest.h>

#include "audio_device.h"
#include "audio_device/media_error.h"
#include "audio_device/mixer_synth.h"
#include "audio_device/output.h"
#include "media_files.h"

namespace {

using namespace audio_test;
namespace mixer = audio::mixer;

class Mixer : public AudioDevice {};

TEST_F(Mixer, ANewSoundCutsOffTheOneStillPlaying) {
    useDriver("disk");
    mixer::playWave(wave(1000, 440, 0.5));
    runFor(200);
    mixer::playWave(wave(100, 880, 0.5));
    runFor(900);
    mixer::close();

    const Recording out = Recording::read(recordingPath());
    const auto [first, last] = out.audible();
    // The second sound ends about 300 ms in (later on a busy machine); the first one, had it gone on,
    // would sound until 1000 ms.
    EXPECT_LT(Recording::ms(first), 400);
    EXPECT_GT(Recording::ms(last - first), 250);
    EXPECT_LT(Recording::ms(last - first), 850);
}

TEST_F(Mixer, StoppingSilencesTheSoundAndIsHarmlessWithoutOne) {
    mixer::stopWave();  // device not open yet
    mixer::playWave(wave(1000));
    EXPECT_TRUE(mixer::wavePlaying());
    mixer::stopWave();
    EXPECT_FALSE(mixer::wavePlaying());
    mixer::stopWave();
}

// A loud low tone steps by under 0.03 of full scale from sample to sample; broken off, it would
// jump by up to 0.9.
TEST_F(Mixer, AStoppedSoundFadesOutInsteadOfJumpingToSilence) {
    useDriver("disk");
    for (int round = 0; round < 3; ++round) {
        mixer::playWave(wave(1000, 220, 0.9));
        runFor(150 + 37 * round);  // stopped at different points of its wave
        mixer::stopWave();
        runFor(150);
    }
    mixer::close();
    const Recording out = Recording::read(recordingPath());
    EXPECT_GT(out.rms(0), 0.1) << "the tone was heard";
    EXPECT_LT(out.largestStep(), 0.05);
    // Stopped, not played out: of its three seconds, about half a second was heard.
    EXPECT_LT(out.audibleMs(), 1200);
}

TEST_F(Mixer, ASoundNeedsNotOutliveTheCallThatPlaysIt) {
    {
        const Bytes temporary = wave(500);
        mixer::playWave(temporary);
    }
    EXPECT_TRUE(mixer::wavePlaying());
}

TEST_F(Mixer, EachChannelsVolumeMapsLinearlyOntoTheMixersScale) {
    struct Case {
        std::uint32_t volume;
        int level;
    };
    const Case cases[] = {
        {0xFFFFFFFFu, 128},
        {0, 0},
        {8092u + 8092u * 65536u, 16},     // 8092 / 65535 * 128 = 15.8
        {54652u + 54652u * 65536u, 107},  // the knob at the right end
        {260u + 260u * 65536u, 1},        // the knob at the left end: faint, not silent
        {65535u, 128},                    // left only: the louder channel sets the level
    };
    mixer::open();
    for (const Case& c : cases) {
        mixer::setVolume(c.volume);
        EXPECT_EQ(audio::output::effectVolume(), c.level) << c.volume;
        EXPECT_EQ(audio::synth::level(), c.level) << c.volume;
    }
}

TEST_F(Mixer, AVolumeSetWhileClosedAppliesWhenTheDeviceOpens) {
    mixer::setVolume(8092u + 8092u * 65536u);
    EXPECT_FALSE(mixer::isOpen());
    mixer::open();
    EXPECT_EQ(audio::output::effectVolume(), 16);
    EXPECT_EQ(mixer::volume(), 8092u + 8092u * 65536u);
}

TEST_F(Mixer, TheLeftAndRightVolumesAreHeardOnTheirOwnChannels) {
    useDriver("disk");
    mixer::setVolume(65535u);  // right channel silent
    mixer::playWave(wave(300, 440, 0.5));
    runFor(400);
    mixer::close();

    const Recording out = Recording::read(recordingPath());
    EXPECT_GT(out.rms(0), 0.05);
    EXPECT_LT(out.rms(1), 0.001);
}

TEST_F(Mixer, WithoutAnAudioDeviceEveryUseFailsAsAMediaFailure) {
    useDriver("no-such-driver");
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            mixer::playWave(wave(100));
            FAIL() << "played without a device";
        } catch (const audio::MediaError& e) {
            EXPECT_NE(std::string(e.what()).find("MCI"), std::string::npos) << e.what();
        }
    }
    EXPECT_FALSE(mixer::isOpen());
    EXPECT_FALSE(mixer::wavePlaying());
    mixer::stopWave();
}

TEST_F(Mixer, BytesThatAreNoWaveFailAsAMediaFailure) {
    const Bytes junk(100, 0x55);
    EXPECT_THROW(mixer::playWave(junk), audio::MediaError);
    EXPECT_FALSE(mixer::wavePlaying());
}

}  // namespace
