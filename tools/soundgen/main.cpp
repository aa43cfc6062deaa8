// Writes every sound effect of the game into the folder given on the command line.
#include "effects.h"
#include "wave_file.h"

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
};

// Rates, depths and byte sizes are fixed by the game's sound catalogue.
constexpr Effect effects[] = {
    {"BLITZ", 11025, 8, 4202, soundgen::blitz},  {"BLUB", 48000, 16, 8822, soundgen::blub},
    {"BRRD", 11025, 16, 14504, soundgen::brrd},  {"CIM", 11025, 16, 35118, soundgen::cim},
    {"ENDE", 48000, 16, 38178, soundgen::ende},  {"KLICK", 11025, 16, 1560, soundgen::klick},
    {"START", 11025, 16, 7684, soundgen::start}, {"TIP", 44100, 16, 3522, soundgen::tip},
    {"ZEIT", 48000, 16, 99740, soundgen::zeit},  {"ZUR", 11025, 16, 1896, soundgen::zur},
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
            const auto sound = effect.make(effect.rate, soundgen::samplesFor(effect.bytes, effect.bits));
            soundgen::writeWave(folder / (std::string(effect.name) + ".wav"), sound, effect.bits, effect.bytes);
            std::cout << effect.name << ".wav\n";
        }
    } catch (const std::exception& error) {
        std::cerr << "soundgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
