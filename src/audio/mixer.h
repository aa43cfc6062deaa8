#pragma once
// Our own audio output over SDL2_mixer: one effects channel for the short sounds and the one music
// stream of the players. The device opens on first use; a machine without a usable device makes
// every call that needs it throw MediaError.
#include <cstdint>
#include <span>

namespace audio::mixer {

// Opens the device (44100 Hz, 16 bit, stereo) unless it is open. Throws NoAudioDevice when it
// cannot be opened; after a failure every later call fails at once without asking the system again.
void open();
bool isOpen();
// Closes the device; the next open() tries again (also after a failure).
void close();

// Plays a RIFF WAVE file held in memory on the effects channel, cutting off the sound still playing
// there. The bytes are decoded at once and need not outlive the call. Throws MediaError.
void playWave(std::span<const std::uint8_t> wave);
// Stops the effect sound, if one plays. Harmless when the device is not open.
void stopWave();
bool wavePlaying();

// The volume of effects and music: the left channel in the low 16 bits, the right one in the high 16
// bits, each 0 (silent) to 65535 (full). Kept while the device is closed and applied when it opens.
void setVolume(std::uint32_t volume);
std::uint32_t volume();

}  // namespace audio::mixer
