#pragma once
// The volume slider on the play panel: the knob `kopf` on the track `schieber`. The knob's left
// edge stands for the volume of our whole audio output, effects and music alike.
#include <cstdint>

#include "settings/settings_file.h"
#include "ui/control.h"

namespace audio {

// Sets the volume of our audio output: left channel in the low 16 bits, right in the high 16 bits.
// Returns whether an open audio device took it at once (otherwise it applies when one opens).
bool SetWaveVolume(std::uint32_t AVolume);

// The volume for a knob `lft` pixels right of the track's left edge on a track `wdth` pixels wide.
int regeln(int lft, int wdth);
// Applies the knob's place as the volume of both channels.
void setvol();

// The slider as reading the settings needs it: where the knob may lie, and the knob put to a stored
// place with the volume that place stands for.
settings::VolumeKnob volumeKnob();

// Begins a drag of `tco`; `cursorX` is the pointer's horizontal position on the screen.
void festlegen(ui::Control& tco, int df, int cursorX);
// While a drag runs, `tco` follows the pointer along the track.
void verschieben(ui::Control& tco, int cursorX);

// Mouse handlers of the track and the knob; x and y are relative to `sender`.
void schieberMouseDown(ui::Control& sender, int x, int y);
void kopfMouseDown(ui::Control& sender, int x, int y);
void kopfMouseMove(ui::Control& sender, int x, int y);
void kopfMouseUp();
void schieberMouseLeave();

}  // namespace audio
