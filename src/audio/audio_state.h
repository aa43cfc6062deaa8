#pragma once
// What the volume slider and the music keep between events. It lives for the whole run; resetState()
// gives it its start-of-program values.
namespace audio {

class MediaPlayer;

struct AudioState {
    // The knob is being dragged, from a press on the track or the knob to the next release.
    bool isdown = false;
    // At the start of the drag: the pointer's horizontal position minus the knob's left edge.
    int diffw = 0;

    int melodie = 0;                // number (1 to 5) of the player started last
    int anzahl = 5;                 // number of tracks
    MediaPlayer* mpmerk = nullptr;  // the player started or stopped last; a restore plays it again
    bool anhalten = true;           // the program stopped the music: end-of-play notices start nothing
    bool nichtmehr = false;         // the program is shutting down (set first thing by shutdown)
    bool offenfehler = false;       // a media failure happened; cleared when the play panel opens
};

AudioState& state();
// The program is shutting down: the end of a track starts no other.
void shuttingDown();
// A media failure was reported, or the play panel opens afresh and forgets it.
void noteMediaFailure(bool failed);

}  // namespace audio
