/*
 * Builds the play panel's volume slider and music note and connects their mouse events, and the
 * end notices of the five players, to the free functions of the volume and music code. The
 * handlers hold pointers to this object and its images, so it has to stay at its address while
 * they can fire.
 */
#include "audio/audio_controls.h"

#include "audio/music.h"
#include "audio/volume.h"

AudioControls::AudioControls(ui::Form&, MainPanels& panels, ui::Label& hintLine) : hint(hintLine) {
    ui::Panel& play = panels.Panel2;
    clickableImage(schieber, play, "schieber", "TFORM1.schieber");
    clickableImage(kopf, play, "kopf", "TFORM1.kopf");
    clickableImage(klicker, play, "klicker", "TFORM1.klicker");
    clickableImage(note, play, "note", "TFORM1.note");
    klicker.transparent = true;
    note.transparent = true;
    note.hide();

    // The track and the knob share their handlers: a drag goes on whichever of them has the mouse.
    schieber.onMouseDown = [this](ui::MouseButton, ui::ShiftState, int x, int y) {
        audio::schieberMouseDown(schieber, x, y);
    };
    kopf.onMouseDown = [this](ui::MouseButton, ui::ShiftState, int x, int y) { audio::kopfMouseDown(kopf, x, y); };
    for (ui::Image* part : {&schieber, &kopf}) {
        // The pointer is captured by value, so each image keeps its own target after the loop
        // ends.
        part->onMouseMove = [part](ui::ShiftState, int x, int y) { audio::kopfMouseMove(*part, x, y); };
        part->onMouseUp = [](ui::MouseButton, ui::ShiftState, int, int) { audio::kopfMouseUp(); };
        part->onMouseLeave = [] { audio::schieberMouseLeave(); };
    }
    for (ui::Image* part : {&klicker, &note})
        part->onMouseDown = [](ui::MouseButton, ui::ShiftState, int, int) { audio::klickerMouseDown(); };

    for (audio::MediaPlayer* mp : {&mp1, &mp2, &mp3, &mp4, &mp5}) mp->onNotify = audio::mp1Notify;
}
