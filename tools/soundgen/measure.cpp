// Measures recordings the way the effects and tracks are judged: the maximum momentary loudness,
// the energy below 250 Hz and in the harsh 2 to 5 kHz band, the silence at the end, and every
// stretch of silence (under -50 dBFS) of at least a quarter second, such as the gaps between two
// tracks in a recording of the game's output.
//   loudness FILE.wav ...                       PCM WAVE files, 8 or 16 bit, mono or stereo
//   loudness --raw RATE FILE                    16-bit stereo samples without a header (SDL's disk driver)
#include "loudness.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using soundgen::loudness::Signal;

std::uint32_t le(const std::vector<unsigned char>& b, std::size_t at, int width) {
    std::uint32_t v = 0;
    for (int i = width - 1; i >= 0; --i) v = v << 8 | b.at(at + static_cast<std::size_t>(i));
    return v;
}

std::vector<unsigned char> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void decode(Signal& s, const std::vector<unsigned char>& b, std::size_t from, std::size_t bytes, int bits) {
    const std::size_t width = static_cast<std::size_t>(bits) / 8;
    for (std::size_t at = from; at + width <= from + bytes && at + width <= b.size(); at += width) {
        if (bits == 8)
            s.samples.push_back((static_cast<int>(b[at]) - 128) / 128.0);
        else
            s.samples.push_back(static_cast<std::int16_t>(le(b, at, 2)) / 32768.0);
    }
}

Signal readWave(const std::string& path) {
    const auto b = bytesOf(path);
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        throw std::runtime_error(path + " is no WAVE file");
    Signal s{0, 0, {}};
    int bits = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + static_cast<std::ptrdiff_t>(at),
                             b.begin() + static_cast<std::ptrdiff_t>(at) + 4);
        const std::size_t size = le(b, at + 4, 4);
        if (id == "fmt ") {
            if (le(b, at + 8, 2) != 1) throw std::runtime_error(path + " is not PCM");
            s.channels = static_cast<int>(le(b, at + 10, 2));
            s.rate = le(b, at + 12, 4);
            bits = static_cast<int>(le(b, at + 22, 2));
        } else if (id == "data") {
            if (bits != 8 && bits != 16) throw std::runtime_error(path + ": only 8 and 16 bit are read");
            decode(s, b, at + 8, size, bits);
        }
        at += 8 + size + (size & 1);
    }
    if (s.channels < 1 || s.samples.empty()) throw std::runtime_error(path + " holds no samples");
    return s;
}

Signal readRaw(const std::string& path, double rate) {
    const auto b = bytesOf(path);
    Signal s{rate, 2, {}};
    decode(s, b, 0, b.size(), 16);
    return s;
}

// Stretches where no sample of a 10 ms block reaches -50 dBFS, a quarter second or longer.
void printSilences(const Signal& s) {
    const auto block = static_cast<std::size_t>(s.rate / 100) * static_cast<std::size_t>(s.channels);
    const double threshold = std::pow(10.0, -50.0 / 20.0);
    std::size_t quietFrom = 0;
    bool quiet = false;
    const auto report = [&](std::size_t end) {
        const double from = static_cast<double>(quietFrom / static_cast<std::size_t>(s.channels)) / s.rate;
        const double to = static_cast<double>(end / static_cast<std::size_t>(s.channels)) / s.rate;
        if (to - from >= 0.25) std::printf("  silent from %.2f s to %.2f s: %.2f s\n", from, to, to - from);
    };
    for (std::size_t at = 0; at < s.samples.size(); at += block) {
        bool loud = false;
        for (std::size_t i = at; i < std::min(at + block, s.samples.size()); ++i)
            loud |= std::abs(s.samples[i]) >= threshold;
        if (loud && quiet) report(at);
        if (!loud && !quiet) quietFrom = at;
        quiet = !loud;
    }
    if (quiet) report(s.samples.size());
}

void print(const std::string& name, const Signal& s) {
    namespace l = soundgen::loudness;
    std::printf(
        "%s: %.2f s, momentary max %.1f LUFS, below 250 Hz %.0f %%, 2-5 kHz %.0f %%, silent at the end %.2f s\n",
        name.c_str(), static_cast<double>(s.frames()) / s.rate, l::momentaryMax(s), 100 * l::energyShare(s, 0, 250),
        100 * l::energyShare(s, 2000, 5000), l::silenceAtEnd(s, 50));
    printSilences(s);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        if (args.size() == 3 && args[0] == "--raw") {
            print(args[2], readRaw(args[2], std::stod(args[1])));
            return 0;
        }
        if (args.empty()) {
            std::cerr << "usage: loudness FILE.wav ... | loudness --raw RATE FILE\n";
            return 2;
        }
        for (const std::string& path : args) print(path, readWave(path));
    } catch (const std::exception& error) {
        std::cerr << "loudness: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
