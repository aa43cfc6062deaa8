#pragma once
// Our mixer over SDL's audio device: the music stream, filled by whoever is hooked to it, with the
// one effects channel mixed over it at its volume, and a balance over the whole output. The audio
// thread mixes each buffer in that order; every change from the UI thread takes the device's lock,
// so the thread sees it whole. Signed 16-bit stereo samples, at the rate the device plays.
#include <SDL.h>

#include <cstdint>
#include <span>
#include <string>

namespace audio::output {

// The loudest volume of the effects channel: samples are mixed at volume / maxVolume.
constexpr int maxVolume = SDL_MIX_MAXVOLUME;
constexpr int channels = 2;

// Opens the device, asking for 44100 Hz with buffers of 2048 frames and taking the rate it plays.
// Returns why when it cannot be opened.
std::string open();
void close();
bool isOpen();
int rate();

// Fills the music stream's part of a buffer of `frames` stereo frames, on the audio thread: the
// stream is silent while nothing is hooked.
using MusicHook = void (*)(Sint16* out, int frames);
void hookMusic(MusicHook hook);

// Runs on the audio thread over the effect's own samples before they are mixed.
using Filter = void (*)(Sint16* samples, int frames, void* arg);

// A sound in the device's format.
struct Effect {
    Uint8* samples = nullptr;  // SDL's allocation, of `length` bytes
    Uint32 length = 0;
};
// Decodes a RIFF WAVE file held in memory to the device's format. Throws MediaError.
Effect decode(std::span<const std::uint8_t> wave);

// Plays the effect on the channel, in place of the one on it, which ends first; the channel owns it
// from here on. `finished` is called on the audio thread once it has played to its end, and in halt().
void play(Effect effect, void (*finished)());
// Ends the effect on the channel, if one plays, and frees it.
void halt();
bool effectPlaying();
// Runs `filter` over the rest of the effect on the channel; it goes with the effect. False when none plays.
bool filterEffect(Filter filter, void* arg);
void setEffectVolume(int volume);
int effectVolume();

// The share, of 255, of each side of the output: 255 both for no balance at all.
void setBalance(Uint8 left, Uint8 right);

}  // namespace audio::output
