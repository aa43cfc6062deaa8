#pragma once
// The one FluidSynth synthesiser that plays the MIDI tracks into the music stream. It is made, and
// the soundfont loaded into it, when the first track of a device opening starts; every later track
// only starts a sequencer on it, which costs well under a millisecond. It ends with the device.
// It loads only the presets of the programs of the tracks it expects or has played: a track that
// plays another instrument makes it again, with that instrument too.
#include <cstdint>
#include <span>

namespace audio::synth {

// The synthesiser is to play this track (a standard MIDI file) too: the soundfont it loads holds
// its instruments.
void expect(std::span<const std::uint8_t> track);
// Starts the track from its beginning, in place of the one playing; its bytes stay as they are
// while it plays. `finished` is called on the audio thread once the track has played to its end:
// its events are done and its last notes have died away. Throws MediaError.
void play(std::span<const std::uint8_t> track, void (*finished)());
// Fades the track out, linearly to silence over `milliseconds`; it has then played to its end.
// Harmless when none plays or a fade runs already.
void fadeOut(int milliseconds);
// Silences the track at once; harmless when none plays.
void stop();
bool playing();
// The music's level, 0 to 128 like the effects channel's volume.
void setLevel(int level);
int level();
// Ends the synthesiser and frees the soundfont: the device closes.
void release();

}  // namespace audio::synth
