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

// A stopped sound fades out over this long: broken off in the middle, it would click.
constexpr int stopFadeMs = 5;

// The fade-out of a stopped sound, run by the audio thread on the effects channel's samples.
struct StopFade {
    int frames = 0;
    int left = 0;
    int channels = 2;
    unsigned sound = 0;  // the number of the sound it fades
    bool silent = false;
};

struct Device {
    bool open = false;
    bool failed = false;          // opening failed once: the machine has no usable audio device
    std::string failure;          // why, for the message of every later attempt
    Mix_Chunk* effect = nullptr;  // the decoded sound on the effects channel
    unsigned sounds = 1;          // the number of the sound on the effects channel, counting up
    StopFade fade;                // of the sound it names, once that one is stopped
    bool fadeable = false;        // the device takes 16-bit samples, which the fade works on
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

// Runs on the audio thread with the device locked: lowers the samples linearly to silence, keeps
// them silent after, and has the UI thread halt the channel once the fade is through.
void fadeToSilence(int /*channel*/, void* stream, int len, void* arg) {
    auto& f = *static_cast<StopFade*>(arg);
    auto* out = static_cast<Sint16*>(stream);
    const int frames = len / static_cast<int>(sizeof(Sint16)) / f.channels;
    for (int i = 0; i < frames; ++i) {
        const double gain = static_cast<double>(f.left) / f.frames;
        for (int c = 0; c < f.channels; ++c)
            out[i * f.channels + c] = static_cast<Sint16>(out[i * f.channels + c] * gain);
        if (f.left > 0) --f.left;
    }
    if (f.left > 0 || f.silent) return;
    f.silent = true;
    ui::app().post([sound = f.sound] {
        if (device().sounds == sound) freeEffect();  // unless another sound has taken the channel
    });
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
    if (const char* env = std::getenv("SDL_SOUNDFONTS")) {
        std::stringstream list(env);
        for (std::string path; std::getline(list, path, ';');) candidates.push_back(path);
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
    int rate = 0, channels = 0;
    Uint16 format = 0;
    d.fadeable = Mix_QuerySpec(&rate, &format, &channels) != 0 && format == AUDIO_S16SYS;
    d.fade = {std::max(1, rate * stopFadeMs / 1000), 0, channels, 0, true};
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
    ++device().sounds;
    if (Mix_PlayChannel(effectsChannel, chunk, 0) < 0) throw MediaError("sound cannot be played: " + sdlError());
}

void stopWave() {
    Device& d = device();
    if (!d.open || d.fade.sound == d.sounds) return;  // nothing plays, or it fades already
    if (!d.fadeable || Mix_Playing(effectsChannel) == 0) {
        freeEffect();
        return;
    }
    // Set before the effect is registered, which locks the device: the audio thread reads it only then.
    d.fade.left = d.fade.frames;
    d.fade.sound = d.sounds;
    d.fade.silent = false;
    if (Mix_RegisterEffect(effectsChannel, &fadeToSilence, nullptr, &d.fade) == 0) freeEffect();
}

// A stopped sound counts as over while it fades.
bool wavePlaying() {
    const Device& d = device();
    return d.open && d.fade.sound != d.sounds && Mix_Playing(effectsChannel) != 0;
}

void setVolume(std::uint32_t volume) {
    device().volume = volume;
    if (device().open) applyVolume();
}

std::uint32_t volume() { return device().volume; }

}  // namespace audio::mixer
