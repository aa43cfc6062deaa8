#pragma once
// A General MIDI soundfont cut down to the instruments some tracks play. FluidSynth keeps every
// preset and instrument zone of a font in memory, about 2 KB each, whether a track plays it or not:
// for the 2000 zones of a General MIDI font that is 4 MB. The subset keeps the presets of the given
// programs in every bank, so each lookup the synthesiser makes for those programs, its fall-backs to
// bank 0 and to program 0 included, finds what it finds in the whole font; the tracks sound the same.
// Only the preset data is rewritten: the sample headers and the sample data stay as they are, and
// the samples are read from the font file itself.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "audio_device/midi_programs.h"

namespace audio::soundfont {

// The subset as a file of its own: a new RIFF header, the font file's bytes after its header up to
// its preset data, then the reduced preset data.
class Subset {
public:
    // Nothing when the font cannot be read or is not laid out as usual (preset data last); it is then
    // loaded whole.
    static std::optional<Subset> of(const std::filesystem::path& font, const midi::Programs& programs);

    const std::filesystem::path& font() const { return font_; }
    std::uint64_t size() const { return cut_ + presets_.size(); }
    // Reads `count` bytes from `offset` of the subset; `file` is the font file opened for reading.
    bool read(std::ifstream& file, std::uint64_t offset, char* out, std::uint64_t count) const;

private:
    std::filesystem::path font_;
    std::vector<std::uint8_t> header_;   // "RIFF", the subset's size, "sfbk"
    std::uint64_t cut_ = 0;              // where the font's preset data starts
    std::vector<std::uint8_t> presets_;  // the reduced preset data, a complete "pdta" list
};

}  // namespace audio::soundfont
