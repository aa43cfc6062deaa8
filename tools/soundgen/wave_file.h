#pragma once
// Writes a sound as a canonical mono PCM RIFF WAVE file: a 44-byte header and the samples.
#include "synth.h"

#include <filesystem>

namespace soundgen {

// Quantises to `bits` (8: unsigned, 16: signed little-endian) with triangular dither and writes the
// file. The sound must hold exactly the number of samples that fills `bytes`; anything else throws.
void writeWave(const std::filesystem::path& path, const Sound& sound, int bits, std::size_t bytes);

// The number of samples of a mono file of that size and depth.
std::size_t samplesFor(std::size_t bytes, int bits);

}  // namespace soundgen
