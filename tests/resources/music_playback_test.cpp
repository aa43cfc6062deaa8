// Every background track plays to its end through the game's own player and synthesiser with the
// General MIDI soundfont the game uses, and what comes out is music for as long as the track lasts.
// SDL's disk driver records the output; with no delay between buffers it runs faster than real time.
#include "loudness.h"
#include "midi_survey.h"
#include "resources/resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio_device/mixer.h"
#include "audio_device/music_player.h"
#include "ui/application.h"
#include "ui/timer.h"

namespace {

constexpr int rate = 44100;
constexpr const char* soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

struct Recording {
    bool ended = false;
    double firstAudible = -1;  // seconds from the start of the recording
    double lastAudible = -1;
    double rms = 0;   // over the audible stretch, both channels
    double lufs = 0;  // the maximum of its momentary loudness
};

// Plays the track once, running the UI loop until the player's notice of its end.
std::vector<std::int16_t> record(std::span<const std::uint8_t> track, bool& ended) {
    const auto path = std::filesystem::temp_directory_path() / ("zelmo-music-" + std::to_string(getpid()) + ".raw");
    std::filesystem::remove(path);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    setenv("SDL_SOUNDFONTS", soundFont, 1);
    ui::app().reset();
    {
        audio::MediaPlayer player;
        player.track = track;
        player.onNotify = [&ended](audio::MediaPlayer&) { ended = true; };
        player.open();
        player.play();
        ui::Timer wake;  // the loop looks at the clock at least every 10 ms
        wake.setOnTimer([] {});
        wake.setInterval(10);
        const auto end = ui::app().tickCount() + 120000;
        while (!ended && ui::app().tickCount() < end) ui::app().handleMessage();
    }
    audio::mixer::close();
    ui::app().reset();
    unsetenv("SDL_SOUNDFONTS");
    unsetenv("SDL_DISKAUDIODELAY");
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    file.close();
    std::filesystem::remove(path);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

Recording playToTheEnd(std::span<const std::uint8_t> track) {
    Recording out;
    const auto samples = record(track, out.ended);
    // Audible: above -50 dBFS.
    const std::size_t frames = samples.size() / 2;
    std::size_t first = frames, last = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) > 100) {
            first = std::min(first, i / 2);
            last = i / 2;
        }
    }
    if (first > last) return out;
    double squares = 0;
    for (std::size_t i = 2 * first; i < 2 * last + 2; ++i) squares += static_cast<double>(samples[i]) * samples[i];
    out.firstAudible = static_cast<double>(first) / rate;
    out.lastAudible = static_cast<double>(last) / rate;
    out.rms = std::sqrt(squares / static_cast<double>(2 * (last - first + 1))) / 32768.0;
    soundgen::loudness::Signal signal{rate, 2, {}};
    for (const std::int16_t x : samples) signal.samples.push_back(x / 32768.0);
    out.lufs = soundgen::loudness::momentaryMax(signal);
    return out;
}

class MusicPlayback : public testing::TestWithParam<const char*> {};

TEST_P(MusicPlayback, SoundsFromItsStartToItsEnd) {
    if (!std::filesystem::exists(soundFont)) GTEST_SKIP() << "the soundfont is not installed";
    const auto track = resources::find(resources::Kind::data, GetParam());
    const double length = midi_survey::survey(track).seconds;
    const Recording out = playToTheEnd(track);
    EXPECT_TRUE(out.ended) << "the player never reported the end of the track";
    ASSERT_GE(out.firstAudible, 0.0) << "nothing audible at all";
    // The driver records silence while the track loads, so the music is timed from its first sound;
    // every track sounds from its first tick, and its last notes ring on a little after its end.
    const double sounding = out.lastAudible - out.firstAudible;
    EXPECT_GT(sounding, length - 1.0);
    EXPECT_LT(sounding, length + 8.0);
    EXPECT_GT(out.rms, 0.005);
    // The stone's click, the most frequent effect, played on both speakers, stands at least 3 LU
    // above the loudest moment of every track.
    const auto klick = resources::find(resources::Kind::wave, "KLICK");
    soundgen::loudness::Signal click{11025, 1, {}};
    for (std::size_t i = 44; i + 1 < klick.size(); i += 2)
        click.samples.push_back(static_cast<std::int16_t>(klick[i] | klick[i + 1] << 8) / 32768.0);
    const double clickAsHeard = soundgen::loudness::momentaryMax(click) + soundgen::loudness::kBothSpeakers;
    EXPECT_LE(out.lufs, clickAsHeard - 3.0);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, MusicPlayback, testing::Values("MI1", "MI2", "MI3", "MI4", "MI5"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
