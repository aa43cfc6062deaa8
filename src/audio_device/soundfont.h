#pragma once
// What a song plays of a SoundFont 2 file: the zones of the presets its channels select, each with
// its generators summed from instrument and preset and its modulators, and the samples of the zones
// its notes sound. Only those samples are read from the font, so a song of a few instruments costs
// a small part of a General MIDI font.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

namespace audio::soundfont {

// The generators by their numbers in the file format; `pitch` stands for the note's pitch as a
// modulator destination (the pitch wheel's), which no zone sets.
enum Generator : std::uint8_t {
    startAddrsOffset = 0,
    endAddrsOffset = 1,
    startloopAddrsOffset = 2,
    endloopAddrsOffset = 3,
    startAddrsCoarseOffset = 4,
    modLfoToPitch = 5,
    vibLfoToPitch = 6,
    modEnvToPitch = 7,
    initialFilterFc = 8,
    initialFilterQ = 9,
    modLfoToFilterFc = 10,
    modEnvToFilterFc = 11,
    endAddrsCoarseOffset = 12,
    modLfoToVolume = 13,
    chorusEffectsSend = 15,
    reverbEffectsSend = 16,
    pan = 17,
    delayModLFO = 21,
    freqModLFO = 22,
    delayVibLFO = 23,
    freqVibLFO = 24,
    delayModEnv = 25,
    attackModEnv = 26,
    holdModEnv = 27,
    decayModEnv = 28,
    sustainModEnv = 29,
    releaseModEnv = 30,
    keynumToModEnvHold = 31,
    keynumToModEnvDecay = 32,
    delayVolEnv = 33,
    attackVolEnv = 34,
    holdVolEnv = 35,
    decayVolEnv = 36,
    sustainVolEnv = 37,
    releaseVolEnv = 38,
    keynumToVolEnvHold = 39,
    keynumToVolEnvDecay = 40,
    instrument = 41,
    keyRange = 43,
    velRange = 44,
    startloopAddrsCoarseOffset = 45,
    keynum = 46,
    velocity = 47,
    initialAttenuation = 48,
    endloopAddrsCoarseOffset = 50,
    coarseTune = 51,
    fineTune = 52,
    sampleID = 53,
    sampleModes = 54,
    scaleTuning = 56,
    exclusiveClass = 57,
    overridingRootKey = 58,
    pitch = 59,
    generatorCount = 61,
};

// A modulator as the file gives it: a source, an amount source (both with their mapping), and
// what it adds to a generator.
struct Modulator {
    std::uint16_t source;
    std::uint8_t destination;
    std::int16_t amount;
    std::uint16_t amountSource;

    bool sameAs(const Modulator& m) const {
        return source == m.source && destination == m.destination && amountSource == m.amountSource;
    }
};

struct Sample {
    std::vector<std::int16_t> data;
    std::uint32_t loopStart = 0, loopEnd = 0;  // within data
    std::uint32_t rate = 44100;
    std::uint8_t rootKey = 60;
    std::int8_t correction = 0;  // cents
};

// One instrument zone as a preset plays it.
struct Zone {
    std::uint8_t keyLow = 0, keyHigh = 127, velLow = 0, velHigh = 127;
    std::array<std::int32_t, generatorCount> gen{};
    // The synthesiser's defaults with the instrument's own in place of those they match, and the
    // preset's added.
    std::vector<Modulator> modulators;
    const Sample* sample = nullptr;  // of the bank; none for a zone that no note of the song sounds

    bool plays(int key, int vel) const { return key >= keyLow && key <= keyHigh && vel >= velLow && vel <= velHigh; }
};

// A note of a song: the bank (0, or 128 for the percussion channel) and program of its channel,
// its key and velocity.
struct Note {
    std::uint8_t bank, program, key, velocity;
};

class Bank {
public:
    // Nothing when the font cannot be read as a SoundFont 2 file.
    static std::optional<Bank> load(const std::filesystem::path& font, const std::vector<Note>& notes);

    Bank(Bank&&) = default;  // the zones point into the samples, which a move leaves where they are
    Bank& operator=(Bank&&) = default;
    Bank(const Bank&) = delete;
    Bank& operator=(const Bank&) = delete;

    // The zones a channel of this bank and program plays, from the font's preset of that number or
    // its fall-back (the bank's program 0, then bank 0's); none for a bank and program that no note
    // of the song was played with, or that the font has no preset for.
    const std::vector<Zone>* preset(int bank, int program) const;
    std::size_t sampleBytes() const;

private:
    Bank() = default;

    std::map<int, std::vector<Zone>> presets_;  // by bank * 128 + program
    std::vector<Sample> samples_;
};

}  // namespace audio::soundfont
