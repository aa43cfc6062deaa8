#pragma once
// The channel messages of a standard MIDI file, merged from all its tracks into the order they are
// played, each at its time from the song's start with every tempo change applied.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace audio::midi {

struct Event {
    std::uint64_t microseconds;  // from the start of the song
    std::uint8_t status;         // kind and channel of a channel message: 0x80 to 0xEF
    std::uint8_t data1, data2;   // data2 is 0 for the one-byte messages (program, channel pressure)
};

// Nothing when the file is not a standard MIDI file or cannot be read to its end: a player that
// stopped midway would end the track as if it had been played.
std::optional<std::vector<Event>> read(std::span<const std::uint8_t> file);

}  // namespace audio::midi
