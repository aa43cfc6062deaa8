// The audio device is open only while something sounds: it closes after two seconds of silence
// (counted on the virtual clock) and opens again for the next sound, which is heard in full. Music
// keeps it open. Without a soundfont the music stays silent while the effects still play.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "audio/sound.h"
#include "audio_device.h"
#include "audio_device/media_error.h"
#include "audio_device/mixer.h"
#include "audio_device/music_player.h"
#include "media_files.h"
#include "settings/settings.h"
#include "ui/clock.h"

namespace {

using namespace audio_test;
namespace mixer = audio::mixer;

constexpr const char* timGM6mb = "/usr/share/sounds/sf2/TimGM6mb.sf2";

class DeviceLifetime : public AudioDevice {
protected:
    void SetUp() override {
        AudioDevice::SetUp();
        ui::app().setClock(&clock);
        settings::resetState();
    }
    // The effect's end comes from the audio thread, in real time; the loop is not run meanwhile, so
    // the countdown starts from the virtual moment the end is handled.
    static void waitForTheEffectToEnd() {
        while (mixer::wavePlaying()) SDL_Delay(5);
        SDL_Delay(50);  // the end's notice is posted once the channel is done
    }
    // Lets `ms` of virtual time pass with the loop running.
    void runVirtual(int ms) {
        bool expired = false;
        ui::Timer deadline;
        deadline.setOnTimer([&] { expired = true; });
        deadline.setInterval(ms);
        while (!expired) ui::app().handleMessage();
    }

    ui::VirtualClock clock;
};

TEST_F(DeviceLifetime, ClosesAfterTwoSecondsOfSilenceAndOpensAgainForTheNextSoundWithoutLosingIt) {
    useDriver("disk");
    EXPECT_FALSE(mixer::isOpen());
    audio::sound("klick");
    EXPECT_TRUE(mixer::isOpen());
    waitForTheEffectToEnd();
    ui::app().processMessages();  // the end of the sound is handled: the countdown starts now

    runVirtual(mixer::closeDelayMs - 10);
    EXPECT_TRUE(mixer::isOpen()) << "closed before the silence lasted";
    runVirtual(20);
    EXPECT_FALSE(mixer::isOpen()) << "still open after the silence";

    // The next sound opens the device again (which starts a fresh recording) and is heard whole.
    audio::sound("blub");
    EXPECT_TRUE(mixer::isOpen());
    EXPECT_TRUE(mixer::wavePlaying());
    waitForTheEffectToEnd();
    mixer::close();
    // "blub" is 8822 bytes of 16-bit samples at 48000 Hz: about 92 ms.
    EXPECT_NEAR(Recording::read(recordingPath()).audibleMs(0.005), 92, 30);
}

TEST_F(DeviceLifetime, ASoundWhileTheCountdownRunsKeepsTheDeviceOpenForItsOwnSilence) {
    audio::sound("klick");
    waitForTheEffectToEnd();
    ui::app().processMessages();
    runVirtual(mixer::closeDelayMs / 2);
    audio::sound("klick");
    waitForTheEffectToEnd();
    ui::app().processMessages();
    runVirtual(mixer::closeDelayMs - 10);  // more than two seconds after the first sound
    EXPECT_TRUE(mixer::isOpen());
    runVirtual(20);
    EXPECT_FALSE(mixer::isOpen());
}

TEST_F(DeviceLifetime, MusicKeepsTheDeviceOpenAndItsStopStartsTheCountdown) {
    const Bytes track = midi(1, 3000, organ);
    audio::MediaPlayer mp;
    mp.track = track;
    mp.open();
    EXPECT_FALSE(mixer::isOpen()) << "opening a player looks at its track only";
    mp.play();
    EXPECT_TRUE(mixer::isOpen());
    runVirtual(3 * mixer::closeDelayMs);  // far longer on the virtual clock than the track in real time
    EXPECT_TRUE(mp.playing());
    EXPECT_TRUE(mixer::isOpen());
    mp.stop();
    runVirtual(mixer::closeDelayMs - 10);
    EXPECT_TRUE(mixer::isOpen());
    runVirtual(20);
    EXPECT_FALSE(mixer::isOpen());
}

TEST_F(DeviceLifetime, WithTonOffAndNoMusicTheDeviceNeverOpens) {
    settings::state().ton = false;
    for (const char* name : {"klick", "blub", "start", "zeit"}) audio::sound(name);
    audio::stopSound();
    EXPECT_FALSE(mixer::isOpen());
}

class SoundFont : public AudioDevice {
protected:
    void SetUp() override {
        AudioDevice::SetUp();
        junk = std::filesystem::temp_directory_path() / ("zelmo-junk-" + std::to_string(getpid()) + ".sf2");
        writeFile(junk, wave(10));  // readable, but no soundfont
        missing = junk.string() + ".missing";
        // A second readable font under another name, to see the order of a list.
        other = junk.string() + ".other.sf2";
        std::filesystem::create_symlink(timGM6mb, other);
        unsetenv("SDL_SOUNDFONTS");
        settings::resetState();
    }
    void TearDown() override {
        unsetenv("SDL_SOUNDFONTS");
        mixer::setSystemSoundFonts({"/usr/share/sounds/sf2/default-GM.sf2", timGM6mb});
        std::filesystem::remove(junk);
        std::filesystem::remove(other);
        AudioDevice::TearDown();
    }
    std::filesystem::path junk;
    std::string missing;
    std::string other;
};

TEST_F(SoundFont, SdlSoundFontsComesFirstThenTheSystemsFontsInTheirOrder) {
    struct Case {
        const char* what;
        std::string env;  // empty: not set
        std::vector<std::string> system;
        std::string chosen;
    };
    const Case cases[] = {
        {"SDL_SOUNDFONTS", timGM6mb, {missing}, timGM6mb},
        {"SDL_SOUNDFONTS list", missing + ":" + timGM6mb, {}, timGM6mb},
        {"SDL_SOUNDFONTS list in its order", other + ":" + timGM6mb, {}, other},
        {"SDL_SOUNDFONTS list in its order, turned", std::string(timGM6mb) + ":" + other, {}, timGM6mb},
        {"SDL_SOUNDFONTS list with semicolons", missing + ";" + other + ";" + timGM6mb, {}, other},
        {"SDL_SOUNDFONTS mixed, with empty entries",
         ":" + missing + ";:" + junk.string() + ":" + other + ":",
         {},
         other},
        {"unreadable SDL_SOUNDFONTS", junk.string(), {missing, timGM6mb}, timGM6mb},
        {"the first system font that reads", "", {junk.string(), timGM6mb, missing}, timGM6mb},
        {"none", junk.string(), {missing, junk.string()}, ""},
    };
    for (const Case& c : cases) {
        if (c.env.empty())
            unsetenv("SDL_SOUNDFONTS");
        else
            setenv("SDL_SOUNDFONTS", c.env.c_str(), 1);
        mixer::setSystemSoundFonts(c.system);
        EXPECT_EQ(mixer::soundFont(), c.chosen) << c.what;
    }
}

TEST_F(SoundFont, DebiansDefaultGeneralMidiFontIsTriedBeforeTimGM6mb) {
    if (!std::filesystem::exists("/usr/share/sounds/sf2/default-GM.sf2")) GTEST_SKIP() << "no default-GM.sf2 here";
    EXPECT_EQ(mixer::soundFont(), "/usr/share/sounds/sf2/default-GM.sf2");
}

TEST_F(SoundFont, WithoutOneAMidiPlayerCountsAsHavingNoDeviceWhileEffectsStillPlay) {
    setenv("SDL_SOUNDFONTS", junk.string().c_str(), 1);
    mixer::setSystemSoundFonts({missing});
    audio::MediaPlayer mp;
    const Bytes track = midi(2, 100);
    mp.track = track;
    EXPECT_THROW(mp.open(), audio::NoAudioDevice);
    EXPECT_THROW(mp.play(), audio::MediaError);
    audio::sound("klick");
    EXPECT_TRUE(mixer::wavePlaying());
}

}  // namespace
