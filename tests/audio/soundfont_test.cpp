// The two readers behind the music: a MIDI file into the messages the synthesiser plays at their
// times, and a soundfont into the zones and samples a song's notes need, and nothing else of it.
#include "audio_device/soundfont.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>

#include "audio_device/midi_file.h"
#include "audio_device/song_player.h"
#include "media_files.h"
#include "resources/resources.h"
#include "soundfont_builder.h"

namespace {

using namespace audio_test;
using audio::soundfont::Bank;
using audio::soundfont::Note;
namespace sf = audio::soundfont;

// ---- MIDI files

// A standard MIDI file of these track chunks, as given (no end of track is added).
Bytes song(const std::vector<Bytes>& tracks, std::uint16_t division = 480) {
    // The track chunks are copied in unaltered, so a case can leave a track without its
    // end-of-track event or stop in the middle of a message. The lengths written here always match
    // the bytes given, which keeps the damage in such a case inside the track.
    Bytes b;
    putTag(b, "MThd");
    putBE(b, 6, 4);
    // Format 1: the tracks run at the same time on one clock, which the conductor-track and
    // merging cases depend on.
    putBE(b, 1, 2);
    putBE(b, static_cast<std::uint32_t>(tracks.size()), 2);
    // The default division of 480 ticks a quarter note makes the delta time 0x83 0x60 (3 * 128 +
    // 96 = 480) one quarter note. With the top bit set the field means SMPTE time instead.
    putBE(b, division, 2);
    for (const Bytes& t : tracks) {
        putTag(b, "MTrk");
        putBE(b, static_cast<std::uint32_t>(t.size()), 4);
        b.insert(b.end(), t.begin(), t.end());
    }
    return b;
}

using Message = std::tuple<std::uint64_t, int, int, int>;  // microseconds, status, data1, data2

// Flattens the reader's events into tuples so that a whole file can be compared in one
// expectation. A refused file stays nullopt, which differs from a readable file without messages:
// that one gives an empty list.
std::optional<std::vector<Message>> messages(const Bytes& file) {
    const auto events = audio::midi::read(file);
    if (!events) return std::nullopt;
    std::vector<Message> out;
    for (const audio::midi::Event& e : *events) out.emplace_back(e.microseconds, e.status, e.data1, e.data2);
    return out;
}

// The times are worked out by hand. At 480 ticks a quarter note, tick 480 falls at 500000
// microseconds under the starting tempo. After the change to 0x0F4240 (1000000 microseconds a
// quarter note), 240 ticks more last 500000, giving 1000000, and one further tick lasts 2083.3,
// giving 1002083: fractions are cut off, not rounded. Likewise ten ticks at the starting tempo
// last 10416.7 and are expected as 10416.
TEST(MidiFile, MessagesComeInPlayOrderAtTheirTimes) {
    // clang-format off
    Bytes withUnknownChunk = midiFile({0x00, 0x90, 60, 100});
    // The appended chunk has a complete header with a length of 2 and two data bytes, so a reader
    // can step over it by its length and end exactly at the end of the file.
    withUnknownChunk.insert(withUnknownChunk.end(), {'X', 'F', 'I', 'H', 0, 0, 0, 2, 1, 2});
    // In the SMPTE cases the high byte of the division is the negated frame rate and the low byte
    // the ticks in a frame. 0xE728 is -25 and 40, so 1000 ticks a second, and the delta 0x87 0x68
    // (7 * 128 + 104 = 1000) lasts one second. 0xE250 is -30 and 80, so 2400 ticks a second, and
    // 0x89 0x30 (1200 ticks) lasts half a second.
    const struct {
        const char* name;
        Bytes file;
        // Meta events and system-exclusive messages do not appear here, as the reader uses or
        // passes over them. A program change has one data byte, so its data2 is expected to be 0.
        std::vector<Message> expected;
    } cases[] = {
        {"running status, also after a meta event and a system-exclusive message",
         midiFile({0x00, 0x90, 60, 100,  0x00, 62, 101,  0x00, 0xFF, 0x01, 0x02, 'h', 'i',  0x00, 64, 102,
                   0x00, 0xF0, 0x02, 0x7E, 0xF7,  0x00, 65, 103,  0x00, 0xC1, 5,  0x00, 6}),
         {{0, 0x90, 60, 100}, {0, 0x90, 62, 101}, {0, 0x90, 64, 102}, {0, 0x90, 65, 103}, {0, 0xC1, 5, 0},
          {0, 0xC1, 6, 0}}},
        {"120 beats a minute until the tempo changes",
         song({{0x83, 0x60, 0x90, 60, 100,  0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40,
                0x81, 0x70, 0x80, 60, 0,  0x01, 0x90, 61, 1}}),
         {{500000, 0x90, 60, 100}, {1000000, 0x80, 60, 0}, {1002083, 0x90, 61, 1}}},
        {"a conductor track's tempo change times the other tracks, which merge in time",
         song({{0x83, 0x60, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40},
               {0x00, 0x90, 60, 100,  0x83, 0x60, 0x90, 62, 100,  0x83, 0x60, 0x90, 64, 100},
               {0x81, 0x70, 0x91, 48, 90,  0x83, 0x60, 0x91, 50, 90}}),
         {{0, 0x90, 60, 100}, {250000, 0x91, 48, 90}, {500000, 0x90, 62, 100}, {1000000, 0x91, 50, 90},
          {1500000, 0x90, 64, 100}}},
        {"messages at one tick keep their order, in a track and track by track",
         song({{0x0A, 0x90, 60, 100,  0x00, 0x80, 60, 0,  0x00, 0x90, 60, 90},
               {0x00, 0x91, 67, 80,  0x0A, 0x81, 67, 0},
               {0x0A, 0x92, 72, 70}}),
         {{0, 0x91, 67, 80}, {10416, 0x90, 60, 100}, {10416, 0x80, 60, 0}, {10416, 0x90, 60, 90},
          {10416, 0x81, 67, 0}, {10416, 0x92, 72, 70}}},
        {"SMPTE time: 25 frames a second of 40 ticks, whatever the tempo",
         song({{0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40,  0x87, 0x68, 0x90, 60, 100,  0x87, 0x68, 0x80, 60, 0}},
              0xE728),
         {{1000000, 0x90, 60, 100}, {2000000, 0x80, 60, 0}}},
        {"SMPTE time: 30 frames a second of 80 ticks", song({{0x89, 0x30, 0xB0, 7, 127}}, 0xE250),
         {{500000, 0xB0, 7, 127}}},
        {"a chunk of another kind is passed over", withUnknownChunk, {{0, 0x90, 60, 100}}},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(messages(c.file), c.expected) << c.name;
}

// A player that stopped midway would end the track as if it had been played.
TEST(MidiFile, AFileThatCannotBeReadToItsEndIsNone) {
    // The sound file from which several of the broken ones are cut or altered. The last
    // expectation reads it whole, to show that the damage is what makes the others fail.
    const Bytes piano = midi(3, 100);
    Bytes shortHeader = piano;
    // Byte 7 is the lowest byte of the big-endian header length: the header now claims 4 bytes,
    // too few for its three 16-bit fields, format, track count and division.
    shortHeader[7] = 4;
    Bytes chunkHeaderCut = piano;
    // Three bytes after a complete track cannot be a chunk header, which takes eight. The track
    // before them is intact, yet the file as a whole must be refused.
    for (const char c : std::string("MTr")) chunkHeaderCut.push_back(static_cast<std::uint8_t>(c));
    // The cases cover each level at which the data can run out: file header, chunk header, track,
    // event and delta time. The last two have a division that gives no ticks to a quarter note or
    // a frame, so no length of a tick could be worked out from it.
    const struct {
        const char* name;
        Bytes file;
    } cases[] = {
        {"a wave file", wave(50)},
        {"a header cut short", Bytes(piano.begin(), piano.begin() + 12)},
        {"a header shorter than its fields", shortHeader},
        {"a track cut short", Bytes(piano.begin(), piano.end() - 3)},
        {"a chunk header cut short after the track", chunkHeaderCut},
        {"a message cut off by its track's end", song({{0x00, 0x90, 60}})},
        {"a delta time at its track's end", song({{0x00, 0x90, 60, 100, 0x00}})},
        {"a delta time of five bytes", song({{0x80, 0x80, 0x80, 0x80, 0x00, 0x90, 60, 100}})},
        {"a meta event longer than its track", song({{0x00, 0xFF, 0x01, 0x05, 'a'}})},
        {"a system-exclusive message longer than its track", song({{0x00, 0xF0, 0x05, 0x7E}})},
        {"a data byte before any status", midiFile({0x00, 60, 100})},
        {"a system common message", song({{0x00, 0xF2, 0x00, 0x00}})},
        {"no ticks a quarter note", song({{0x00, 0x90, 60, 100}}, 0)},
        {"SMPTE time of no ticks a frame", song({{0x00, 0x90, 60, 100}}, 0xE700)},
    };
    // Messages read before the damage must not be handed out either: the result is nullopt, not a
    // shorter list.
    for (const auto& c : cases) EXPECT_EQ(messages(c.file), std::nullopt) << c.name;
    EXPECT_TRUE(messages(piano)) << "the file the broken ones are made of";
}

// ---- Soundfonts

std::uint16_t amount(int v) { return static_cast<std::uint16_t>(v); }
// These pack both limits into one generator amount, the low one in the low byte: keys(50, 80) has
// the amount 50 + 80 * 256 = 20530.
sf2::Gen keys(int low, int high) { return {sf::keyRange, sf2::range(low, high)}; }
sf2::Gen vels(int low, int high) { return {sf::velRange, sf2::range(low, high)}; }

// Takes a font through a real file, since Bank::load reads from a path. The process id in the name
// keeps test programs running side by side apart; within one process the name is the same for each
// call, so calls must not overlap.
std::optional<Bank> load(const Bytes& font, const std::vector<Note>& notes) {
    const auto path =
        std::filesystem::temp_directory_path() / ("zelmo-soundfont-test-" + std::to_string(getpid()) + ".sf2");
    writeFile(path, font);
    std::optional<Bank> bank = Bank::load(path, notes);
    // Removed before the bank is returned, so the tests look at the bank's samples when the file
    // is already gone from the folder.
    std::filesystem::remove(path);
    return bank;
}

// The samples a bank and program plays, by their value (each sample of a test font holds one
// value throughout); nothing for a bank and program the bank holds nothing of.
std::optional<std::vector<int>> sampleValues(const Bank& bank, int bankNumber, int program) {
    // Three outcomes have to stay apart: nullopt when the bank has no such preset, an empty list
    // when the preset is there but none of its zones is left, and otherwise one value for each
    // zone.
    const std::vector<sf::Zone>* zones = bank.preset(bankNumber, program);
    if (!zones) return std::nullopt;
    std::vector<int> values;
    // A zone without a sample shows up as -1, a value no test font uses, and one with empty sample
    // data makes at() throw, so neither passes for a good zone.
    for (const sf::Zone& z : *zones) values.push_back(z.sample ? z.sample->data.at(0) : -1);
    // Sorted so that the expectations do not depend on the order in which the bank keeps its
    // zones.
    std::sort(values.begin(), values.end());
    return values;
}

// Every key of program 0 at a soft, a middle and the loudest velocity.
std::vector<Note> everyKey() {
    // The bank keeps a zone only if one of the notes sounds it, so a test of the ranges needs
    // notes that reach every zone it expects. Velocity 1 reaches the zone of velocities 0 to 1 and
    // 64 the zone of 64 alone. That makes 128 * 3 = 384 notes.
    std::vector<Note> notes;
    for (int key = 0; key < 128; ++key)
        for (const int vel : {1, 64, 127})
            notes.push_back({0, 0, static_cast<std::uint8_t>(key), static_cast<std::uint8_t>(vel)});
    return notes;
}

// Two rules combine here. Within an instrument or a preset, a zone's own generator replaces the
// global one; across the two levels the values are added. For the first zone's attenuation, its
// own 40 replaces the global 100 and the preset's 30 is added: 70. The second zone has none of its
// own and gets 100 + 30 = 130.
TEST(Soundfont, AZoneSumsTheInstrumentsGeneratorsAndThePresetsOffsets) {
    sf2::Font f;
    const std::uint16_t a = f.addSample(8, 1), b = f.addSample(8, 2);
    f.instruments = {{
        {{{sf::initialAttenuation, 100}, {sf::coarseTune, 1}, {sf::sampleModes, 1}}, {}, {}},  // global
        {{{sf::fineTune, amount(-5)}, {sf::initialAttenuation, 40}}, {}, a},
        {{{sf::pan, amount(-200)}}, {}, b},
    }};
    // The preset's sample addresses, modes and note numbers are no offsets: they stay the instrument's.
    const sf2::Zone presetGlobal{{{sf::coarseTune, 2}, {sf::pan, 100}, {sf::fineTune, 7}}, {}, {}};
    // The last five generators are ones a preset may not offset. Each has a value that would show
    // in the result if it were added or took the place of the instrument's. The final 0 is the
    // index of the instrument played.
    const sf2::Zone presetZone{{{sf::pan, amount(-50)},
                                {sf::initialAttenuation, 30},
                                {sf::sampleModes, 3},
                                {sf::startAddrsOffset, 5},
                                {sf::overridingRootKey, 40},
                                {sf::keynum, 50},
                                {sf::exclusiveClass, 2}},
                               {},
                               0};
    f.presets = {{0, 0, {presetGlobal, presetZone}}};
    // Neither instrument zone has a range, so this single note sounds both and both are kept.
    const auto bank = load(f.file(), {{0, 0, 60, 100}});
    ASSERT_TRUE(bank);
    const std::vector<sf::Zone>& zones = *bank->preset(0, 0);
    // An assertion and not an expectation, because the loop below indexes both zones.
    ASSERT_EQ(zones.size(), 2u);
    // The columns first and second are the zones in the order the instrument lists them. The
    // sampleID row confirms that order, so the other rows cannot be satisfied by zones that
    // changed places.
    const struct {
        sf::Generator g;
        int first, second;
    } expected[] = {
        {sf::initialAttenuation, 70, 130},  // the zone's own over the instrument's global one, plus the preset's
        {sf::coarseTune, 3, 3},
        {sf::fineTune, 2, 7},
        {sf::pan, -50, -250},  // the preset zone's own over its global one
        {sf::sampleModes, 1, 1},
        {sf::startAddrsOffset, 0, 0},
        {sf::overridingRootKey, -1, -1},
        {sf::keynum, -1, -1},
        {sf::exclusiveClass, 0, 0},
        {sf::initialFilterFc, 13500, 13500},  // defaults
        {sf::releaseVolEnv, -12000, -12000},
        {sf::scaleTuning, 100, 100},
        {sf::velocity, -1, -1},
        {sf::sampleID, a, b},
    };
    // Generators set on neither level are checked as well: they must hold their defaults, not
    // zero.
    for (const auto& e : expected) {
        EXPECT_EQ(zones[0].gen[e.g], e.first) << "generator " << int(e.g);
        EXPECT_EQ(zones[1].gen[e.g], e.second) << "generator " << int(e.g);
    }
}

using Gens = std::vector<sf2::Gen>;

// The zones of a preset or instrument: a global zone of these generators where there are any, and
// one zone playing `target`.
std::vector<sf2::Zone> withGlobal(const Gens& global, const Gens& own, std::uint16_t target) {
    // Without global generators no global zone is written at all, so the cases also cover presets
    // and instruments that have none. Where there is one it must come first, as the SoundFont
    // format asks; having no target is what marks it as global.
    std::vector<sf2::Zone> zones;
    if (!global.empty()) zones.push_back({global, {}, {}});
    zones.push_back({own, {}, target});
    return zones;
}

// On each level the zone's own range replaces the global one, and the results of the two levels
// are then intersected. In the case with both zones' ranges, keys 50 to 80 and 40 to 60 meet in 50
// to 60, and velocities 20 to 127 and 10 to 100 in 20 to 100.
TEST(Soundfont, AZonePlaysWhereTheInstrumentsAndThePresetsRangesMeet) {
    // The case with a preset zone of the whole range tells a range that was set from one left out:
    // keys 0 to 127 written in the zone must win over the global 0 to 59, so a reader cannot take
    // the full range to mean that nothing was given.
    const struct {
        const char* name;
        Gens presetGlobal, presetZone, instrumentGlobal, instrumentZone;
        int keyLow, keyHigh, velLow, velHigh;  // keyLow -1: no zone plays
    } cases[] = {
        {"no ranges", {}, {}, {}, {}, 0, 127, 0, 127},
        {"both zones' ranges", {}, {keys(50, 80), vels(20, 127)}, {}, {keys(40, 60), vels(10, 100)}, 50, 60, 20, 100},
        {"the instrument's global range", {}, {}, {keys(40, 60)}, {}, 40, 60, 0, 127},
        {"the instrument zone's own over its global one", {}, {}, {keys(40, 60)}, {keys(10, 20)}, 10, 20, 0, 127},
        {"the preset's global range", {keys(30, 50), vels(64, 64)}, {}, {}, {}, 30, 50, 64, 64},
        {"the preset zone's whole range over its global one", {keys(0, 59)}, {keys(0, 127)}, {}, {}, 0, 127, 0, 127},
        {"the top key alone", {}, {keys(127, 127)}, {}, {keys(100, 127)}, 127, 127, 0, 127},
        {"the bottom key and velocity alone", {}, {vels(0, 1)}, {keys(0, 0)}, {}, 0, 0, 0, 1},
        {"key ranges that do not meet", {}, {keys(30, 50)}, {}, {keys(51, 60)}, -1, 0, 0, 0},
        {"velocity ranges that do not meet", {vels(0, 63)}, {}, {}, {vels(64, 127)}, -1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        sf2::Font f;
        f.addSample(8, 1);
        // The two zeros are indexes on different levels: here the font's only sample, in the
        // preset below its only instrument.
        f.instruments = {withGlobal(c.instrumentGlobal, c.instrumentZone, 0)};
        f.presets = {{0, 0, withGlobal(c.presetGlobal, c.presetZone, 0)}};
        // Loaded with notes over the whole keyboard, so a zone can be absent only because its
        // ranges do not meet, not because no note reached it.
        const auto bank = load(f.file(), everyKey());
        ASSERT_TRUE(bank) << c.name;
        const std::vector<sf::Zone>& zones = *bank->preset(0, 0);
        // Ranges that do not meet leave the preset in the bank with an empty list of zones. The
        // preset itself must be there, as the line above dereferences it.
        if (c.keyLow < 0) {
            EXPECT_TRUE(zones.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(zones.size(), 1u) << c.name;
        EXPECT_EQ(
            (std::tuple{int(zones[0].keyLow), int(zones[0].keyHigh), int(zones[0].velLow), int(zones[0].velHigh)}),
            (std::tuple{c.keyLow, c.keyHigh, c.velLow, c.velHigh}))
            << c.name;
    }
}

// A split keyboard with a loud layer over its top, and a second instrument: only what the notes
// sound is kept, and only those samples are read, each once.
TEST(Soundfont, OnlyTheZonesTheNotesSoundAreKeptAndOnlyTheirSamplesRead) {
    // Each sample is twice as long as the one before, so every set of samples has a total of its
    // own, and the byte count tells exactly which were read. At two bytes a frame they take 20,
    // 40, 80, 160 and 320 bytes.
    sf2::Font f;
    for (int i = 0; i < 5; ++i) f.addSample(10u << i, static_cast<std::int16_t>(i + 1));  // 10, 20, ... 160 frames
    // Keys from 60 up have two zones, the second only from velocity 100. Key 70 at velocity 64
    // therefore sounds sample 2 alone, and at 110 samples 2 and 3, whose values are 3 and 4.
    f.instruments = {
        {{{keys(0, 39)}, {}, 0},
         {{keys(40, 59)}, {}, 1},
         {{keys(60, 127)}, {}, 2},
         {{keys(60, 127), vels(100, 127)}, {}, 3}},
        {{{}, {}, 4}},
    };
    // Programs 0 and 2 share the first instrument. When both are played its sample must be read
    // once: key 45 costs 40 bytes in all, and program 1 adds 320.
    f.presets = {{0, 0, {{{}, {}, 0}}}, {0, 1, {{{}, {}, 1}}}, {0, 2, {{{}, {}, 0}}}};
    using Values = std::optional<std::vector<int>>;
    const struct {
        const char* name;
        std::vector<Note> notes;
        // An empty entry is nullopt: a program no note selects must have no preset in the bank,
        // which is more than having one without zones.
        Values piano, second, third;  // programs 0, 1, 2
        std::size_t bytes;
    } cases[] = {
        {"one note", {{0, 0, 45, 64}}, std::vector{2}, {}, {}, 40},
        {"a note in each of two zones", {{0, 0, 45, 64}, {0, 0, 70, 64}}, std::vector{2, 3}, {}, {}, 120},
        {"a loud note sounds both layers", {{0, 0, 70, 110}}, std::vector{3, 4}, {}, {}, 240},
        {"the bottom key, the top key at the loudest",
         {{0, 0, 0, 1}, {0, 0, 127, 127}},
         std::vector{1, 3, 4},
         {},
         {},
         260},
        {"a note of each program",
         {{0, 0, 45, 64}, {0, 1, 45, 64}, {0, 2, 45, 64}},
         std::vector{2},
         std::vector{5},
         std::vector{2},
         40 + 320},
        {"no notes", {}, {}, {}, {}, 0},
    };
    // The font is the same for all the cases; only the notes differ, so any difference between the
    // banks comes from them. An empty list of notes still gives a bank, one that holds nothing.
    for (const auto& c : cases) {
        const auto bank = load(f.file(), c.notes);
        ASSERT_TRUE(bank) << c.name;
        EXPECT_EQ(sampleValues(*bank, 0, 0), c.piano) << c.name;
        EXPECT_EQ(sampleValues(*bank, 0, 1), c.second) << c.name;
        EXPECT_EQ(sampleValues(*bank, 0, 2), c.third) << c.name;
        EXPECT_EQ(bank->sampleBytes(), c.bytes) << c.name;
    }
}

// In the file the loop points count from the start of all the sample data; in the bank they count
// from the sample's own first frame and must lie within it. The second sample covers frames 40 to
// 80 and its loop 20 to 100, so the loop is cut to 40 to 80 and becomes 0 to 40.
TEST(Soundfont, ASampleKeepsItsHeadersLoopRateAndPitch) {
    sf2::Font f;
    const std::uint16_t plain = f.addSample(40, 1), wild = f.addSample(40, 2);
    // Replaces the header addSample made, in the order start, end, loop start, loop end, rate,
    // root key and correction. The sample's frames in the font's data stay as they were.
    f.samples[plain] = {0, 40, 5, 30, 32000, 45, -7};
    f.samples[wild] = {40, 80, 20, 100, 11025, 200, 50};  // loop from before its start to past its end
    f.instruments = {{{{keys(0, 63)}, {}, plain}, {{keys(64, 127)}, {}, wild}}};
    f.presets = {{0, 0, {{{}, {}, 0}}}};
    // One note in each half of the keyboard, so that both zones, and with them both samples, are
    // read.
    const auto bank = load(f.file(), {{0, 0, 10, 100}, {0, 0, 100, 100}});
    ASSERT_TRUE(bank);
    const std::vector<sf::Zone>& zones = *bank->preset(0, 0);
    ASSERT_EQ(zones.size(), 2u);
    const struct {
        std::size_t frames;
        std::uint32_t loopStart, loopEnd, rate;
        int rootKey, correction;
    } expected[] = {{40, 5, 30, 32000, 45, -7}, {40, 0, 40, 11025, 60, 50}};  // a key past 127: middle C
    // The zones are expected in the instrument's order, which puts the plain sample first and the
    // wild one second.
    for (std::size_t i = 0; i < 2; ++i) {
        const sf::Sample& s = *zones[i].sample;
        const auto& e = expected[i];
        EXPECT_EQ((std::tuple{s.data.size(), s.loopStart, s.loopEnd, s.rate, int(s.rootKey), int(s.correction)}),
                  (std::tuple{e.frames, e.loopStart, e.loopEnd, e.rate, e.rootKey, e.correction}))
            << "sample " << i;
    }
}

// The fallback for a melodic bank goes from the exact preset to the same bank's first program,
// then to bank 0's preset of that program and last to the piano. Each preset plays a sample with a
// value of its own, its place in the list plus one, so the value heard names the preset that was
// chosen.
TEST(Soundfont, AMissingPresetFallsBackToItsBanksFirstThenToBankZeros) {
    sf2::Font f;
    // A bank past the highest and a program past 127 come first: neither may stand in for another.
    const std::pair<int, int> presets[] = {{512, 0}, {0, 200}, {0, 0}, {0, 5}, {128, 0}, {128, 16}, {8, 0}};
    // Sample, instrument and preset are added together, so the index s serves both as the
    // instrument's sample and as the preset's instrument.
    for (std::size_t i = 0; i < std::size(presets); ++i) {
        const std::uint16_t s = f.addSample(4, static_cast<std::int16_t>(i + 1));
        f.instruments.push_back({{{}, {}, s}});
        f.presets.push_back({static_cast<std::uint16_t>(presets[i].first),
                             static_cast<std::uint16_t>(presets[i].second),
                             {{{}, {}, s}}});
    }
    // Program 200 cut to seven bits would be 200 - 128 = 72, and bank 512 cut to eight bits would
    // be 0. The last case would then play sample 2, and the first could play sample 1 in place of
    // 3.
    const struct {
        const char* name;
        std::uint8_t bank, program;
        int sample;
    } cases[] = {
        {"the piano", 0, 0, 3},
        {"a program of its own", 0, 5, 4},
        {"a drum kit of its own", 128, 16, 6},
        {"a drum kit the font lacks: the standard kit", 128, 25, 5},
        {"a bank the font has, not its program: the bank's first", 8, 3, 7},
        {"a bank the font lacks: bank 0's program", 1, 5, 4},
        {"a program bank 0 lacks: the piano", 0, 7, 3},
        {"a program bank 0 lacks, whose number a program past 127 would wrap to", 0, 72, 3},
    };
    // All the notes go into a single load, so the presets that several of them fall back to are
    // shared within one bank.
    std::vector<Note> notes;
    for (const auto& c : cases) notes.push_back({c.bank, c.program, 60, 100});
    const auto bank = load(f.file(), notes);
    ASSERT_TRUE(bank);
    // The bank is asked for the numbers the note carried, not for those of the preset that stood
    // in: the player need not know that a fallback took place.
    for (const auto& c : cases) EXPECT_EQ(sampleValues(*bank, c.bank, c.program), std::vector{c.sample}) << c.name;
    // The eight notes come down to samples 3 to 7, four frames of two bytes each: 40 bytes. The
    // presets with bank 512 and program 200 add nothing.
    EXPECT_EQ(bank->sampleBytes(), 5u * 4 * 2) << "the five samples played";
    EXPECT_EQ(bank->preset(0, 1), nullptr) << "a program no note plays";

    // Without a piano, a program bank 0 lacks has nothing to play.
    f.presets.erase(f.presets.begin() + 2);
    // Only the preset was erased; the instruments and samples keep their places, so the indexes in
    // the other presets still hold. Program 5 shows that a preset of its own does not need the
    // piano.
    const auto noPiano = load(f.file(), {{0, 7, 60, 100}, {0, 5, 60, 100}});
    ASSERT_TRUE(noPiano);
    EXPECT_EQ(noPiano->preset(0, 7), nullptr);
    EXPECT_EQ(sampleValues(*noPiano, 0, 5), std::vector{4});
}

// Looks a modulator up by what identifies it and not by its amount: the tests pass 0 there and
// then check the amount of the one found. The pointer leads into the given list and is good only
// as long as that list is; null means there is no match.
const sf::Modulator* find(const std::vector<sf::Modulator>& mods, const sf::Modulator& like) {
    const auto it = std::find_if(mods.begin(), mods.end(), [&](const sf::Modulator& m) { return m.sameAs(like); });
    return it == mods.end() ? nullptr : &*it;
}

// The defaults, then the instrument's (the zone's own over its global ones) in place of those they
// match, then the preset's (likewise) added to those they match.
TEST(Soundfont, InstrumentModulatorsReplaceTheirDefaultsAndPresetModulatorsAddToThem) {
    // Traced for velocity to loudness: the instrument zone's 480 replaces both the global 900 and
    // the default, and the preset's 120 is added, giving 600. For the pitch wheel the preset
    // zone's 300 replaces the preset's global 100 and is added to the default 12700, giving 13000.
    const sf2::Mod velocityToLoudness{0x0502, sf::initialAttenuation, 0}, modWheel{0x0081, sf::vibLfoToPitch, 0},
        pitchWheel{0x020E, sf::pitch, 0, 0x0010}, channelVolume{0x0587, sf::initialAttenuation, 0},
        velocityToFilter{0x0002, sf::initialFilterFc, 0},
        wheelScaledVelocity{0x0502, sf::initialAttenuation, 0, 0x0081},  // another amount source: another one
        wheelToModLfo{0x0081, sf::modLfoToPitch, 0};                     // another destination: another one
    // Gives a copy of a modulator with another amount. The identities above carry 0, so each level
    // can give the same modulator its own amount.
    const auto with = [](sf2::Mod m, int amount) {
        m.amount = static_cast<std::int16_t>(amount);
        return m;
    };
    sf2::Font f;
    const std::uint16_t s = f.addSample(4, 1);
    // The global 900 is there to be overruled: if it were added to the zone's 480 or won over it,
    // the sum expected below would not come out.
    f.instruments = {{
        {{}, {with(modWheel, 100), with(velocityToLoudness, 900)}, {}},  // global
        {{}, {with(velocityToLoudness, 480), with(velocityToFilter, -2400), with(wheelScaledVelocity, 200)}, s},
    }};
    f.presets = {{0,
                  0,
                  {
                      {{}, {with(pitchWheel, 100), with(channelVolume, 5)}, {}},  // global
                      {{}, {with(pitchWheel, 300), with(velocityToLoudness, 120), with(wheelToModLfo, 20)}, 0},
                  }}};
    const auto bank = load(f.file(), {{0, 0, 60, 100}});
    ASSERT_TRUE(bank);
    const std::vector<sf::Modulator>& mods = bank->preset(0, 0)->at(0).modulators;
    // Two modulators differ from others in a single field, the amount source in one and the
    // destination in the other. They must stand beside those others and neither replace them nor
    // be added to them.
    const struct {
        const char* name;
        sf2::Mod mod;
        int amount;
    } expected[] = {
        {"velocity: the zone's own, plus the preset's", velocityToLoudness, 480 + 120},
        {"modulation wheel: the instrument's global one", modWheel, 100},
        {"pitch wheel: the default plus the preset zone's own", pitchWheel, 12700 + 300},
        {"channel volume: the default plus the preset's global one", channelVolume, 960 + 5},
        {"velocity to the filter, the instrument's own", velocityToFilter, -2400},
        {"velocity by the wheel, the instrument's own", wheelScaledVelocity, 200},
        {"wheel to the modulation LFO's pitch, the preset's own", wheelToModLfo, 20},
    };
    for (const auto& e : expected) {
        // The third value is the amount, which plays no part in the search.
        const sf::Modulator* m =
            find(mods, {e.mod.source, static_cast<std::uint8_t>(e.mod.destination), 0, e.mod.amountSource});
        ASSERT_NE(m, nullptr) << e.name;
        EXPECT_EQ(m->amount, e.amount) << e.name;
    }
    // The count catches what the search cannot see: a modulator that should have been merged but
    // was appended as a second entry.
    EXPECT_EQ(mods.size(), 9u + 3) << "the nine defaults and the three new ones";
}

// Every way a font can be broken: it yields no bank, or its broken zones are dropped; never a crash
// or a read outside what the file holds.
TEST(Soundfont, ABrokenFontIsNoBankOrLosesItsBrokenZones) {
    // Two instruments: a split keyboard of two samples, and one of the first sample.
    sf2::Font base;
    // Frames 0 to 10 hold the value 1 and frames 10 to 30 the value 2. Program 0 plays both
    // samples across a split keyboard and program 1 the first alone, so a case that harms only the
    // second sample leaves program 1 as it was.
    base.addSample(10, 1);
    base.addSample(20, 2);
    base.instruments = {{{{keys(0, 63)}, {}, 0}, {{keys(64, 127)}, {}, 1}}, {{{}, {}, 0}}};
    base.presets = {{0, 0, {{{}, {}, 0}}}, {0, 1, {{{}, {}, 1}}}};
    // One note for each half of program 0 and one for program 1: every zone is asked for, so one
    // that does not turn up was dropped as broken.
    const std::vector<Note> notes{{0, 0, 30, 100}, {0, 0, 90, 100}, {0, 1, 60, 100}};

    // Overwrites the first place where the text stands. The text must occur in the file and both
    // names must be equally long, so that no size changes. For "inst" the first place is the
    // sub-chunk's tag, as the instrument names that begin alike come after it.
    const auto renamed = [](Bytes file, const std::string& from, const std::string& to) {
        const auto at = std::search(file.begin(), file.end(), from.begin(), from.end());
        std::copy(to.begin(), to.end(), at);
        return file;
    };
    // The size the sample data chunk says it has.
    const auto withSampleDataSize = [](Bytes file, std::uint32_t size) {
        // Only the size field is changed; the data and the enclosing list keep their true sizes.
        // The size 0xFFFFFFF8 plus the 8 bytes of tag and size is 0 in 32 bits, so a reader that
        // stepped on in such numbers would stay at this sub-chunk for ever.
        const std::string smpl = "smpl";
        const auto at =
            static_cast<std::size_t>(std::search(file.begin(), file.end(), smpl.begin(), smpl.end()) - file.begin()) +
            4;
        // RIFF sizes are little-endian, lowest byte first: 0xFFFFFFF0 is written as F0 FF FF FF.
        for (int i = 0; i < 4; ++i) file[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(size >> (8 * i));
        return file;
    };
    // Sets one 16-bit field in a sub-chunk and builds the file anew, so that all sizes stay right
    // and just that value is wrong. A preset header has 38 bytes with its first bag at 24, an
    // instrument header 22 with its first bag at 20, and a bag 4, the generator index before the
    // modulator index.
    const auto patched = [](const sf2::Font& f, const std::string& chunk, std::size_t at, std::uint16_t value) {
        sf2::Pdta pdta = f.pdta();
        sf2::put16At(sf2::chunkOf(pdta, chunk), at, value);
        return sf2::fileOf(pdta, f.data);
    };
    using Make = std::function<Bytes(const sf2::Font&)>;
    using Values = std::optional<std::vector<int>>;
    // With loads false the two lists are not looked at. With loads true an empty list means the
    // preset is there without zones, as for the preset whose instrument does not exist.
    struct Case {
        std::string name;
        Make make;
        bool loads;
        Values piano, second;  // programs 0 and 1: their samples
    };
    const Values whole = std::vector{1, 2}, first = std::vector{1};
    // A maker that changes the font takes it by value, so it works on a copy and every case starts
    // from the same base.
    std::vector<Case> cases = {
        {"the font as made", [](const sf2::Font& f) { return f.file(); }, true, whole, first},
        {"no file", [](const sf2::Font&) { return Bytes{}; }, false, {}, {}},
        {"only the file's header",
         [](const sf2::Font& f) {
             Bytes file = f.file();
             // Twelve bytes are the RIFF tag, its size and the form type: a valid beginning with
             // no chunk after it.
             file.resize(12);
             return file;
         },
         false,
         {},
         {}},
        {"a RIFF file of another kind",
         [&](const sf2::Font& f) { return renamed(f.file(), "sfbk", "WAVE"); },
         false,
         {},
         {}},
        {"no RIFF file", [&](const sf2::Font& f) { return renamed(f.file(), "RIFF", "RIFX"); }, false, {}, {}},
        {"no sample data", [&](const sf2::Font& f) { return renamed(f.file(), "smpl", "sm24"); }, false, {}, {}},
        {"no preset data", [&](const sf2::Font& f) { return renamed(f.file(), "pdta", "PDTA"); }, false, {}, {}},
        {"preset data longer than the file",
         [](const sf2::Font& f) {
             Bytes file = f.file();
             // The preset data is the last chunk of the file, so the two bytes cut off are its own
             // and its stated size reaches past the end.
             file.resize(file.size() - 2);
             return file;
         },
         false,
         {},
         {}},
        {"a preset header list of a broken size",
         [](const sf2::Font& f) {
             sf2::Pdta pdta = f.pdta();
             // Two presets and the terminal header take 3 * 38 = 114 bytes; 112 is no multiple of
             // 38.
             sf2::chunkOf(pdta, "phdr").resize(3 * 38 - 2);
             return sf2::fileOf(pdta, f.data);
         },
         false,
         {},
         {}},
        {"preset bags backwards", [&](const sf2::Font& f) { return patched(f, "phdr", 24, 2); }, false, {}, {}},
        {"a preset's bags past their list, the next one's back in it",
         [&](const sf2::Font& f) { return patched(f, "phdr", 38 + 24, 0xFFFF); },
         false,
         {},
         {}},
        {"the last preset's bags past their list",
         [&](const sf2::Font& f) { return patched(f, "phdr", 2 * 38 + 24, 3); },
         false,
         {},
         {}},
        {"an instrument's bags past their list, the next one's back in it",
         [&](const sf2::Font& f) { return patched(f, "inst", 22 + 20, 0xFFFF); },
         false,
         {},
         {}},
        {"instrument bags backwards", [&](const sf2::Font& f) { return patched(f, "inst", 20, 3); }, false, {}, {}},
        {"preset generators backwards", [&](const sf2::Font& f) { return patched(f, "pbag", 0, 2); }, false, {}, {}},
        {"instrument generators past their list",
         [&](const sf2::Font& f) { return patched(f, "ibag", 3 * 4, 99); },
         false,
         {},
         {}},
        {"instrument modulators past their list",
         [&](const sf2::Font& f) { return patched(f, "ibag", 3 * 4 + 2, 2); },
         false,
         {},
         {}},
        {"preset modulators backwards", [&](const sf2::Font& f) { return patched(f, "pbag", 2, 1); }, false, {}, {}},
        {"an instrument past the list",
         [](sf2::Font f) {
             // The font has instruments 0 and 1. Index 2 is where the terminal header stands,
             // which must not be taken for an instrument.
             f.presets[1].zones[0].target = 2;
             return f.file();
         },
         true, whole, std::vector<int>{}},
        {"a sample past the list",
         [](sf2::Font f) {
             // Only the upper half of the first instrument loses its sample, so program 0 keeps
             // the value 1.
             f.instruments[0][1].target = 7;
             return f.file();
         },
         true, first, first},
        {"a sample ending past the sample data",
         [](sf2::Font f) {
             // The second sample already ends at the last of the 30 frames, so one more is the
             // smallest step past the data.
             ++f.samples[1].end;
             return f.file();
         },
         true, first, first},
        {"a sample ending where it starts",
         [](sf2::Font f) {
             f.samples[1].end = f.samples[1].start;
             return f.file();
         },
         true, first, first},
        {"a sample in ROM",
         [](sf2::Font f) {
             // The top bit, 0x8000, marks a sample that lies in a sound card's ROM: the file holds
             // no data for it.
             f.samples[1].type = 0x8001;
             return f.file();
         },
         true, first, first},
        {"a sample of no rate",
         [](sf2::Font f) {
             f.samples[1].rate = 0;
             return f.file();
         },
         true, first, first},
        {"a sample as long as the sample data claims to be, far past the file's end",
         [&](sf2::Font f) {
             // The sample data claims 0xFFFFFFF0 bytes, that is 0x7FFFFFF8 frames, so this end
             // lies within the claim and a check against the stated size lets it pass. What the
             // file really holds has to decide, before some 4 GB are set aside for the sample.
             f.samples[1].end = 0x7FFFFFF0;
             return withSampleDataSize(f.file(), 0xFFFFFFF0);
         },
         true, first, first},
        {"sample data of a size that steps to the next sub-chunk by none in 32 bits",
         [&](const sf2::Font& f) { return withSampleDataSize(f.file(), 0xFFFFFFF8); }, true, whole, first},
        // The first sample read fails at the file's end; the one after it is still read.
        {"a sample cut off by the end of the file",
         [](sf2::Font f) {
             // The headers change places and the instruments' targets with them, so the keys sound
             // as before, but sample 0 is now the one at the end of the data. A reader that could
             // not go on after that failed read would lose sample 1 too.
             std::swap(f.samples[0], f.samples[1]);
             f.instruments = {{{{keys(0, 63)}, {}, 1}, {{keys(64, 127)}, {}, 0}}, {{{}, {}, 1}}};
             // With the preset data first the sample data ends the file, so the 4 bytes cut off
             // are the last two frames of the sample with the value 2.
             Bytes file = sf2::fileOf(f.pdta(), f.data, true);
             file.resize(file.size() - 4);
             return file;
         },
         true, first, first},
    };
    // Each of the nine sub-chunks is required, even the modulator lists, which in this font hold
    // nothing but their terminal record.
    for (const char* chunk : {"phdr", "pbag", "pmod", "pgen", "inst", "ibag", "imod", "igen", "shdr"})
        cases.push_back({std::string("no ") + chunk,
                         [&renamed, chunk](const sf2::Font& f) { return renamed(f.file(), chunk, "xxxx"); },
                         false,
                         {},
                         {}});
    for (const Case& c : cases) {
        const auto bank = load(c.make(base), notes);
        // Stops at the first font that loads against expectation, or fails to; the name tells
        // which case it was.
        ASSERT_EQ(bank.has_value(), c.loads) << c.name;
        if (!bank) continue;
        EXPECT_EQ(sampleValues(*bank, 0, 0), c.piano) << c.name;
        EXPECT_EQ(sampleValues(*bank, 0, 1), c.second) << c.name;
    }
    // Unlike the case of an empty file above, here the path itself does not exist.
    EXPECT_FALSE(Bank::load(std::filesystem::temp_directory_path() / "zelmo-no-such-font.sf2", notes));
}

// The system's General MIDI font and the game's first track: what the track plays, and only that.
TEST(Soundfont, AGameTrackReadsAFewOfTheSystemFontsSamples) {
    const std::filesystem::path font = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    ASSERT_TRUE(std::filesystem::exists(font)) << "the test needs the TimGM6mb soundfont";
    const auto events = audio::midi::read(resources::find(resources::Kind::data, "MI1"));
    ASSERT_TRUE(events);
    // Every channel starts with program 0, so notes before a channel's first program change count
    // as piano.
    std::array<std::uint8_t, 16> programs{};
    std::vector<Note> notes;
    // The events come in play order, so the program a channel has at this point is the one its
    // next note sounds with.
    for (const audio::midi::Event& e : *events) {
        const int channel = e.status & 0x0F;
        if ((e.status & 0xF0) == 0xC0) programs[std::size_t(channel)] = e.data1;
        // A note-on of velocity 0 is a note-off and sounds nothing. Channel 9, counted from 0, is
        // the drum channel, whose kits a soundfont keeps in bank 128.
        if ((e.status & 0xF0) == 0x90 && e.data2 > 0)
            notes.push_back({std::uint8_t(channel == 9 ? 128 : 0), programs[std::size_t(channel)], e.data1, e.data2});
    }
    // The checks on each note below would pass with nothing to check if the track gave no notes;
    // this rules that out.
    ASSERT_GT(notes.size(), 100u);
    const auto bank = Bank::load(font, notes);
    ASSERT_TRUE(bank);
    // Having the preset is not enough: one of its zones must cover this key and velocity and hold
    // sample data, or the note would be silent.
    for (const Note& n : notes) {
        const std::vector<sf::Zone>* zones = bank->preset(n.bank, n.program);
        ASSERT_NE(zones, nullptr);
        EXPECT_TRUE(std::any_of(
            zones->begin(), zones->end(),
            [&](const sf::Zone& z) { return z.plays(n.key, n.velocity) && z.sample && !z.sample->data.empty(); }))
            << "bank " << int(n.bank) << " program " << int(n.program) << " key " << int(n.key);
    }
    // The lower limit shows that real sample data was read, the upper one that the bank took only
    // a part of the font.
    EXPECT_GT(bank->sampleBytes(), 10000u);
    EXPECT_LT(bank->sampleBytes(), 1500000u) << "of a font of " << std::filesystem::file_size(font) << " bytes";
    // The player reads the same part of the font.
    EXPECT_EQ(audio::synth::SongPlayer(resources::find(resources::Kind::data, "MI1"), font, 44100).sampleBytes(),
              bank->sampleBytes());
}

}  // namespace
