#pragma once
// The audio output opened on one of SDL's test drivers for the length of a test, and the UI loop run
// in real time while the sound plays (the drivers consume samples at the real rate).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "audio_device/mixer.h"
#include "ui/application.h"
#include "ui/timer.h"

namespace audio_test {

class AudioDevice : public testing::Test {
protected:
    // "dummy" consumes the output; "disk" writes it to recordingPath().
    void useDriver(const std::string& driver) {
        audio::mixer::close();
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        if (driver == "disk") {
            std::filesystem::remove(recordingPath());
            setenv("SDL_DISKAUDIOFILE", recordingPath().c_str(), 1);
        }
    }
    void SetUp() override {
        ui::app().reset();
        useDriver("dummy");
        audio::mixer::setVolume(0xFFFFFFFFu);
    }
    void TearDown() override {
        audio::mixer::close();
        std::filesystem::remove(recordingPath());
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ui::app().reset();
    }
    static std::filesystem::path recordingPath() {
        return std::filesystem::temp_directory_path() / ("zelmo-audio-test-" + std::to_string(getpid()) + ".raw");
    }

    // Runs the UI loop for `ms` milliseconds of real time, or until `done` holds.
    template <class Done>
    static bool runUntil(Done done, int ms) {
        ui::Timer wake;  // the loop looks at the clock at least every 10 ms
        wake.setOnTimer([] {});
        wake.setInterval(10);
        const auto end = ui::app().tickCount() + static_cast<std::uint64_t>(ms);
        while (!done() && ui::app().tickCount() < end) ui::app().handleMessage();
        return done();
    }
    static void runFor(int ms) {
        runUntil([] { return false; }, ms);
    }
};

}  // namespace audio_test
