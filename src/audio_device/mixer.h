#pragma once
// Our own audio output over SDL's audio device (output.h): one effects channel for the short sounds
// and the one music stream of the players. The device is open only while something sounds: it opens on the first
// sound or track and closes again once neither has played for closeDelayMs, so a silent game costs
// no audio thread at all. A machine without a usable device makes every call that needs it throw
// MediaError.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace audio::mixer {

// How long the device stays open after the last effect and the music have ended.
constexpr int closeDelayMs = 2000;

// Opens the device (44100 Hz, 16 bit, stereo) unless it is open. Throws NoAudioDevice when it
// cannot be opened; after a failure every later call fails at once without asking the system again.
void open();
bool isOpen();
// Closes the device; the next open() tries again (also after a failure).
void close();
// Something stopped sounding: the device closes closeDelayMs later unless something plays again.
void soundEnded();

// Plays a RIFF WAVE file held in memory on the effects channel, cutting off the sound still playing
// there. The bytes are decoded at once and need not outlive the call. Throws MediaError.
void playWave(std::span<const std::uint8_t> wave);
// Stops the effect sound, if one plays: it fades out over 5 ms, so it ends without a click.
// Harmless when the device is not open.
void stopWave();
// An effect plays and has not been stopped.
bool wavePlaying();

// The volume of effects and music: the left channel in the low 16 bits, the right one in the high 16
// bits, each 0 (silent) to 65535 (full). Kept while the device is closed and applied when it opens.
void setVolume(std::uint32_t volume);
std::uint32_t volume();

// The General MIDI soundfont the tracks are played with: SDL_SOUNDFONTS when it is set, else the
// first readable one of the system's fonts; empty when there is none that can be read.
std::string soundFont();
// The system's fonts in the order they are tried (tests put missing paths here).
void setSystemSoundFonts(std::vector<std::string> paths);

}  // namespace audio::mixer
