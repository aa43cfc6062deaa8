#include "audio/volume.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_controls.h"
#include "audio/audio_state.h"
#include "audio_device/mixer.h"
#include "game_state/game_state.h"
#include "main_window/window_layout.h"
#include "platform/translation.h"

namespace audio {

namespace {

// Where the knob may lie: from the track's left edge to its right edge less the knob's width.
int onTrack(int left) {
    const ui::Image& track = AudioControls::current().schieber;
    return std::clamp(left, track.left(), track.right() - AudioControls::current().kopf.width());
}

// The pointer's position on the screen: the main window covers the screen from its top-left corner.
int screenX(ui::Control& sender, int x) {
    ui::Form* window = sender.form();
    return sender.toForm({x, 0}).x + (window ? window->left() : 0);
}

}  // namespace

// The device opens only when something is played; until then it gets the volume when it opens.
bool SetWaveVolume(std::uint32_t AVolume) {
    mixer::setVolume(AVolume);
    return mixer::isOpen();
}

int regeln(int lft, int wdth) {
    // Nearest integer, halves to the even neighbour (the default rounding mode).
    return static_cast<int>(std::nearbyint(lft * 65270.0 / wdth + 260));
}

void setvol() {
    const ui::Image& track = AudioControls::current().schieber;
    const std::uint32_t v =
        static_cast<std::uint16_t>(regeln(AudioControls::current().kopf.left() - track.left(), track.width()));
    SetWaveVolume(v + v * 65536u);
}

settings::VolumeKnob volumeKnob() {
    return {AudioControls::current().schieber.left(), AudioControls::current().schieber.width(),
            AudioControls::current().kopf.width(), [](int left) {
                AudioControls::current().kopf.setLeft(left);
                setvol();
            }};
}

void festlegen(ui::Control& tco, int df, int cursorX) {
    state().diffw = cursorX - tco.left() - df;
    state().isdown = true;
}

void verschieben(ui::Control& tco, int cursorX) {
    if (!state().isdown) return;
    tco.setLeft(onTrack(cursorX - state().diffw));
    setvol();
}

// The knob jumps under the pointer and the drag begins at once.
void schieberMouseDown(ui::Control& sender, int x, int) {
    AudioControls::current().kopf.setLeft(onTrack(AudioControls::current().schieber.left() + x - 12));
    festlegen(AudioControls::current().kopf, 0, screenX(sender, x));
    setvol();
}

void kopfMouseDown(ui::Control& sender, int x, int) { festlegen(AudioControls::current().kopf, 0, screenX(sender, x)); }

void kopfMouseMove(ui::Control& sender, int x, int) {
    game::holdDateLine(true);
    verschieben(AudioControls::current().kopf, screenX(sender, x));
    ui::Label& hint = AudioControls::current().hint;
    hint.setCaption(platform::tr("Lautstärke"));
    hint.setLeft(main_window::layout().uhlx - hint.width() - 15);
    hint.show();
}

void kopfMouseUp() { state().isdown = false; }

void schieberMouseLeave() {
    AudioControls::current().hint.hide();
    game::holdDateLine(false);
}

}  // namespace audio
