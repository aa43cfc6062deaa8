#pragma once
// Controls of the volume slider and the music note on the play panel, and the five music players.
#include "audio_device/music_player.h"
#include "main_window/main_panels.h"

struct AudioControls : main_window::WindowPart<AudioControls> {
    AudioControls(ui::Form& window, MainPanels& panels, ui::Label& hintLine);
    ui::Label& hint;     // the play panel's hint line, which the game owns; the volume's name shows there
    ui::Image schieber;  // the volume slider's track, a brown bar
    ui::Image kopf;      // its knob, a brown ball; its left edge stands for the volume
    ui::Image klicker;   // a patch of the background around the note that enlarges its click area
    ui::Image note;      // the brown note shown while music plays; a click skips to the next track
    // The hidden players of the five tracks, in the order of play.
    audio::MediaPlayer mp1, mp2, mp3, mp4, mp5;
};
