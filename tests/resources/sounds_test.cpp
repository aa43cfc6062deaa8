// Every effect the game plays is embedded as a canonical mono PCM WAVE file with the rate, depth and
// byte size the game's sound table gives, sox reads it so, and it is neither silent nor clipped.
#include "resources/resources.h"

#include "loudness.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

using resources::Kind;

struct Expected {
    const char* name;
    std::uint32_t rate;
    std::uint16_t bits;
    std::size_t bytes;
};

constexpr Expected sounds[] = {
    {"BLITZ", 11025, 8, 4202},  {"BLUB", 48000, 16, 8822},  {"BRRD", 11025, 16, 14504}, {"CIM", 11025, 16, 35118},
    {"ENDE", 48000, 16, 38178}, {"KLICK", 11025, 16, 1560}, {"START", 11025, 16, 7684}, {"TIP", 44100, 16, 3522},
    {"ZEIT", 48000, 16, 99740}, {"ZUR", 11025, 16, 1896},
};

std::uint32_t le(std::span<const std::uint8_t> b, std::size_t at, int width) {
    std::uint32_t v = 0;
    for (int i = width - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
    return v;
}

std::string tag(std::span<const std::uint8_t> b, std::size_t at) {
    return {reinterpret_cast<const char*>(b.data() + at), 4};
}

// Sample i scaled to -1 .. 1.
double sample(std::span<const std::uint8_t> b, std::uint16_t bits, std::size_t i) {
    if (bits == 8) return (static_cast<int>(b[44 + i]) - 128) / 128.0;
    return static_cast<std::int16_t>(le(b, 44 + 2 * i, 2)) / 32768.0;
}

class Sound : public testing::TestWithParam<Expected> {};

TEST_P(Sound, IsCanonicalMonoPcmOfTheGivenFormatAndSize) {
    const Expected& e = GetParam();
    // The game asks for its sounds by their lower-case names.
    std::string lower = e.name;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto b = resources::find(Kind::wave, lower);
    ASSERT_EQ(b.size(), e.bytes);
    EXPECT_EQ(tag(b, 0), "RIFF");
    EXPECT_EQ(le(b, 4, 4), e.bytes - 8);
    EXPECT_EQ(tag(b, 8), "WAVE");
    EXPECT_EQ(tag(b, 12), "fmt ");
    EXPECT_EQ(le(b, 16, 4), 16u);
    EXPECT_EQ(le(b, 20, 2), 1u) << "PCM";
    EXPECT_EQ(le(b, 22, 2), 1u) << "mono";
    EXPECT_EQ(le(b, 24, 4), e.rate);
    EXPECT_EQ(le(b, 28, 4), e.rate * e.bits / 8u);
    EXPECT_EQ(le(b, 32, 2), e.bits / 8u);
    EXPECT_EQ(le(b, 34, 2), e.bits);
    EXPECT_EQ(tag(b, 36), "data");
    EXPECT_EQ(le(b, 40, 4), e.bytes - 44);
}

TEST_P(Sound, IsAudibleUnclippedAndCentred) {
    const Expected& e = GetParam();
    const auto b = resources::find(Kind::wave, e.name);
    ASSERT_EQ(b.size(), e.bytes);
    const std::size_t count = (e.bytes - 44) / (e.bits / 8u);
    double peak = 0, sum = 0, squares = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double x = sample(b, e.bits, i);
        peak = std::max(peak, std::abs(x));
        sum += x;
        squares += x * x;
    }
    EXPECT_GT(peak, 0.3) << "too quiet";
    EXPECT_LT(peak, 0.99) << "clipped";
    EXPECT_GT(std::sqrt(squares / count), 0.02) << "mostly silence";
    EXPECT_LT(std::abs(sum / count), 0.005) << "DC offset";
    // Faded in and out: the first and last samples are at (dithered) silence, so no click.
    EXPECT_LT(std::abs(sample(b, e.bits, 0)), 0.02);
    EXPECT_LT(std::abs(sample(b, e.bits, count - 1)), 0.02);
}

// The answer of `soxi <option> <file>`, without the line end.
std::string soxi(const char* option, const std::filesystem::path& file) {
    const std::string command = std::string("soxi ") + option + " '" + file.string() + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string answer;
    char buffer[256];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) answer += buffer;
    while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
    return answer;
}

TEST_P(Sound, SoxReadsTheStatedFormat) {
    if (std::system("command -v soxi >/dev/null 2>&1") != 0) GTEST_SKIP() << "sox is not installed";
    const Expected& e = GetParam();
    const auto b = resources::find(Kind::wave, e.name);
    const auto file = std::filesystem::temp_directory_path() /
                      ("zelmo-" + std::string(e.name) + "-" + std::to_string(getpid()) + ".wav");
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    EXPECT_EQ(soxi("-t", file), "wav");
    EXPECT_EQ(soxi("-r", file), std::to_string(e.rate));
    EXPECT_EQ(soxi("-b", file), std::to_string(e.bits));
    EXPECT_EQ(soxi("-c", file), "1");
    EXPECT_EQ(soxi("-e", file), e.bits == 8 ? "Unsigned Integer PCM" : "Signed Integer PCM");
    EXPECT_EQ(soxi("-s", file), std::to_string((e.bytes - 44) / (e.bits / 8u)));
    std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Sound, testing::ValuesIn(sounds),
                         [](const testing::TestParamInfo<Expected>& info) { return std::string(info.param.name); });

TEST(SoundCatalogue, HoldsExactlyTheTenEffects) {
    auto stored = resources::names(Kind::wave);
    std::ranges::sort(stored);
    std::vector<std::string> expected;
    for (const Expected& e : sounds) expected.emplace_back(e.name);
    EXPECT_EQ(stored, expected);
}

// The effect as the loudness meter reads it.
soundgen::loudness::Signal signalOf(const Expected& e) {
    const auto b = resources::find(Kind::wave, e.name);
    soundgen::loudness::Signal signal{static_cast<double>(e.rate), 1, {}};
    for (std::size_t i = 0; i < (b.size() - 44) / (e.bits / 8u); ++i) signal.samples.push_back(sample(b, e.bits, i));
    return signal;
}

// Each effect stands at the loudness of its kind (the maximum of its BS.1770 momentary loudness):
// the name's key ticks, the answers to the player's clicks, the events of a game, its rewards.
// None of them jumps out of the others, and none clips.
TEST(SoundLevels, EveryEffectStandsWithin1LuOfItsTargetAndAllWithin5LuOfEachOther) {
    const std::map<std::string, double> targets = {
        {"TIP", -19.5},   {"KLICK", -18},   {"ZUR", -18},    {"BLUB", -18}, {"BRRD", -18},
        {"BLITZ", -16.5}, {"START", -16.5}, {"ENDE", -16.5}, {"CIM", -15},  {"ZEIT", -15},
    };
    double quietest = 100, loudest = -100;
    for (const Expected& e : sounds) {
        const soundgen::loudness::Signal signal = signalOf(e);
        const double lufs = soundgen::loudness::momentaryMax(signal);
        SCOPED_TRACE(std::string(e.name) + " at " + std::to_string(lufs) + " LUFS");
        EXPECT_NEAR(lufs, targets.at(e.name), 1.0);
        quietest = std::min(quietest, lufs);
        loudest = std::max(loudest, lufs);
        EXPECT_LT(*std::ranges::max_element(signal.samples, {}, [](double x) { return std::abs(x); }), 0.75);
    }
    EXPECT_LE(loudest - quietest, 5.0);
}

// Laptop and phone speakers play next to nothing under 250 Hz: a sound that lives there vanishes.
// The harsh band from 2 to 5 kHz is kept from dominating the chimes.
TEST(SoundLevels, TheLowSoundsCarryOnSmallSpeakersAndTheChimesAreNotHarsh) {
    for (const Expected& e : sounds) {
        const std::string name = e.name;
        if (name != "KLICK" && name != "ZEIT" && name != "BRRD") continue;
        EXPECT_LE(soundgen::loudness::energyShare(signalOf(e), 0, 250), 0.5) << name;
        EXPECT_GE(soundgen::loudness::energyShare(signalOf(e), 1000, 3000), 0.1) << name;
    }
    EXPECT_LE(soundgen::loudness::energyShare(signalOf(sounds[3]), 2000, 5000), 0.25) << "CIM";
}

}  // namespace
