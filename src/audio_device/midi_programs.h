#pragma once
// Which instruments a MIDI track plays: the program numbers its program changes select, on any
// channel and in any bank. The synthesiser keeps only the soundfont's presets of these programs.
#include <bitset>
#include <cstdint>
#include <span>

namespace audio::midi {

using Programs = std::bitset<128>;

// Program 0, which every channel starts with, and each program a program change of the standard
// MIDI file selects. A file that cannot be read to its end yields every program, so nothing the
// synthesiser might still play of it is left out.
Programs programsOf(std::span<const std::uint8_t> file);
// The file is a standard MIDI file that can be read to its end.
bool readable(std::span<const std::uint8_t> file);

}  // namespace audio::midi
