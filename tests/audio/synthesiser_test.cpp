// The synthesiser as a track drives it: pitch, loudness and pan of a note, how notes end, the
// sustain pedal, exclusive classes, the percussion channel and what happens when more notes sound
// than there are voices. Its font is made here: a sine whose period is one block of frames at the
// root key, so voices started on block boundaries are in phase and levels measure exactly.
#include "audio_device/synthesiser.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>

#include "synth_font.h"

namespace {

using namespace audio_test;
using audio::midi::Event;
namespace sf = audio::soundfont;
namespace synth = audio::synth;

constexpr int rate = 44100;
constexpr int rootKey = 69;
constexpr double rootHz = static_cast<double>(rate) / synth::blockFrames;
constexpr double releaseMs = 100;
// A release falls 96 dB over its time; under -90 dB a voice is silence and ends.
constexpr double releasedMs = releaseMs * 90 / 96;

// The programs of the font; the drum kit (bank 128, program 0) has the same zones as `hats`.
enum Program : std::uint8_t { tone, shot, soft, asKey60, hats };
// Keys of `hats`, each panned hard to one side: the hi-hats share an exclusive class, the ride has
// one of its own, the snare none.
constexpr std::uint8_t closedHat = 42, openHat = 46, snare = 38, ride = 51;

std::vector<std::int16_t> sine(std::size_t frames) {
    std::vector<std::int16_t> s(frames);
    for (std::size_t n = 0; n < frames; ++n)
        s[n] = static_cast<std::int16_t>(
            std::lround(16384 * std::sin(2 * std::numbers::pi * static_cast<double>(n) / synth::blockFrames)));
    return s;
}

Bytes testFont() {
    const std::int16_t release = static_cast<std::int16_t>(std::lround(1200 * std::log2(releaseMs / 1000)));
    const FontSample looped{sine(1024), 512, 1024, rate, rootKey};
    const FontSample oneShot{sine(rate / 10), 0, 0, rate, rootKey};  // 100 ms
    const auto zone = [release](std::vector<std::pair<sf::Generator, std::int16_t>> more, std::uint8_t low = 0,
                                std::uint8_t high = 127) {
        FontZone z{0, low, high, {{sf::sampleModes, 1}, {sf::releaseVolEnv, release}}};
        z.gens.insert(z.gens.end(), more.begin(), more.end());
        return z;
    };
    // Each key of the kit sounds the tone at the root's pitch.
    const auto drum = [&zone](std::uint8_t key, std::int16_t pan, std::int16_t group) {
        return zone({{sf::overridingRootKey, key}, {sf::pan, pan}, {sf::exclusiveClass, group}}, key, key);
    };
    const std::vector<FontZone> kit{drum(closedHat, -500, 1), drum(openHat, 500, 1), drum(snare, -500, 0),
                                    drum(ride, 500, 2)};
    return soundFont({looped, oneShot}, {{0, tone, {zone({})}},
                                         {0, shot, {{1, 0, 127, {{sf::releaseVolEnv, release}}}}},
                                         {0, soft, {zone({{sf::initialAttenuation, 200}})}},
                                         {0, asKey60, {zone({{sf::keynum, 60}})}},
                                         {0, hats, kit},
                                         {128, 0, kit}});
}

Event on(int channel, int key, int velocity = 127) {
    return {0, static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(key),
            static_cast<std::uint8_t>(velocity)};
}
Event off(int channel, int key) {
    return {0, static_cast<std::uint8_t>(0x80 | channel), static_cast<std::uint8_t>(key), 0};
}
Event cc(int channel, int controller, int value) {
    return {0, static_cast<std::uint8_t>(0xB0 | channel), static_cast<std::uint8_t>(controller),
            static_cast<std::uint8_t>(value)};
}
Event program(int channel, int p) {
    return {0, static_cast<std::uint8_t>(0xC0 | channel), static_cast<std::uint8_t>(p), 0};
}
Event wheel(int channel, int value) {
    return {0, static_cast<std::uint8_t>(0xE0 | channel), static_cast<std::uint8_t>(value & 0x7F),
            static_cast<std::uint8_t>(value >> 7)};
}
using Events = std::vector<Event>;

int blocksOf(double ms) { return static_cast<int>(std::lround(ms * rate / 1000 / synth::blockFrames)); }
double msOf(int blocks) { return blocks * synth::blockFrames * 1000.0 / rate; }
double dB(double ratio) { return 20 * std::log10(ratio); }

double rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

// The frequency of a steady tone from its rising zero crossings, each placed between its two frames.
double hertz(const std::vector<float>& s) {
    double first = -1, last = -1;
    int crossings = 0;
    for (std::size_t n = 1; n < s.size(); ++n) {
        if (s[n - 1] >= 0 || s[n] < 0) continue;
        const double at = static_cast<double>(n - 1) + s[n - 1] / (s[n - 1] - s[n]);
        if (first < 0) first = at;
        last = at;
        ++crossings;
    }
    return crossings < 2 ? 0 : (crossings - 1) * rate / (last - first);
}

struct Sound {
    std::vector<float> left, right;
};

class Synth : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const auto path = std::filesystem::temp_directory_path() / ("zelmo-synth-" + std::to_string(getpid()) + ".sf2");
        writeFile(path, testFont());
        std::vector<sf::Note> notes;
        for (const auto& [bank, programs] : {std::pair<int, std::vector<int>>{0, {tone, shot, soft, asKey60, hats}},
                                             std::pair<int, std::vector<int>>{128, {0}}})
            for (int p : programs)
                for (int key = 0; key < 128; ++key)
                    notes.push_back({static_cast<std::uint8_t>(bank), static_cast<std::uint8_t>(p),
                                     static_cast<std::uint8_t>(key), 127});
        bank = sf::Bank::load(path, notes);
        std::filesystem::remove(path);
        ASSERT_TRUE(bank);
    }
    static void TearDownTestSuite() { bank.reset(); }

    static inline std::optional<sf::Bank> bank;
    std::optional<synth::Synthesiser> synth{std::in_place, *bank, rate};

    // A synthesiser as new, for the next case of a table.
    void restart() { synth.emplace(*bank, rate); }

    void play(const Events& events) {
        for (const Event& e : events) synth->handle(e);
    }
    Sound render(int blocks) {
        Sound s;
        std::array<float, synth::blockFrames> l{}, r{};
        for (int b = 0; b < blocks; ++b) {
            synth->render(l, r);
            s.left.insert(s.left.end(), l.begin(), l.end());
            s.right.insert(s.right.end(), r.begin(), r.end());
        }
        return s;
    }
    // Milliseconds until no voice sounds, rendering at most a second.
    double msUntilSilent() {
        int blocks = 0;
        for (; !synth->silent() && blocks < blocksOf(1000); ++blocks) render(1);
        return msOf(blocks);
    }
    // The level of a note (both sides' power) once its attack is over, measured over whole periods.
    double level(const Events& before, int velocity, const Events& after = {}) {
        play(before);
        play({on(0, rootKey, velocity)});
        play(after);
        render(4);
        const Sound s = render(16);
        return std::hypot(rms(s.left), rms(s.right));
    }
};

// The default range of the wheel is two semitones; the registered parameter 0 sets it in semitones.
TEST_F(Synth, PitchFollowsTheKeyTheWheelAndItsRange) {
    const double up = 8191.0 / 8192;  // the wheel's top is one step short of a full bend
    struct Case {
        const char* what;
        Events before;
        int key;
        Events after;
        double semitones;
    } cases[] = {
        {"the root key", {}, rootKey, {}, 0},
        {"an octave up", {}, rootKey + 12, {}, 12},
        {"an octave down", {}, rootKey - 12, {}, -12},
        {"a semitone up", {}, rootKey + 1, {}, 1},
        {"the wheel full up", {wheel(0, 16383)}, rootKey, {}, 2 * up},
        {"the wheel full down", {wheel(0, 0)}, rootKey, {}, -2},
        {"the wheel moved while the note sounds", {}, rootKey, {wheel(0, 16383)}, 2 * up},
        {"a range of 12", {cc(0, 101, 0), cc(0, 100, 0), cc(0, 6, 12), wheel(0, 16383)}, rootKey, {}, 12 * up},
        {"a range of 1 down", {cc(0, 101, 0), cc(0, 100, 0), cc(0, 6, 1), wheel(0, 0)}, rootKey, {}, -1},
        {"a range set while the note sounds",
         {wheel(0, 16383)},
         rootKey,
         {cc(0, 101, 0), cc(0, 100, 0), cc(0, 6, 24)},
         24 * up},
        {"a non-registered parameter's data",
         {cc(0, 99, 0), cc(0, 98, 0), cc(0, 6, 12), wheel(0, 16383)},
         rootKey,
         {},
         2 * up},
        {"after the parameter is deselected",
         {cc(0, 101, 0), cc(0, 100, 0), cc(0, 101, 127), cc(0, 100, 127), cc(0, 6, 12), wheel(0, 16383)},
         rootKey,
         {},
         2 * up},
        {"the controllers reset", {wheel(0, 0)}, rootKey, {cc(0, 121, 0)}, 0},
        {"another channel's wheel", {wheel(1, 0)}, rootKey, {}, 0},
    };
    for (const Case& c : cases) {
        restart();
        play(c.before);
        play({on(0, c.key)});
        play(c.after);
        render(2);
        const double cents = 1200 * std::log2(hertz(render(64).left) / rootHz);
        EXPECT_NEAR(cents, 100 * c.semitones, 0.5) << c.what;
    }
}

// Velocity, channel volume and expression each follow the General MIDI curve of 40·log10(v/127) dB;
// the attenuation a zone sets counts at 0.4 of its value.
TEST_F(Synth, LoudnessFollowsVelocityVolumeExpressionAndTheZone) {
    const auto gm = [](int v) { return 40 * std::log10(v / 127.0); };
    struct Case {
        const char* what;
        Events before;
        int velocity;
        Events after;
        double dB;
    } cases[] = {
        {"velocity 100", {}, 100, {}, gm(100)},
        {"velocity 64", {}, 64, {}, gm(64)},
        {"velocity 1", {}, 1, {}, gm(1)},
        {"volume 64", {cc(0, 7, 64)}, 127, {}, gm(64)},
        {"volume 64 and then the controllers reset, which leave it", {cc(0, 7, 64), cc(0, 121, 0)}, 127, {}, gm(64)},
        {"expression 32", {cc(0, 11, 32)}, 127, {}, gm(32)},
        {"expression reset", {cc(0, 11, 32), cc(0, 121, 0)}, 127, {}, 0},
        {"volume turned down while the note sounds", {}, 127, {cc(0, 7, 50)}, gm(50)},
        {"all three", {cc(0, 7, 90), cc(0, 11, 70)}, 110, {}, gm(90) + gm(70) + gm(110)},
        {"another channel's volume", {cc(1, 7, 20)}, 127, {}, 0},
        {"a zone's 20 dB of attenuation", {program(0, soft)}, 127, {}, -8},
    };
    const double full = level({cc(0, 7, 127)}, 127);
    for (const Case& c : cases) {
        restart();
        Events before{cc(0, 7, 127)};
        before.insert(before.end(), c.before.begin(), c.before.end());
        EXPECT_NEAR(dB(level(before, c.velocity, c.after) / full), c.dB, 0.05) << c.what;
    }
    // A new channel's volume is 100 of 127.
    restart();
    EXPECT_NEAR(dB(level({}, 127) / full), gm(100), 0.05);
}

TEST_F(Synth, PanSharesTheNoteBetweenTheSidesAtEqualPower) {
    const auto sides = [this](int pan) {
        restart();
        play({cc(0, 10, pan), on(0, rootKey)});
        render(4);
        const Sound s = render(16);
        return std::pair{rms(s.left), rms(s.right)};
    };
    const auto [hardLeft, silentRight] = sides(0);
    const auto [middleLeft, middleRight] = sides(64);
    const auto [quietLeft, hardRight] = sides(127);
    EXPECT_GT(hardLeft, 0.1);
    EXPECT_LT(dB(silentRight / hardLeft + 1e-12), -60);
    EXPECT_NEAR(dB(middleLeft / middleRight), 0, 0.01);
    EXPECT_NEAR(dB(middleLeft / hardLeft), -3.01, 0.05) << "equal power: each side 3 dB under a hard pan";
    EXPECT_NEAR(hardRight, hardLeft, hardLeft * 0.001);
    EXPECT_LT(dB(quietLeft / hardRight), -30);
}

// After 50 ms of a note, what ends it and how long it then still sounds.
TEST_F(Synth, ANoteEndsWhenItsReleaseOrItsSampleIsOver) {
    struct Case {
        const char* what;
        std::uint8_t program;
        Events then;
        double ms;
    } cases[] = {
        {"its note-off", tone, {off(0, rootKey)}, releasedMs},
        {"a note-on of velocity 0", tone, {on(0, rootKey, 0)}, releasedMs},
        {"all notes off", tone, {cc(0, 123, 0)}, releasedMs},
        {"all sound off", tone, {cc(0, 120, 0)}, 5},
        {"all sound off under the pedal", tone, {cc(0, 64, 127), off(0, rootKey), cc(0, 120, 0)}, 5},
        {"the controllers reset under the pedal", tone, {cc(0, 64, 127), off(0, rootKey), cc(0, 121, 0)}, releasedMs},
        {"the end of a sample that does not loop", shot, {}, 50},
        {"its note-off, where the zone plays it as another key", asKey60, {off(0, rootKey)}, releasedMs},
    };
    for (const Case& c : cases) {
        restart();
        play({program(0, c.program), on(0, rootKey)});
        render(blocksOf(50));
        ASSERT_FALSE(synth->silent()) << c.what;
        play(c.then);
        EXPECT_NEAR(msUntilSilent(), c.ms, 5) << c.what;
    }
}

TEST_F(Synth, AHeldNoteOfALoopedSampleKeepsSoundingAndAReleaseFallsEvenlyInDecibels) {
    play({on(0, rootKey)});
    render(4);
    const double held = rms(render(4).left);
    render(blocksOf(500));
    EXPECT_FALSE(synth->silent());
    EXPECT_NEAR(dB(rms(render(4).left) / held), 0, 0.01);

    // The release falls 96 dB over its time: a quarter of it in, 24 dB.
    play({off(0, rootKey)});
    render(blocksOf(releaseMs / 4) - 2);
    EXPECT_NEAR(dB(rms(render(4).left) / held), -24, 1.5);
}

TEST_F(Synth, TheSustainPedalHoldsReleasedNotesUntilItGoesUp) {
    // 64 and over is down, under 64 up; all notes off is a note-off of every key, which the pedal holds too.
    play({on(0, rootKey), cc(0, 64, 64), off(0, rootKey), cc(0, 123, 0)});
    render(4);
    const double held = rms(render(4).left);
    render(blocksOf(300));
    EXPECT_NEAR(dB(rms(render(4).left) / held), 0, 0.01) << "held by the pedal";
    play({cc(0, 64, 63)});
    EXPECT_NEAR(msUntilSilent(), releasedMs, 5);

    // Struck again and again under the pedal, a key sounds one note: the earlier ones ring out.
    // They all start in phase, so notes that piled up would sound louder.
    play({cc(0, 64, 127)});
    for (int strike = 0; strike < 20; ++strike) {
        play({on(0, rootKey), off(0, rootKey)});
        render(blocksOf(20));
    }
    render(blocksOf(releaseMs));
    EXPECT_NEAR(dB(rms(render(4).left) / held), 0, 0.01);
    play({cc(0, 64, 0)});
    EXPECT_NEAR(msUntilSilent(), releasedMs, 5);
}

// The first note is panned to the left, the second to the right: the left tells whether the first
// still sounds.
TEST_F(Synth, ANoteOfAnExclusiveClassCutsTheOthersOfItsClassOnItsChannel) {
    struct Case {
        const char* what;
        std::uint8_t first;
        Event second;
        bool cuts;
    } cases[] = {
        {"the open hi-hat after the closed one", closedHat, on(0, openHat), true},
        {"a key of another class", closedHat, on(0, ride), false},
        {"the open hi-hat on another channel", closedHat, on(1, openHat), false},
        {"the open hi-hat after a key of no class", snare, on(0, openHat), false},
    };
    for (const Case& c : cases) {
        restart();
        play({program(0, hats), program(1, hats), on(0, c.first)});
        render(4);
        const double before = rms(render(4).left);
        play({c.second});
        render(blocksOf(10));
        const Sound after = render(4);
        EXPECT_GT(rms(after.right), 0.1) << c.what << ": the second note sounds";
        if (c.cuts) {
            EXPECT_LT(rms(after.left), before * 1e-3) << c.what;
        } else {
            EXPECT_NEAR(rms(after.left), before, before * 1e-3) << c.what;
        }
    }
}

// Channel 10 plays the drum kit of bank 128; another channel plays bank 0.
TEST_F(Synth, ThePercussionChannelPlaysTheDrumKit) {
    play({on(9, closedHat)});
    render(4);
    const Sound drum = render(4);
    EXPECT_GT(rms(drum.left), 0.1);
    EXPECT_LT(rms(drum.right), rms(drum.left) * 1e-3) << "the kit's closed hi-hat, panned left";

    restart();
    play({on(0, closedHat)});
    render(4);
    const Sound melodic = render(4);
    EXPECT_NEAR(rms(melodic.right), rms(melodic.left), rms(melodic.left) * 1e-3) << "the tone, in the middle";
}

// When every voice sounds, a new note takes the one missed least; the notes it starts must all
// sound, heard on the right where the notes before them are silent.
TEST_F(Synth, NotesBeyondTheVoicesTakeTheVoicesMissedLeast) {
    Events full{cc(0, 10, 0)};
    for (int key = 0; key < 128; ++key) full.push_back(on(0, key));
    // The note let go is louder than the held ones.
    Events fullButOne{cc(0, 10, 0), cc(2, 10, 127), on(2, rootKey)};
    for (int key = 0; key < 127; ++key) fullButOne.push_back(on(0, key, 64));
    // The quiet note is the newest.
    Events fullWithAQuietOne{cc(0, 10, 0), cc(2, 10, 127)};
    for (int key = 0; key < 127; ++key) fullWithAQuietOne.push_back(on(0, key));
    fullWithAQuietOne.push_back(on(2, rootKey, 80));
    const Events chord{cc(1, 10, 127), on(1, 60), on(1, 64), on(1, 67), on(1, 72)};
    struct Case {
        const char* what;
        Events sounding;   // for a few blocks before the new notes
        Events sameBlock;  // struck just before them
        Events notes;
    } cases[] = {
        {"a chord struck over all voices", full, {}, chord},
        {"a chord struck just after notes that take all voices", {}, full, chord},
        {"a note just after another was let go", fullButOne, {off(2, rootKey)}, {on(1, 60)}},
        {"a note over all voices, one of them quieter", fullWithAQuietOne, {}, {on(1, 60)}},
    };
    for (const Case& c : cases) {
        // What the new notes sound like on their own.
        restart();
        play(c.notes);
        render(4);
        const std::vector<float> alone = render(8).right;

        restart();
        play(c.sounding);
        render(4);
        play(c.sameBlock);
        play(c.notes);
        render(4);
        const Sound s = render(8);
        EXPECT_NEAR(dB(rms(s.right) / rms(alone)), 0, 0.01) << c.what;
        EXPECT_GT(rms(s.left), rms(s.right)) << c.what << ": the notes before still sound";
    }
}

}  // namespace
