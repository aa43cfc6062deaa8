#include "audio_device/mixer.h"

#include <SDL.h>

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
#include "audio_device/output.h"
#include "ui/application.h"
#include "ui/timer.h"

namespace audio::mixer {

namespace {

// A stopped sound fades out over this long: broken off in the middle, it would click.
constexpr int stopFadeMs = 5;

// The fade-out of a stopped sound, run by the audio thread on the effects channel's samples.
struct StopFade {
    int frames = 0;
    int left = 0;
    unsigned sound = 0;  // the number of the sound it fades
    bool silent = false;
};

struct Device {
    bool failed = false;  // opening failed once: the machine has no usable audio device
    std::string failure;  // why, for the message of every later attempt
    unsigned sounds = 1;  // the number of the sound on the effects channel, counting up
    StopFade fade;        // of the sound it names, once that one is stopped
    std::uint32_t volume = 0xFFFFFFFFu;
    ui::Timer silence;  // counts down to the closing after the last sound ended
    // The system's General MIDI fonts: Debian's default alternative, then the one we depend on.
    std::vector<std::string> systemFonts{"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"};
};

Device& device() {
    static Device d;
    return d;
}

// Runs on the audio thread with the device locked: lowers the samples linearly to silence, keeps
// them silent after, and has the UI thread halt the channel once the fade is through.
void fadeToSilence(Sint16* samples, int frames, void* arg) {
    auto& f = *static_cast<StopFade*>(arg);
    for (int i = 0; i < frames; ++i) {
        const double gain = static_cast<double>(f.left) / f.frames;
        for (int c = 0; c < output::channels; ++c)
            samples[i * output::channels + c] = static_cast<Sint16>(samples[i * output::channels + c] * gain);
        if (f.left > 0) --f.left;
    }
    if (f.left > 0 || f.silent) return;
    f.silent = true;
    ui::app().post([sound = f.sound] {
        if (device().sounds == sound) output::halt();  // unless another sound has taken the channel
    });
}

// Both channels at the louder one's level through the mixer's volumes; a difference between them
// through a balance on the whole output, so it applies to effects and music alike.
void applyVolume() {
    const std::uint32_t v = device().volume;
    const int left = static_cast<int>(v & 0xFFFFu);
    const int right = static_cast<int>(v >> 16);
    const int loud = std::max(left, right);
    const int level = static_cast<int>(std::lround(loud * double(output::maxVolume) / 65535.0));
    output::setEffectVolume(level);
    synth::setLevel(level);
    if (loud == 0 || left == right) {
        output::setBalance(255, 255);  // no balance at all
        return;
    }
    const auto share = [loud](int channel) { return static_cast<Uint8>(std::lround(channel * 255.0 / loud)); };
    output::setBalance(share(left), share(right));
}

bool sounding() { return output::effectPlaying() || synth::playing(); }

void startCountdown() {
    ui::Timer& t = device().silence;
    t.setInterval(0);
    t.setInterval(closeDelayMs);
}

void closeDevice() {
    Device& d = device();
    d.silence.setInterval(0);
    if (!output::isOpen()) return;
    synth::stop();
    output::close();
}

// Still sounding when the countdown ends: a later end starts it again, and until then it looks
// once more every closeDelayMs, so a lost end cannot keep the device open for good.
void silenceLasted() {
    if (!sounding()) closeDevice();
}

// Called on the audio thread at the end of an effect, and inside output::halt(): only hand over.
void effectFinished() {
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
    // A list separated by colons, as SDL_mixer read it on this system; semicolons, its separator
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
    if (output::isOpen()) return;
    if (d.failed) throw NoAudioDevice("no audio device: " + d.failure);
    if (std::string failure = output::open(); !failure.empty()) {
        d.failed = true;
        d.failure = std::move(failure);
        std::cerr << "zelmo: no audio device (" << d.failure << "), playing silently\n";
        throw NoAudioDevice("no audio device: " + d.failure);
    }
    d.fade = {std::max(1, output::rate() * stopFadeMs / 1000), 0, 0, true};
    d.silence.setOnTimer(&silenceLasted);
    applyVolume();
    startCountdown();
}

bool isOpen() { return output::isOpen(); }

void close() {
    closeDevice();
    Device& d = device();
    d.failed = false;
    d.failure.clear();
}

void soundEnded() {
    if (output::isOpen() && !sounding()) startCountdown();
}

void playWave(std::span<const std::uint8_t> wave) {
    open();
    output::halt();
    const output::Effect effect = output::decode(wave);
    ++device().sounds;
    output::play(effect, &effectFinished);
}

void stopWave() {
    Device& d = device();
    if (!output::isOpen() || d.fade.sound == d.sounds) return;  // nothing plays, or it fades already
    // Set before the filter is put on the channel, which locks the device: the audio thread reads
    // it only then.
    d.fade.left = d.fade.frames;
    d.fade.sound = d.sounds;
    d.fade.silent = false;
    if (!output::filterEffect(&fadeToSilence, &d.fade)) output::halt();
}

// A stopped sound counts as over while it fades.
bool wavePlaying() {
    const Device& d = device();
    return output::isOpen() && d.fade.sound != d.sounds && output::effectPlaying();
}

void setVolume(std::uint32_t volume) {
    device().volume = volume;
    if (output::isOpen()) applyVolume();
}

std::uint32_t volume() { return device().volume; }

}  // namespace audio::mixer
