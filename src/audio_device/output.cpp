#include "audio_device/output.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "audio_device/media_error.h"

namespace audio::output {

namespace {

struct Channel {
    Effect effect;
    Uint32 played = 0;  // bytes of the effect already mixed
    bool playing = false;
    void (*finished)() = nullptr;
    Filter filter = nullptr;
    void* filterArg = nullptr;
    int volume = maxVolume;
};

struct Balance {
    bool on = false;
    float left = 1;
    float right = 1;
};

struct Device {
    SDL_AudioDeviceID id = 0;
    int rate = 44100;
    MusicHook music = nullptr;
    Channel channel;
    Balance balance;
    // The filtered copy of the effect's samples for one buffer, which is always as long as the
    // device was opened with.
    std::vector<Sint16> filtered;
    // A program that ends with the device open stops the audio thread here, before the objects it
    // posts its notices to are gone: this object is made after them, at the first sound, and so goes
    // before them.
    ~Device() {
        if (id) SDL_CloseAudioDevice(id);
    }
    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
};

Device& device() {
    static Device d;
    return d;
}

// Holds the audio thread off for as long as it lives.
class Locked {
public:
    Locked() {
        if (device().id) SDL_LockAudioDevice(device().id);
    }
    ~Locked() {
        if (device().id) SDL_UnlockAudioDevice(device().id);
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
};

std::string sdlError() {
    const char* e = SDL_GetError();
    return e && *e ? e : "unknown reason";
}

// With the device locked: the effect is over, it ends for whoever waits for it.
void endEffect(Channel& c) {
    c.playing = false;
    c.filter = nullptr;
    if (c.finished) c.finished();
}

void freeEffect(Channel& c) {
    SDL_free(c.effect.samples);
    c.effect = {};
    c.played = 0;
}

// The effect's samples for `bytes` more bytes of the buffer, run through its filter, if it has one.
const Uint8* filteredPart(Device& d, int bytes) {
    Channel& c = d.channel;
    const Uint8* part = c.effect.samples + c.played;
    if (!c.filter) return part;
    std::memcpy(d.filtered.data(), part, static_cast<std::size_t>(bytes));
    c.filter(d.filtered.data(), bytes / static_cast<int>(sizeof(Sint16)) / channels, c.filterArg);
    return reinterpret_cast<const Uint8*>(d.filtered.data());
}

void mixEffect(Device& d, Uint8* stream, int len) {
    Channel& c = d.channel;
    if (!c.playing) return;
    const int bytes = static_cast<int>(std::min<Uint32>(static_cast<Uint32>(len), c.effect.length - c.played));
    SDL_MixAudioFormat(stream, filteredPart(d, bytes), AUDIO_S16SYS, static_cast<Uint32>(bytes), c.volume);
    c.played += static_cast<Uint32>(bytes);
    if (c.played == c.effect.length) endEffect(c);
}

void applyBalance(const Balance& b, Uint8* stream, int len) {
    if (!b.on) return;
    auto* out = reinterpret_cast<Sint16*>(stream);
    const int frames = len / static_cast<int>(sizeof(Sint16)) / channels;
    for (int i = 0; i < frames; ++i) {
        out[2 * i] = static_cast<Sint16>(static_cast<float>(out[2 * i]) * b.left);
        out[2 * i + 1] = static_cast<Sint16>(static_cast<float>(out[2 * i + 1]) * b.right);
    }
}

// The audio thread's buffer: the music first, the effect mixed over it, the balance over both.
void fill(void*, Uint8* stream, int len) {
    Device& d = device();
    std::memset(stream, 0, static_cast<std::size_t>(len));
    if (d.music) d.music(reinterpret_cast<Sint16*>(stream), len / static_cast<int>(sizeof(Sint16)) / channels);
    mixEffect(d, stream, len);
    applyBalance(d.balance, stream, len);
}

}  // namespace

std::string open() {
    Device& d = device();
    if (d.id) return {};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return sdlError();
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = channels;
    want.samples = 2048;
    want.callback = &fill;
    SDL_AudioSpec have{};
    d.id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (d.id == 0) {
        std::string why = sdlError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return why;
    }
    d.rate = have.freq;
    d.filtered.resize(have.size / sizeof(Sint16));
    SDL_PauseAudioDevice(d.id, 0);
    return {};
}

void close() {
    Device& d = device();
    if (!d.id) return;
    halt();
    SDL_CloseAudioDevice(d.id);  // waits for the audio thread to end
    d.id = 0;
    d.music = nullptr;
    d.filtered = {};
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool isOpen() { return device().id != 0; }

int rate() { return device().rate; }

void hookMusic(MusicHook hook) {
    Locked lock;
    device().music = hook;
}

Effect decode(std::span<const std::uint8_t> wave) {
    SDL_RWops* in = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
    SDL_AudioSpec wav{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!in || !SDL_LoadWAV_RW(in, 1, &wav, &samples, &length))
        throw MediaError("sound cannot be decoded: " + sdlError());
    SDL_AudioCVT cvt{};
    if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, channels, device().rate) < 0) {
        SDL_FreeWAV(samples);
        throw MediaError("sound cannot be converted: " + sdlError());
    }
    // Whole frames only: a torn last frame would shift every sample after it in the conversion.
    const Uint32 frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8u * wav.channels;
    cvt.len = static_cast<int>(frameBytes ? length - length % frameBytes : length);
    cvt.buf =
        static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(cvt.len_mult)));
    if (cvt.buf) std::memcpy(cvt.buf, samples, static_cast<std::size_t>(cvt.len));
    SDL_FreeWAV(samples);
    if (!cvt.buf) throw MediaError("no memory for a sound");
    if (SDL_ConvertAudio(&cvt) < 0) {
        SDL_free(cvt.buf);
        throw MediaError("sound cannot be converted: " + sdlError());
    }
    return {cvt.buf, static_cast<Uint32>(cvt.len_cvt)};
}

void play(Effect effect, void (*finished)()) {
    Locked lock;
    Channel& c = device().channel;
    if (c.playing) endEffect(c);
    freeEffect(c);
    c.effect = effect;
    c.finished = finished;
    c.playing = effect.length > 0;
}

void halt() {
    Locked lock;
    Channel& c = device().channel;
    if (c.playing) endEffect(c);
    freeEffect(c);
}

bool effectPlaying() {
    Locked lock;
    return device().channel.playing;
}

bool filterEffect(Filter filter, void* arg) {
    Locked lock;
    Channel& c = device().channel;
    if (!c.playing) return false;
    c.filter = filter;
    c.filterArg = arg;
    return true;
}

void setEffectVolume(int volume) {
    Locked lock;
    device().channel.volume = volume;
}

int effectVolume() { return device().channel.volume; }

void setBalance(Uint8 left, Uint8 right) {
    Locked lock;
    Balance& b = device().balance;
    b.on = left != 255 || right != 255;
    b.left = static_cast<float>(left) / 255.0f;
    b.right = static_cast<float>(right) / 255.0f;
}

}  // namespace audio::output
