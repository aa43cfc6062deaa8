#include "audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/media_error.h"

namespace audio::mixer {

namespace {

// The General MIDI soundfont that FluidSynth plays the tracks with (Debian's timgm6mb-soundfont).
constexpr const char* soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// The one channel of the short sounds: a new sound on it cuts off the one still playing.
constexpr int effectsChannel = 0;

struct Device {
    bool open = false;
    bool failed = false;           // opening failed once: the machine has no usable audio device
    std::string failure;           // why, for the message of every later attempt
    Mix_Chunk* effect = nullptr;   // the decoded sound on the effects channel
    std::uint32_t volume = 0xFFFFFFFFu;
};

Device& device() {
    static Device d;
    return d;
}

std::string sdlError() {
    const char* e = SDL_GetError();
    return e && *e ? e : "unknown reason";
}

void freeEffect() {
    Device& d = device();
    Mix_HaltChannel(effectsChannel);
    if (d.effect) Mix_FreeChunk(d.effect);
    d.effect = nullptr;
}

// Both channels at the louder one's level through the mixer's volumes; a difference between them
// through a balance on the whole output, so it applies to effects and music alike.
void applyVolume() {
    const std::uint32_t v = device().volume;
    const int left = static_cast<int>(v & 0xFFFFu);
    const int right = static_cast<int>(v >> 16);
    const int loud = std::max(left, right);
    const int level = static_cast<int>(std::lround(loud * double(MIX_MAX_VOLUME) / 65535.0));
    Mix_Volume(effectsChannel, level);
    Mix_VolumeMusic(level);
    if (loud == 0 || left == right) {
        Mix_SetPanning(MIX_CHANNEL_POST, 255, 255);  // no balance at all
        return;
    }
    const auto share = [loud](int channel) { return static_cast<Uint8>(std::lround(channel * 255.0 / loud)); };
    Mix_SetPanning(MIX_CHANNEL_POST, share(left), share(right));
}

}  // namespace

void open() {
    Device& d = device();
    if (d.open) return;
    if (d.failed) throw NoAudioDevice("no audio device: " + d.failure);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        d.failed = true;
        d.failure = sdlError();
        if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw NoAudioDevice("no audio device: " + d.failure);
    }
    Mix_Init(MIX_INIT_MID);
    Mix_SetSoundFonts(soundFont);
    Mix_AllocateChannels(1);
    d.open = true;
    applyVolume();
}

bool isOpen() { return device().open; }

void close() {
    Device& d = device();
    if (d.open) {
        freeEffect();
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    d.open = false;
    d.failed = false;
    d.failure.clear();
}

void playWave(std::span<const std::uint8_t> wave) {
    open();
    freeEffect();
    SDL_RWops* in = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
    Mix_Chunk* chunk = in ? Mix_LoadWAV_RW(in, 1) : nullptr;
    if (!chunk) throw MediaError("sound cannot be decoded: " + sdlError());
    device().effect = chunk;
    if (Mix_PlayChannel(effectsChannel, chunk, 0) < 0) throw MediaError("sound cannot be played: " + sdlError());
}

void stopWave() {
    if (device().open) freeEffect();
}

bool wavePlaying() { return device().open && Mix_Playing(effectsChannel) != 0; }

void setVolume(std::uint32_t volume) {
    device().volume = volume;
    if (device().open) applyVolume();
}

std::uint32_t volume() { return device().volume; }

}  // namespace audio::mixer
