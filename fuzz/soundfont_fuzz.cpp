// Feeds the soundfont reader any file, as SDL_SOUNDFONTS may name one, and plays what it read: the
// reader must not crash, and neither may the synthesiser on whatever generators and modulators the
// zones have. The first byte picks the program a note plays; the rest is the font, written to a file
// as the reader wants one.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio_device/soundfont.h"
#include "audio_device/synthesiser.h"

namespace {

const std::filesystem::path& fontFile() {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zelmo-soundfont-fuzz-" + std::to_string(getpid()) + ".sf2");
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto program = static_cast<std::uint8_t>(data[0] & 0x7F);
    {
        std::ofstream out(fontFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    const std::vector<audio::soundfont::Note> notes{{0, program, 60, 100}, {0, program, 127, 1}, {128, 0, 38, 127}};
    const auto bank = audio::soundfont::Bank::load(fontFile(), notes);
    if (!bank) return 0;
    // The notes struck, bent and let go, a few blocks each.
    audio::synth::Synthesiser synth(*bank, 44100);
    audio::synth::Block left{}, right{};
    const std::vector<audio::midi::Event> events{
        {0, 0xC0, program, 0}, {0, 0x90, 60, 100}, {0, 0x90, 127, 1}, {0, 0x99, 38, 127}, {0, 0xE0, 0x7F, 0x7F},
        {0, 0xB0, 64, 127},    {0, 0x80, 60, 0},   {0, 0xB0, 64, 0},  {0, 0x80, 127, 0},  {0, 0x89, 38, 0}};
    for (const audio::midi::Event& e : events) {
        synth.handle(e);
        for (int block = 0; block < 4; ++block) synth.render(left, right);
    }
    return 0;
}
