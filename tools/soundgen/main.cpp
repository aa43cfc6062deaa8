// Writes every sound effect of the game into the folder given on the command line.
#include "effects.h"
#include "loudness.h"
#include "wave_file.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>

namespace {

struct Effect {
    const char* name;
    double rate;
    int bits;
    std::size_t bytes;
    soundgen::Sound (*make)(double, std::size_t);
    double lufs;  // the loudness as heard, the maximum of the momentary loudness of the file alone
};

// How loud each kind of sound stands: the key ticks of a name, which come in quick runs; the
// answers to the player's other clicks; the events of a game; its rewards and its end. All lie
// within 4.5 LU, so none jumps out.
constexpr double keys = -19.5, feedback = -18, event = -16.5, reward = -15;

// Rates, depths and byte sizes are fixed by the game's sound catalogue.
constexpr Effect effects[] = {
    {"BLITZ", 11025, 8, 4202, soundgen::blitz, event},    {"BLUB", 48000, 16, 8822, soundgen::blub, feedback},
    {"BRRD", 11025, 16, 14504, soundgen::brrd, feedback}, {"CIM", 11025, 16, 35118, soundgen::cim, reward},
    {"ENDE", 48000, 16, 38178, soundgen::ende, event},    {"KLICK", 11025, 16, 1560, soundgen::klick, feedback},
    {"START", 11025, 16, 7684, soundgen::start, event},   {"TIP", 44100, 16, 3522, soundgen::tip, keys},
    {"ZEIT", 48000, 16, 99740, soundgen::zeit, reward},   {"ZUR", 11025, 16, 1896, soundgen::zur, feedback},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: soundgen <folder>\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        for (const Effect& effect : effects) {
            auto sound = effect.make(effect.rate, soundgen::samplesFor(effect.bytes, effect.bits));
            soundgen::bringTo(sound, effect.lufs);
            soundgen::writeWave(folder / (std::string(effect.name) + ".wav"), sound, effect.bits, effect.bytes);
            const soundgen::loudness::Signal signal{sound.rate, 1, sound.samples};
            std::printf("%s.wav: %.1f LUFS (target %.1f), %.0f %% of its energy below 250 Hz, %.0f %% at 2-5 kHz\n",
                        effect.name, soundgen::loudnessOf(sound), effect.lufs,
                        100 * soundgen::loudness::energyShare(signal, 0, 250),
                        100 * soundgen::loudness::energyShare(signal, 2000, 5000));
        }
    } catch (const std::exception& error) {
        std::cerr << "soundgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
