// Feeds the soundfont reader any file, as SDL_SOUNDFONTS may name one: it must not crash, and a
// subset it makes must be readable to its last byte and no further. The first byte picks the
// programs the tracks would play; the rest is the font, written to a file as the reader wants one.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio_device/soundfont_subset.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

const std::filesystem::path& fontFile() {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zelmo-soundfont-fuzz-" + std::to_string(getpid()) + ".sf2");
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    audio::midi::Programs programs;
    programs.set(0);
    programs.set(data[0] & 0x7F);
    programs.set(40);
    {
        std::ofstream out(fontFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    const auto subset = audio::soundfont::Subset::of(fontFile(), programs);
    if (!subset) return 0;
    std::ifstream in(fontFile(), std::ios::binary);
    std::vector<char> bytes(static_cast<std::size_t>(subset->size()));
    check(subset->read(in, 0, bytes.data(), bytes.size()));
    check(!subset->read(in, subset->size(), bytes.data(), 1));
    return 0;
}
