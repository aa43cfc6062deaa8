#pragma once
// A song played on our synthesiser: the track's channel messages at their times, the part of the
// soundfont its notes need, and the synthesiser they play on, rendered into 16-bit stereo.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "audio_device/midi_file.h"
#include "audio_device/soundfont.h"
#include "audio_device/synthesiser.h"

namespace audio::synth {

class SongPlayer {
public:
    // Reads the track and what it plays of the font. Throws MediaError when either cannot be read.
    SongPlayer(std::span<const std::uint8_t> track, const std::filesystem::path& font, int rate);

    // Writes the next `frames` stereo frames to `out`, at `gain` (1: as the synthesiser mixes).
    void render(std::int16_t* out, int frames, float gain);
    // Every message of the song has been played.
    bool eventsDone() const { return next_ == events_.size(); }
    bool silent() const { return synth_.silent(); }
    std::size_t sampleBytes() const { return bank_.sampleBytes(); }

private:
    void nextBlock();

    std::vector<midi::Event> events_;
    soundfont::Bank bank_;
    Synthesiser synth_;
    int rate_;
    std::size_t next_ = 0;     // the next event to play
    std::uint64_t frame_ = 0;  // where the next block starts
    Block left_{}, right_{};
    int used_ = blockFrames;  // frames of the block already written out
};

}  // namespace audio::synth
