#include "audio_device/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "audio_device/media_error.h"
#include "audio_device/mixer_synth.h"
#include "ui/application.h"
#include "ui/timer.h"

namespace audio::mixer {

namespace {

// The one channel of the short sounds: a new sound on it cuts off the one still playing.
constexpr int effectsChannel = 0;

struct Device {
    bool open = false;
    bool failed = false;          // opening failed once: the machine has no usable audio device
    std::string failure;          // why, for the message of every later attempt
    Mix_Chunk* effect = nullptr;  // the decoded sound on the effects channel
    std::uint32_t volume = 0xFFFFFFFFu;
    ui::Timer silence;  // counts down to the closing after the last sound ended
    // The system's General MIDI fonts: Debian's default alternative, then the one we depend on.
    std::vector<std::string> systemFonts{"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"};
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
    synth::setLevel(level);
    if (loud == 0 || left == right) {
        Mix_SetPanning(MIX_CHANNEL_POST, 255, 255);  // no balance at all
        return;
    }
    const auto share = [loud](int channel) { return static_cast<Uint8>(std::lround(channel * 255.0 / loud)); };
    Mix_SetPanning(MIX_CHANNEL_POST, share(left), share(right));
}

bool sounding() { return Mix_Playing(effectsChannel) != 0 || Mix_PlayingMusic() != 0 || synth::playing(); }

void startCountdown() {
    ui::Timer& t = device().silence;
    t.setInterval(0);
    t.setInterval(closeDelayMs);
}

void closeDevice() {
    Device& d = device();
    d.silence.setInterval(0);
    if (!d.open) return;
    freeEffect();
    Mix_HaltMusic();
    Mix_ChannelFinished(nullptr);
    synth::release();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    d.open = false;
}

// Still sounding when the countdown ends: a later end starts it again, and until then it looks
// once more every closeDelayMs, so a lost end cannot keep the device open for good.
void silenceLasted() {
    if (!sounding()) closeDevice();
}

// Called on the audio thread at the end of an effect, and inside Mix_HaltChannel: only hand over.
void effectFinished(int /*channel*/) {
    ui::app().post([] { soundEnded(); });
}

bool isSoundFont(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<char, 12> head{};
    in.read(head.data(), head.size());
    return in && std::string(head.data(), 4) == "RIFF" && std::string(head.data() + 8, 4) == "sfbk";
}

}  // namespace

std::string soundFont() {
    std::vector<std::string> candidates;
    // A list separated by colons, as SDL_mixer reads it on this system; semicolons, its separator
    // elsewhere, separate too.
    if (const char* env = std::getenv("SDL_SOUNDFONTS")) {
        std::string list(env);
        std::replace(list.begin(), list.end(), ';', ':');
        std::stringstream paths(list);
        for (std::string path; std::getline(paths, path, ':');)
            if (!path.empty()) candidates.push_back(path);
    }
    candidates.insert(candidates.end(), device().systemFonts.begin(), device().systemFonts.end());
    for (const std::string& path : candidates)
        if (isSoundFont(path)) return path;
    return {};
}

void setSystemSoundFonts(std::vector<std::string> paths) { device().systemFonts = std::move(paths); }

void open() {
    Device& d = device();
    if (d.open) return;
    if (d.failed) throw NoAudioDevice("no audio device: " + d.failure);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        d.failed = true;
        d.failure = sdlError();
        if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        std::cerr << "zelmo: no audio device (" << d.failure << "), playing silently\n";
        throw NoAudioDevice("no audio device: " + d.failure);
    }
    Mix_Init(MIX_INIT_MID);
    Mix_AllocateChannels(1);
    Mix_ChannelFinished(&effectFinished);
    d.silence.setOnTimer(&silenceLasted);
    d.open = true;
    applyVolume();
    startCountdown();
}

bool isOpen() { return device().open; }

void close() {
    closeDevice();
    Device& d = device();
    d.failed = false;
    d.failure.clear();
}

void soundEnded() {
    if (device().open && !sounding()) startCountdown();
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
