#pragma once
// The background music of the play panel: five tracks in a fixed cycle, the first of each visit
// to the play panel chosen at random, and the note that skips to the next track.
#include "audio_device/music_player.h"

namespace audio {

// The player with number `n` (1 to 5) in the order of play: mp1 ... mp5.
MediaPlayer& player(int n);

// Opens a player while the program starts. Without a soundfont for the MIDI tracks the game runs
// without music, as on a machine without an audio device: the failure counts as a media failure
// that has already happened. A player without a track is a failure of the start itself and
// leaves as a MediaError.
void openPlayer(MediaPlayer& mp);

// The play panel opens: the music may start again, with a track chosen at random. A media failure
// here marks the music as failed instead of being reported.
void startMusic();
// Starts the next track of the cycle, when the music is switched on.
void umschalten();
// End-of-play notice of every player: unless the program stopped the music, the next track follows.
void mp1Notify(MediaPlayer& Sender);
// Stops the music; the notices of these stops start nothing.
void musikaus();
// A press on the note or the area around it: skips to the next track.
void klickerMouseDown();
// Back from the minimised state: the track stopped last plays again from its start.
void resumeMusic();

}  // namespace audio
