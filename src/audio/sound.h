#pragma once
// Short sound effects: the WAVE resources of the program played from memory on one effects channel,
// so a new sound cuts off the one still playing. Nothing plays while the setting `ton` is off.
#include <string_view>

namespace audio {

// Playback flags as the game's callers pass them; every caller asks for asynchronous playback.
constexpr int sndAsync = 0x0001;

// Plays the sound named `name` ("klick", "blub", ...; the resource is its upper-case name).
void sound(std::string_view name, int art = sndAsync);
// Stops any sound effect that is playing.
void stopSound();

}  // namespace audio
