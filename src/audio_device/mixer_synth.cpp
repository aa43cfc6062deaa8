#include "audio_device/mixer_synth.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>

#include "audio_device/fluidsynth_library.h"
#include "audio_device/media_error.h"
#include "audio_device/midi_programs.h"
#include "audio_device/mixer.h"
#include "audio_device/output.h"
#include "audio_device/soundfont_subset.h"

namespace audio::synth {

namespace {

struct Synth {
    std::mutex lock;  // between the audio thread's rendering and the UI thread's changes
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;  // the track on the stream
    void (*finished)() = nullptr;      // still to be called for the track on the stream
    int rate = 44100;
    int fadeFrames = 0;  // the length of a fade-out under way
    int fadeLeft = -1;   // its frames still to come: -1 while none runs, 0 once it is silent
    int level = output::maxVolume;
    midi::Programs programs;                // of every track expected or played so far
    midi::Programs loaded;                  // whose presets the synthesiser holds
    std::optional<soundfont::Subset> font;  // what it holds of the soundfont, unless the whole font
};

Synth& state() {
    static Synth s;
    return s;
}

const fluidsynth::Library& fl() { return fluidsynth::library(); }

// FluidSynth's own gain is 0.2; at the mixer's full level the tracks play at 1.2, as loud as
// SDL_mixer's MIDI playback played them.
float gainOf(int level) { return static_cast<float>(level * 1.2 / output::maxVolume); }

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

// A track is over once its last note has died away under this level (at the music's full level),
// without waiting for the synthesiser's voices to run out inaudibly and its grace time after them.
constexpr double endLevelDb = -50.0;

// Every event of the track has been played.
bool eventsDone(fluid_player_t* player) {
    const int total = fl().fluid_player_get_total_ticks(player);  // 0 until the file is loaded
    return total > 0 && fl().fluid_player_get_current_tick(player) >= total;
}

bool diedAway(const Synth& s, const Sint16* out, int samples) {
    const double threshold = 32767.0 * std::pow(10.0, endLevelDb / 20.0) * gainOf(s.level) / gainOf(output::maxVolume);
    for (int i = 0; i < samples; ++i)
        if (std::abs(out[i]) > threshold) return false;
    return true;
}

// Lowers the buffer along the fade-out under way, linearly to silence; silent after its end.
void fade(Synth& s, Sint16* out, int frames) {
    if (s.fadeLeft < 0) return;
    for (int i = 0; i < frames; ++i) {
        const double gain = static_cast<double>(s.fadeLeft) / s.fadeFrames;
        for (int c = 0; c < output::channels; ++c)
            out[i * output::channels + c] = static_cast<Sint16>(out[i * output::channels + c] * gain);
        if (s.fadeLeft > 0) --s.fadeLeft;
    }
}

// The music hook of the mixer: runs on the audio thread for every buffer while a track plays.
void render(Sint16* out, int frames) {
    Synth& s = state();
    std::lock_guard guard(s.lock);
    if (!s.synth) return;
    constexpr int stride = output::channels;
    fl().fluid_synth_write_s16(s.synth, frames, out, 0, stride, out, 1, stride);
    fade(s, out, frames);
    if (!s.player || !s.finished) return;
    const bool over = fl().fluid_player_get_status(s.player) == FLUID_PLAYER_DONE || s.fadeLeft == 0 ||
                      (eventsDone(s.player) && diedAway(s, out, frames * output::channels));
    if (!over) return;
    fl().fluid_player_stop(s.player);  // and so no longer playing
    s.finished();
    s.finished = nullptr;
}

void dropPlayer(Synth& s) {
    if (!s.player) return;
    fl().fluid_player_stop(s.player);
    fl().delete_fluid_player(s.player);
    s.player = nullptr;
    s.finished = nullptr;
    s.fadeLeft = -1;
}

// The synthesiser for the device as it was opened, with the presets of the tracks' programs loaded
// from the soundfont; only the samples of the instruments a track plays are read, when it first
// plays them.
void makeSynth(Synth& s) {
    const std::string font = mixer::soundFont();
    if (font.empty()) throw MediaError("no General MIDI soundfont can be read");
    const int rate = output::rate();
    s.settings = fl().new_fluid_settings();
    fl().fluid_settings_setnum(s.settings, "synth.sample-rate", rate);
    fl().fluid_settings_setint(s.settings, "synth.dynamic-sample-loading", 1);
    fl().fluid_settings_setint(s.settings, "synth.polyphony", polyphony);
    s.font = soundfont::Subset::of(font, s.programs);
    s.loaded = s.font ? s.programs : midi::Programs().set();
    s.synth = fl().new_fluid_synth(s.settings);
    if (s.synth) {
        fluid_sfloader_t* subset = fl().new_fluid_defsfloader(s.settings);
        fl().fluid_sfloader_set_callbacks(subset, &openFont, &readFont, &seekFont, &tellFont, &closeFont);
        fl().fluid_synth_add_sfloader(s.synth, subset);  // asked before the synthesiser's own loaders
    }
    if (!s.synth || fl().fluid_synth_sfload(s.synth, font.c_str(), 1) == FLUID_FAILED) {
        release();
        throw MediaError("cannot load the soundfont " + font);
    }
    fl().fluid_synth_set_gain(s.synth, gainOf(s.level));
    s.rate = rate;
}

}  // namespace

void expect(std::span<const std::uint8_t> track) { state().programs |= midi::programsOf(track); }

void play(std::span<const std::uint8_t> track, void (*finished)()) {
    // FluidSynth would only find out on the audio thread, and end it as if it had been played.
    if (!midi::readable(track)) throw MediaError("cannot read the MIDI track");
    Synth& s = state();
    s.programs |= midi::programsOf(track);
    if (s.synth && (s.programs & ~s.loaded).any()) release();  // a track with instruments not loaded
    if (!s.synth) makeSynth(s);
    fluid_player_t* next = fl().new_fluid_player(s.synth);
    // The player reads the track where it lies: the game's tracks are part of the program.
    if (!next || fl().fluid_player_add_mem(next, track.data(), track.size()) == FLUID_FAILED) {
        if (next) fl().delete_fluid_player(next);
        throw MediaError("cannot read the MIDI track");
    }
    {
        std::lock_guard guard(s.lock);
        dropPlayer(s);
        fl().fluid_synth_system_reset(s.synth);  // no controller or held note of the track before
        s.player = next;
        s.finished = finished;
        fl().fluid_player_play(next);
    }
    output::hookMusic(&render);
}

void stop() {
    Synth& s = state();
    output::hookMusic(nullptr);
    std::lock_guard guard(s.lock);
    dropPlayer(s);
    if (s.synth) fl().fluid_synth_system_reset(s.synth);
}

void fadeOut(int milliseconds) {
    Synth& s = state();
    std::lock_guard guard(s.lock);
    if (!s.player || !s.finished || s.fadeLeft >= 0) return;
    s.fadeFrames = std::max(1, s.rate * milliseconds / 1000);
    s.fadeLeft = s.fadeFrames;
}

bool playing() {
    Synth& s = state();
    std::lock_guard guard(s.lock);
    return s.player && fl().fluid_player_get_status(s.player) == FLUID_PLAYER_PLAYING;
}

void setLevel(int level) {
    Synth& s = state();
    std::lock_guard guard(s.lock);
    s.level = level;
    if (s.synth) fl().fluid_synth_set_gain(s.synth, gainOf(level));
}

int level() {
    Synth& s = state();
    std::lock_guard guard(s.lock);
    return s.level;
}

void release() {
    Synth& s = state();
    output::hookMusic(nullptr);
    std::lock_guard guard(s.lock);
    dropPlayer(s);
    if (s.synth) fl().delete_fluid_synth(s.synth);
    if (s.settings) fl().delete_fluid_settings(s.settings);
    s.synth = nullptr;
    s.settings = nullptr;
    s.font.reset();
    s.loaded.reset();
}

}  // namespace audio::synth
