#pragma once
// The five music tracks live in the program as data resources MI1 ... MI5; the players play them
// from there.

namespace audio {

// Gives each player its track: mp1 MI1, mp2 MI4, mp3 MI3, mp4 MI2, mp5 MI5.
void assignTracks();

}  // namespace audio
