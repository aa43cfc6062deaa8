/*
 * Builds a complete WAVE image in memory and writes it out in one go. writeWave checks depth and
 * size before it opens the file, so a rejected sound leaves an existing file untouched. samplesFor
 * does the same size arithmetic backwards, which lets a caller choose a sample count that passes
 * the check.
 */
#include "wave_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace soundgen {
namespace {

constexpr std::size_t headerBytes = 44;

void put16(std::string& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>((v >> 8) & 0xff));
}

// Low half first, so 0x11223344 is stored as 44 33 22 11 on any host.
void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

}  // namespace

// 1044 bytes at 16 bits hold 500 samples. `bytes` must be at least 44, or the unsigned subtraction
// wraps.
std::size_t samplesFor(std::size_t bytes, int bits) {
    return (bytes - headerBytes) / static_cast<std::size_t>(bits / 8);
}

void writeWave(const std::filesystem::path& path, const Sound& sound, int bits, std::size_t bytes) {
    if (bits != 8 && bits != 16) throw std::invalid_argument("only 8 and 16 bit samples");
    const std::uint32_t width = static_cast<std::uint32_t>(bits / 8);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(sound.size() * width);
    if (headerBytes + dataBytes != bytes) {
        throw std::invalid_argument(path.string() + ": " + std::to_string(sound.size()) + " samples do not fill " +
                                    std::to_string(bytes) + " bytes");
    }
    const auto rate = static_cast<std::uint32_t>(sound.rate);
    std::string out;
    out += "RIFF";
    // The RIFF size leaves out the tag and the size field itself, eight bytes.
    put32(out, static_cast<std::uint32_t>(bytes - 8));
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, rate);
    put32(out, rate * width);
    put16(out, width);
    put16(out, static_cast<std::uint32_t>(bits));
    out += "data";
    put32(out, dataBytes);

    // The fixed seed restarts the dither on each call, so equal sounds give equal files.
    Noise dither(0x5eed);
    const double full = bits == 8 ? 127.0 : 32767.0;
    for (double x : sound.samples) {
        const double d = (dither.next() + dither.next()) * 0.5;  // triangular, ±1 step
        // Clamping after the dither keeps full-scale samples from wrapping round.
        const long level = std::lround(std::clamp(x * full + d, -full, full));
        if (bits == 8) {
            // Unsigned samples centre on 128, so the levels -127 to 127 become 1 to 255.
            out.push_back(static_cast<char>(level + 128));
        } else {
            put16(out, static_cast<std::uint32_t>(level) & 0xffff);
        }
    }
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace soundgen
