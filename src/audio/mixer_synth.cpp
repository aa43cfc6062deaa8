#include "audio/mixer_synth.h"

#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fluidsynth.h>

#include <mutex>

#include "audio/media_error.h"
#include "audio/mixer.h"

namespace audio::synth {

namespace {

struct Synth {
    std::mutex lock;  // between the audio thread's rendering and the UI thread's changes
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;  // the track on the stream
    void (*finished)() = nullptr;      // still to be called for the track on the stream
    int channels = 2;
    int level = MIX_MAX_VOLUME;
};

Synth& state() {
    static Synth s;
    return s;
}

// FluidSynth's own gain is 0.2; at the mixer's full level the tracks play at 1.2, as loud as
// SDL_mixer's own MIDI playback plays them.
float gainOf(int level) { return static_cast<float>(level * 1.2 / MIX_MAX_VOLUME); }

// FluidSynth loads a soundfont's samples with OpenMP, whose idle workers spin on every core for a
// while after each load: one thread loads them well enough.
void limitOpenMpThreads() {
    using SetNumThreads = void (*)(int);
    if (auto set = reinterpret_cast<SetNumThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"))) set(1);
}

// The music hook of the mixer: runs on the audio thread for every buffer while a track plays.
void render(void*, Uint8* stream, int len) {
    Synth& s = state();
    std::lock_guard guard(s.lock);
    if (!s.synth) return;
    auto* out = reinterpret_cast<Sint16*>(stream);
    const int frames = len / static_cast<int>(sizeof(Sint16)) / s.channels;
    fluid_synth_write_s16(s.synth, frames, out, 0, s.channels, out, 1, s.channels);
    if (s.player && s.finished && fluid_player_get_status(s.player) == FLUID_PLAYER_DONE) {
        s.finished();
        s.finished = nullptr;
    }
}

void dropPlayer(Synth& s) {
    if (!s.player) return;
    fluid_player_stop(s.player);
    delete_fluid_player(s.player);
    s.player = nullptr;
    s.finished = nullptr;
}

// The synthesiser for the device as it was opened, with the soundfont loaded; only the samples of
// the instruments a track plays are read, when it first plays them.
void makeSynth(Synth& s) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS || channels < 2)
        throw MediaError("the audio output cannot take the synthesiser's stereo samples");
    const std::string font = mixer::soundFont();
    if (font.empty()) throw MediaError("no General MIDI soundfont can be read");
    limitOpenMpThreads();
    s.settings = new_fluid_settings();
    fluid_settings_setnum(s.settings, "synth.sample-rate", rate);
    fluid_settings_setint(s.settings, "synth.dynamic-sample-loading", 1);
    s.synth = new_fluid_synth(s.settings);
    if (!s.synth || fluid_synth_sfload(s.synth, font.c_str(), 1) == FLUID_FAILED) {
        release();
        throw MediaError("cannot load the soundfont " + font);
    }
    fluid_synth_set_gain(s.synth, gainOf(s.level));
    s.channels = channels;
}

}  // namespace

void play(const std::filesystem::path& file, void (*finished)()) {
    Synth& s = state();
    if (!s.synth) makeSynth(s);
    fluid_player_t* next = new_fluid_player(s.synth);
    if (!next || fluid_player_add(next, file.c_str()) == FLUID_FAILED) {
        if (next) delete_fluid_player(next);
        throw MediaError("cannot open " + file.string());
    }
    {
        std::lock_guard guard(s.lock);
        dropPlayer(s);
        fluid_synth_system_reset(s.synth);  // no controller or held note of the track before
        s.player = next;
        s.finished = finished;
        fluid_player_play(next);
    }
    Mix_HookMusic(&render, nullptr);
}

void stop() {
    Synth& s = state();
    Mix_HookMusic(nullptr, nullptr);
    std::lock_guard guard(s.lock);
    dropPlayer(s);
    if (s.synth) fluid_synth_system_reset(s.synth);
}

bool playing() {
    Synth& s = state();
    std::lock_guard guard(s.lock);
    return s.player && fluid_player_get_status(s.player) == FLUID_PLAYER_PLAYING;
}

void setLevel(int level) {
    Synth& s = state();
    std::lock_guard guard(s.lock);
    s.level = level;
    if (s.synth) fluid_synth_set_gain(s.synth, gainOf(level));
}

void release() {
    Synth& s = state();
    Mix_HookMusic(nullptr, nullptr);
    std::lock_guard guard(s.lock);
    dropPlayer(s);
    if (s.synth) delete_fluid_synth(s.synth);
    if (s.settings) delete_fluid_settings(s.settings);
    s.synth = nullptr;
    s.settings = nullptr;
}

}  // namespace audio::synth
