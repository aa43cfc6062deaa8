#include "audio_device/mixer_synth.h"

#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fluidsynth.h>

#include <cstdio>
#include <fstream>
#include <mutex>
#include <optional>

#include "audio_device/media_error.h"
#include "audio_device/midi_programs.h"
#include "audio_device/mixer.h"
#include "audio_device/soundfont_subset.h"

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
    midi::Programs programs;                // of every track expected or played so far
    midi::Programs loaded;                  // whose presets the synthesiser holds
    std::optional<soundfont::Subset> font;  // what it holds of the soundfont, unless the whole font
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

// The most voices the game's tracks sound at once is 119 (each note takes one or two): 128 play
// every note of them, and the voices and their event queue take half the memory of the default 256.
constexpr int polyphony = 128;

// The file callbacks of our soundfont loader: they read the subset under the font's own name, and
// refuse every other file, which the synthesiser's own loaders then read whole. FluidSynth opens the
// font again on the audio thread whenever a track selects an instrument whose samples are not loaded.
struct OpenSubset {
    std::ifstream file;
    std::uint64_t pos = 0;
};

void* openFont(const char* name) {
    const std::optional<soundfont::Subset>& font = state().font;
    if (!font || font->font() != name) return nullptr;
    auto* open = new OpenSubset{std::ifstream(font->font(), std::ios::binary)};
    if (open->file) return open;
    delete open;
    return nullptr;
}

int readFont(void* buffer, fluid_long_long_t count, void* handle) {
    auto* open = static_cast<OpenSubset*>(handle);
    if (count < 0 ||
        !state().font->read(open->file, open->pos, static_cast<char*>(buffer), static_cast<std::uint64_t>(count)))
        return FLUID_FAILED;
    open->pos += static_cast<std::uint64_t>(count);
    return FLUID_OK;
}

int seekFont(void* handle, fluid_long_long_t offset, int origin) {
    auto* open = static_cast<OpenSubset*>(handle);
    const auto size = static_cast<fluid_long_long_t>(state().font->size());
    const auto pos = static_cast<fluid_long_long_t>(open->pos);
    const fluid_long_long_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? pos : size;
    if (base + offset < 0 || base + offset > size) return FLUID_FAILED;
    open->pos = static_cast<std::uint64_t>(base + offset);
    return FLUID_OK;
}

fluid_long_long_t tellFont(void* handle) {
    return static_cast<fluid_long_long_t>(static_cast<OpenSubset*>(handle)->pos);
}

int closeFont(void* handle) {
    delete static_cast<OpenSubset*>(handle);
    return FLUID_OK;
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

// The synthesiser for the device as it was opened, with the presets of the tracks' programs loaded
// from the soundfont; only the samples of the instruments a track plays are read, when it first
// plays them.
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
    fluid_settings_setint(s.settings, "synth.polyphony", polyphony);
    s.font = soundfont::Subset::of(font, s.programs);
    s.loaded = s.font ? s.programs : midi::Programs().set();
    s.synth = new_fluid_synth(s.settings);
    if (s.synth) {
        fluid_sfloader_t* subset = new_fluid_defsfloader(s.settings);
        fluid_sfloader_set_callbacks(subset, &openFont, &readFont, &seekFont, &tellFont, &closeFont);
        fluid_synth_add_sfloader(s.synth, subset);  // asked before the synthesiser's own loaders
    }
    if (!s.synth || fluid_synth_sfload(s.synth, font.c_str(), 1) == FLUID_FAILED) {
        release();
        throw MediaError("cannot load the soundfont " + font);
    }
    fluid_synth_set_gain(s.synth, gainOf(s.level));
    s.channels = channels;
}

}  // namespace

void expect(std::span<const std::uint8_t> track) { state().programs |= midi::programsOf(track); }

void play(std::span<const std::uint8_t> track, void (*finished)()) {
    Synth& s = state();
    s.programs |= midi::programsOf(track);
    if (s.synth && (s.programs & ~s.loaded).any()) release();  // a track with instruments not loaded
    if (!s.synth) makeSynth(s);
    fluid_player_t* next = new_fluid_player(s.synth);
    // The player reads the track where it lies: the game's tracks are part of the program.
    if (!next || fluid_player_add_mem(next, track.data(), track.size()) == FLUID_FAILED) {
        if (next) delete_fluid_player(next);
        throw MediaError("cannot read the MIDI track");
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
    s.font.reset();
    s.loaded.reset();
}

}  // namespace audio::synth
