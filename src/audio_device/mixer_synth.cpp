#include "audio_device/mixer_synth.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

#include "audio_device/media_error.h"
#include "audio_device/mixer.h"
#include "audio_device/output.h"
#include "audio_device/song_player.h"

namespace audio::synth {

namespace {

struct Synth {
    std::mutex lock;                   // between the audio thread's rendering and the UI thread's changes
    std::unique_ptr<SongPlayer> song;  // the track on the stream
    void (*finished)() = nullptr;      // still to be called for the track on the stream
    bool over = false;                 // the track has played to its end
    int fadeFrames = 0;                // the length of a fade-out under way
    int fadeLeft = -1;                 // its frames still to come: -1 while none runs, 0 once it is silent
    int level = output::maxVolume;
};

Synth& state() {
    static Synth s;
    return s;
}

// At the mixer's full level the tracks play as loud as they did on the first synthesiser the game had.
float gainOf(int level) { return static_cast<float>(level * 1.2 / output::maxVolume); }

// A track is over once its last note has died away under this level (at the music's full level),
// without waiting for the reverb's tail to run out inaudibly.
constexpr double endLevelDb = -50.0;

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
    if (!s.song || s.over) return;
    s.song->render(out, frames, gainOf(s.level));
    fade(s, out, frames);
    s.over =
        s.fadeLeft == 0 || (s.song->eventsDone() && (s.song->silent() || diedAway(s, out, frames * output::channels)));
    if (!s.over || !s.finished) return;
    s.finished();
    s.finished = nullptr;
}

// Takes the track off the stream; what it holds of the soundfont is freed outside the lock.
std::unique_ptr<SongPlayer> takeSong(Synth& s) {
    s.finished = nullptr;
    s.fadeLeft = -1;
    s.over = false;
    return std::move(s.song);
}

}  // namespace

void play(std::span<const std::uint8_t> track, void (*finished)()) {
    Synth& s = state();
    const std::string font = mixer::soundFont();
    if (font.empty()) throw MediaError("no General MIDI soundfont can be read");
    auto next = std::make_unique<SongPlayer>(track, font, output::rate());
    std::unique_ptr<SongPlayer> previous;
    {
        std::lock_guard guard(s.lock);
        previous = takeSong(s);
        s.song = std::move(next);
        s.finished = finished;
    }
    output::hookMusic(&render);
}

void stop() {
    Synth& s = state();
    output::hookMusic(nullptr);
    std::unique_ptr<SongPlayer> previous;
    std::lock_guard guard(s.lock);
    previous = takeSong(s);
}

void fadeOut(int milliseconds) {
    Synth& s = state();
    std::lock_guard guard(s.lock);
    if (!s.song || !s.finished || s.fadeLeft >= 0) return;
    s.fadeFrames = std::max(1, output::rate() * milliseconds / 1000);
    s.fadeLeft = s.fadeFrames;
}

bool playing() {
    Synth& s = state();
    std::lock_guard guard(s.lock);
    return s.song && !s.over;
}

void setLevel(int level) {
    Synth& s = state();
    std::lock_guard guard(s.lock);
    s.level = level;
}

int level() {
    Synth& s = state();
    std::lock_guard guard(s.lock);
    return s.level;
}

}  // namespace audio::synth
