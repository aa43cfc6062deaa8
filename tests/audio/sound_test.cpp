// The game's sound effects, heard through SDL's disk driver: they play only while `ton` is on, a
// new one cuts off the one still playing, and stopping them works whether `ton` is on or off.
#include "audio/sound.h"

#include <gtest/gtest.h>

#include "audio_device.h"
#include "audio_device/mixer.h"
#include "media_files.h"
#include "settings/settings.h"
#include "ui/form.h"
#include "ui/window_internal.h"

namespace {

using namespace audio_test;

class Sound : public AudioDevice {
protected:
    void SetUp() override {
        AudioDevice::SetUp();
        settings::resetState();
    }
};

TEST_F(Sound, AGameSoundPutsItsSamplesIntoTheOutput) {
    useDriver("disk");
    audio::sound("klick", audio::sndAsync);
    EXPECT_TRUE(audio::mixer::wavePlaying());
    runFor(400);
    audio::mixer::close();
    const Recording out = Recording::read(recordingPath());
    // "klick" is 1560 bytes of 16-bit samples at 11025 Hz: about 70 ms.
    EXPECT_NEAR(out.audibleMs(0.005), 70, 30);
}

// Opening the device takes milliseconds: a click's own drawing reaches the window before it.
TEST_F(Sound, WhatWasDrawnShowsBeforeASoundOpensTheDeviceAndNoExtraShowingOnceItIsOpen) {
    ASSERT_TRUE(ui::app().initVideo());  // SDL's dummy display
    ui::Form window;
    window.setBounds(0, 0, 40, 30);
    window.show();
    ui::app().processMessages();
    const int shown = window.native()->presents;
    window.markDirty();
    ASSERT_FALSE(audio::mixer::isOpen());
    audio::sound("klick", audio::sndAsync);
    EXPECT_TRUE(audio::mixer::isOpen());
    EXPECT_EQ(window.native()->presents, shown + 1) << "the drawing was shown when the device opened";
    window.markDirty();
    audio::sound("klick", audio::sndAsync);
    EXPECT_EQ(window.native()->presents, shown + 1) << "with the device open the sound waits for nothing";
}

TEST_F(Sound, WithTonOffNoSoundPlaysAndTheOneStillPlayingGoesOn) {
    audio::mixer::playWave(wave(2000));
    settings::state().ton = false;
    audio::sound("klick");
    runFor(300);  // had "klick" cut the tone, nothing would play any more
    EXPECT_TRUE(audio::mixer::wavePlaying());
}

TEST_F(Sound, WithTonOffNothingEvenOpensTheAudioDevice) {
    settings::state().ton = false;
    audio::sound("blub");
    EXPECT_FALSE(audio::mixer::isOpen());
}

TEST_F(Sound, ANewGameSoundCutsOffTheOneStillPlaying) {
    audio::mixer::playWave(wave(2000));
    audio::sound("klick");
    runFor(300);
    EXPECT_FALSE(audio::mixer::wavePlaying());
}

TEST_F(Sound, StoppingWorksAlsoWithTonOff) {
    audio::mixer::playWave(wave(2000));
    settings::state().ton = false;
    audio::stopSound();
    EXPECT_FALSE(audio::mixer::wavePlaying());
}

TEST_F(Sound, AnUnknownSoundOrAMachineWithoutAudioIsNoFailure) {
    EXPECT_NO_THROW(audio::sound("no-such-sound"));
    useDriver("no-such-driver");
    EXPECT_NO_THROW(audio::sound("klick"));
    EXPECT_NO_THROW(audio::stopSound());
}

}  // namespace
