// The synthesiser holds only the soundfont's presets of the programs its tracks select, and plays
// them exactly as the whole font does.
#include "audio_device/soundfont_subset.h"

#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "audio_device.h"
#include "audio_device/midi_programs.h"
#include "audio_device/music_player.h"
#include "media_files.h"

namespace {

using namespace audio_test;
using audio::midi::Programs;

Programs programs(std::initializer_list<std::size_t> numbers) {
    Programs p;
    for (const std::size_t n : numbers) p.set(n);
    return p;
}

// Strings on channel 0 in running status, a tempo and a system-exclusive message between the notes,
// a flute on channel 1 from bank 1 (which falls back to bank 0), drums on channel 9 and piano, the
// program every channel starts with, on channel 2: a second and a half in all.
// clang-format off
const Bytes band = midiFile({
    0x00, 0xC0, 48,  0x00, 0x90, 60, 100,  0x00, 64, 100,  // strings, the second note in running status
    0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,              // tempo: 120 beats a minute
    0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7,                    // system exclusive
    0x00, 0xB1, 0x00, 0x01,  0x00, 0xC1, 73,  0x00, 0x91, 72, 100,  // flute from bank 1
    0x00, 0x99, 36, 110,  0x00, 0x99, 42, 90,              // drums
    0x00, 0x92, 48, 100,                                   // piano
    0x83, 0x60, 0x80, 60, 0,  0x00, 0x81, 72, 0,  0x00, 0x89, 36, 0,  // half a second later
    0x87, 0x40, 0x80, 64, 0,                               // a second later
});
// clang-format on

// A file that cannot be read to its end is no track the player plays.
TEST(MidiPrograms, TheProgramsAFileSelectsOrEveryOneWhenItCannotBeReadToItsEnd) {
    Bytes truncated = band;
    truncated.resize(truncated.size() - 6);
    const Bytes piano = midi(3, 100);
    const Bytes headerCut(piano.begin(), piano.begin() + 12);
    const struct {
        const char* name;
        Bytes file;
        Programs expected;
    } cases[] = {
        {"a piano track", piano, programs({0})},
        {"strings, flute and drums", band, programs({0, 48, 73})},
        {"the last program of all", midiFile({0x00, 0xCF, 127}), programs({0, 127})},
        {"running status after a meta event", midiFile({0x00, 0xC3, 5, 0x00, 0xFF, 0x01, 0x00, 0x00, 9}),
         programs({0, 5, 9})},
        {"a file cut short", truncated, Programs().set()},
        {"a header cut short", headerCut, Programs().set()},
        {"a wave file", wave(50), Programs().set()},
        {"a data byte without a status", midiFile({0x00, 60, 100}), Programs().set()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(audio::midi::programsOf(c.file), c.expected) << c.name;
        EXPECT_EQ(audio::midi::readable(c.file), c.expected != Programs().set()) << c.name;
    }
}

fluid_synth_t* newSynth(fluid_settings_t* settings, const std::string& font) {
    fluid_synth_t* synth = new_fluid_synth(settings);
    EXPECT_NE(fluid_synth_sfload(synth, font.c_str(), 1), FLUID_FAILED) << font;
    return synth;
}

// The bank and program of every preset of the synthesiser's soundfont.
std::set<std::pair<int, int>> presets(fluid_synth_t* synth) {
    std::set<std::pair<int, int>> found;
    fluid_sfont_t* font = fluid_synth_get_sfont(synth, 0);
    fluid_sfont_iteration_start(font);
    while (fluid_preset_t* p = fluid_sfont_iteration_next(font))
        found.insert({fluid_preset_get_banknum(p), fluid_preset_get_num(p)});
    return found;
}

// The file played to its end and two seconds beyond, offline.
std::vector<std::int16_t> render(fluid_synth_t* synth, const std::filesystem::path& file) {
    fluid_player_t* player = new_fluid_player(synth);
    fluid_player_add(player, file.c_str());
    fluid_player_play(player);
    std::vector<std::int16_t> out;
    std::vector<std::int16_t> block(2 * 512);
    for (int tail = 0; tail < 172;) {
        fluid_synth_write_s16(synth, 512, block.data(), 0, 2, block.data(), 1, 2);
        out.insert(out.end(), block.begin(), block.end());
        if (fluid_player_get_status(player) != FLUID_PLAYER_PLAYING) ++tail;
    }
    delete_fluid_player(player);
    return out;
}

TEST(SoundfontSubset, ATrackSoundsTheSameAsWithTheWholeFont) {
    const std::string font = audio::mixer::soundFont();
    ASSERT_FALSE(font.empty()) << "no General MIDI soundfont on this machine";
    const auto folder = std::filesystem::temp_directory_path();
    const auto track = folder / ("zelmo-subset-" + std::to_string(getpid()) + ".mid");
    const auto reduced = folder / ("zelmo-subset-" + std::to_string(getpid()) + ".sf2");
    writeFile(track, band);
    const Programs played = audio::midi::programsOf(band);
    const auto subset = audio::soundfont::Subset::of(font, played);
    ASSERT_TRUE(subset);
    {
        std::ifstream in(font, std::ios::binary);
        std::string bytes(subset->size(), '\0');
        ASSERT_TRUE(subset->read(in, 0, bytes.data(), bytes.size()));
        EXPECT_FALSE(subset->read(in, 1, bytes.data(), bytes.size()));
        std::ofstream(reduced, std::ios::binary) << bytes;
    }

    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* whole = newSynth(settings, font);
    fluid_synth_t* part = newSynth(settings, reduced.string());
    std::set<std::pair<int, int>> wanted;
    for (const auto& preset : presets(whole))
        if (played.test(static_cast<std::size_t>(preset.second))) wanted.insert(preset);
    EXPECT_EQ(presets(part), wanted);
    EXPECT_LT(wanted.size(), presets(whole).size() / 4);
    const auto heard = render(whole, track);
    EXPECT_GT(Recording{heard}.rms(0), 0.01);
    EXPECT_EQ(render(part, track), heard);
    delete_fluid_synth(part);
    delete_fluid_synth(whole);
    delete_fluid_settings(settings);
    std::filesystem::remove(track);
    std::filesystem::remove(reduced);
}

// What FluidSynth warns of while the test runs.
struct Warnings {
    static std::mutex lock;
    static std::vector<std::string> seen;
    static void log(int, const char* message, void*) {
        std::lock_guard guard(lock);
        seen.emplace_back(message);
    }
};
std::mutex Warnings::lock;
std::vector<std::string> Warnings::seen;

class SynthPresets : public AudioDevice {};

// A track opened after the synthesiser was made, with an instrument it does not hold, makes it again
// with that instrument: FluidSynth would put the piano in its place otherwise.
TEST_F(SynthPresets, ATrackWithAnInstrumentNotLoadedYetGetsIt) {
    const Bytes piano = midi(20, 250), strings = midi(4, 250, 48);
    audio::MediaPlayer first, second;
    first.track = piano;
    second.track = strings;
    first.open();
    first.play();
    runFor(300);
    fluid_set_log_function(FLUID_WARN, &Warnings::log, nullptr);
    second.open();
    second.play();
    runFor(500);
    EXPECT_TRUE(second.playing());
    second.stop();
    fluid_set_log_function(FLUID_WARN, fluid_default_log_function, nullptr);
    std::lock_guard guard(Warnings::lock);
    for (const std::string& w : Warnings::seen) EXPECT_EQ(w.find("not found"), std::string::npos) << w;
}

}  // namespace
