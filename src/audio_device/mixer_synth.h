#pragma once
// The music stream's synthesiser: it plays one MIDI track at a time with the General MIDI
// soundfont, on the audio thread. Each track reads, when it starts, only the part of the font its
// notes sound; that part goes when the track is over or the device closes.
#include <cstdint>
#include <span>

namespace audio::synth {

// Starts the track from its beginning, in place of the one playing; its bytes stay as they are
// while it plays. `finished` is called on the audio thread once the track has played to its end:
// its events are done and its last notes have died away. Throws MediaError.
void play(std::span<const std::uint8_t> track, void (*finished)());
// Fades the track out, linearly to silence over `milliseconds`; it has then played to its end.
// Harmless when none plays or a fade runs already.
void fadeOut(int milliseconds);
// Silences the track at once and frees what it holds of the soundfont; harmless when none plays.
void stop();
bool playing();
// The music's level, 0 to 128 like the effects channel's volume.
void setLevel(int level);
int level();

}  // namespace audio::synth
